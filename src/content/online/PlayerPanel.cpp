// The player's panel's objects (see PlayerPanel.h).
#include "content/online/PlayerPanel.h"

#include "content/menus/MenuUi.h"
#include "content/online/BoardPictures.h"
#include "online/pages/PanelIconMe.h"
#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;

// Builds the panel at the top centre of the menu and hands its pictures and name label to a
// PanelIconMe on the same object. With no menu, nothing is built.
void PlayerPanel::Build(Transform* menu) {
    if (!menu) return;
    RectTransform* panel = MakeRect("PanelIconMe", menu, {0.5f, 1}, {0.5f, 1}, {0, -100}, {236, 60});
    MenuUi::Picture(panel, MenuArt::CounterPill(), false, true);
    auto* me = panel->gameObject()->AddComponent<PanelIconMe>();
    RectTransform* avatar = MakeRect("Avatar", panel->transform(), {0, 0.5f}, {0, 0.5f}, {32, 0}, {50, 50});
    // The blank avatar is a starting picture; the component holds the Image and can replace its
    // sprite.
    me->myAvatar = MenuUi::Picture(avatar, BoardPictures::Avatar(), false);
    me->myAvatar->preserveAspect = true;
    // The name spans 62 to 162 from the left edge, between the avatar, which ends at 57, and the
    // flag, which begins at 165 on the 236 wide panel. Widening it would run into either one.
    Label* name = MenuUi::TextAt("Name", panel->transform(), {0, 0.5f}, {112, 0}, {100, 40}, 18,
                                 Color::white(), TextAlign::MiddleLeft);
    name->font = MessageTexts::FontA();
    me->myName = name;
    RectTransform* flag = MakeRect("Flag", panel->transform(), {1, 0.5f}, {1, 0.5f}, {-56, 0}, {30, 20});
    me->myFlag = MenuUi::Picture(flag, BoardPictures::World(), false);
    me->myFlag->preserveAspect = true;
    RectTransform* badge = MakeRect("Badge", panel->transform(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {30, 30});
    // The badge has no neutral picture to start with, so its sprite stays null here.
    me->myBadge = MenuUi::Picture(badge, nullptr, false);
    me->myBadge->preserveAspect = true;
}
