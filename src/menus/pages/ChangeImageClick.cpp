// A gear thumbnail's button (see ChangeImageClick.h).
#include "menus/pages/ChangeImageClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "menus/pages/RotateModels.h"
#include "state/Modules.h"

using namespace engine;

// A tap sends codeObject to the named operation on the first child of containHeroConstruct, then
// opens this thumbnail. Opening comes last, so a handler that closes thumbnails cannot leave the
// tapped one closed. Both looks go through Look, which sets every part that differs between them.
void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (GameObject* root = Modules::containHeroConstruct.get(); root && root->transform()->childCount() > 0)
        root->transform()->GetChild(0)->gameObject()->SendMessage(nameFunction, Arg(codeObject));
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    Look(spriteFrontButton, colorFontButton, "Default", true);
}

void ChangeImageClick::CloseImageFront() {
    Look(spriteOriginButton, colorOriginButton, "KLT-Night", false);
}

void ChangeImageClick::Look(const SpritePtr& sprite, Color color, const char* layer, bool turning) {
    if (Image* image = GetComponent<Image>()) {
        // A null sprite keeps the present picture, while the colour changes regardless.
        if (sprite) image->sprite = sprite;
        image->color = color;
    }
    Transform* t = transform();
    if (t->childCount() > 0) Modules::SetLayer(t->GetChild(0)->gameObject(), layer, true);
    // The turntable sits on child 2; a thumbnail with fewer children simply has no turning model.
    if (t->childCount() > 2)
        if (auto* turn = t->GetChild(2)->gameObject()->GetComponent<RotateModels>()) {
            if (turning)
                turn->StartRotate();
            else
                turn->StopRotate();
        }
}
