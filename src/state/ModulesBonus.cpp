// The state holder's reward popup and the run's mission and challenge panels: what a completed
// mission or challenge word, a bonus-road box or a delivery pays, and how the panels show the
// progress of the day's mission and word.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Gives null for a missing object or an index out of range, so look-ups can be chained without a
// test at each level.
Transform* Child(GameObject* go, int index) {
    if (!go || index < 0 || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index);
}

// Passes a null transform on as a null component, which lets it wrap Child directly.
template <class T>
T* ComponentOf(Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Adds to a stock, wide, so that no amount wraps it past its cap.
void AddCapped(int& stock, long long add, long long cap) {
    // With a stock of 2,000,000,000 and 200,000,000 added, the wide sum 2,200,000,000 is cut to
    // the cap of 2,147,483,647. A negative amount stops at 0, and a stock already over its cap is
    // brought down to it.
    stock = static_cast<int>(std::clamp<long long>(static_cast<long long>(stock) + add, 0, cap));
}

// Called after head starts or score boosters are paid. An inactive camera is not sent the message.
void RebuildBuyButtons() {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (camera && camera->activeInHierarchy()) camera->SendMessage("ReCreateButtonItemBuys");
}

}  // namespace

// Payment does not depend on the popup: without a panel the look-ups give null, the display steps
// are skipped and the stock is still raised and saved.
void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                     Vector3 pointShow, bool bonusCard, bool grant) {
    (void)pointShow;  // the popup has one place on the screen
    GameObject* panel = panelBonus.get();
    if (panel) {
        panel->SetActive(true);
        if (auto* animator = panel->GetComponent<Animator>()) animator->Play("PanelBonusShow");
    }
    // The parts are found by position: the panel's second child holds the title, the icon and the
    // amount in that order. Reordering those children would break the popup.
    Transform* content = Child(panel, 1);
    GameObject* contentObject = content ? content->gameObject() : nullptr;
    if (Transform* titleAt = Child(contentObject, 0)) {
        titleAt->gameObject()->SetActive(!title.empty());
        if (auto* label = ComponentOf<Label>(titleAt); label && !title.empty()) {
            label->text = title;
            if (const FontPtr* font = CurrentLanguage::Entry(AllLanguages::listFontLangA()))
                label->font = *font;
        }
    }

    long long amount = valueBonus;
    if (indexBonus == 0) {
        // Coins are paid in whole hundreds, at least one hundred.
        amount = std::max<long long>(amount, 100);
        // Halves go to the even hundred: 250 gives 2.5, then 2, so 200, while 350 gives 3.5, then
        // 4, so 400. The label below uses the same amount, so it shows the rounded figure even
        // when nothing is paid.
        amount = static_cast<long long>(Mathf::RoundHalfEven(static_cast<double>(amount) / 100.0)) * 100;
    }
    // Without a grant the value is -1, which matches no case, so nothing is added or saved. An
    // unknown kind ends the same way.
    switch (grant ? indexBonus : -1) {
        case 0:
            AddCapped(totalCoin, amount, INT_MAX);
            SaveCoin();
            break;
        case 1:
            AddCapped(totalKey, amount, INT_MAX);
            SaveKey();
            break;
        // The cap limits only the stock; the label still shows the full amount.
        case 2:
            AddCapped(totalSkis, amount, maxHoverboard);
            SaveSkis();
            break;
        case 3:
            AddCapped(totalHeadStart, amount, maxHeadstart);
            SaveHeadStart();
            RebuildBuyButtons();
            break;
        case 4:
            AddCapped(totalScoreBooster, amount, maxScorebooster);
            SaveScoreBooster();
            RebuildBuyButtons();
            break;
        case 5:
            AddCapped(totalWheelSpin, amount, INT_MAX);
            SaveSpinWheel();
            break;
        case 6:
            AddCapped(totalScratchCard, amount, INT_MAX);
            SaveScratchCard();
            break;
        default:
            break;
    }

    if (auto* icon = ComponentOf<Image>(Child(contentObject, 1))) {
        // Boards show the board the player rides.
        SpritePtr board = indexBonus == 2 ? ChangeIconHoverboard("") : SpritePtr{};
        // A board without an icon of its own falls back to the general icon of its kind. A kind
        // outside the list leaves the picture as it was.
        if (board)
            icon->sprite = board;
        else if (indexBonus >= 0 && indexBonus < static_cast<int>(listIconBonus.size()))
            icon->sprite = listIconBonus[indexBonus];
    }
    if (auto* label = ComponentOf<Label>(Child(contentObject, 2))) label->text = "x" + std::to_string(amount);
    effectBonusCard = bonusCard;
}

// The label sits two levels down and both levels carry the same name, hence the double look-up.
// With 3 items of 10 it reads "3/10".
void Modules::UpdateValueMissions() {
    GameObject* panel = panelMissions.get();
    if (!panel) return;
    // The count is the run's; the icon is set where the panel is shown.
    if (Transform* outer = panel->transform()->Find("TextMissions"))
        if (Transform* inner = outer->Find("TextMissions"))
            if (auto* label = inner->gameObject()->GetComponent<Label>())
                label->text = std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions);
}

// Rebuilds the word from one template letter: the child named "Text" is kept for the first letter
// and copied for each of the others.
void Modules::UpdateValueChallenge() {
    GameObject* panel = panelChallenge.get();
    if (!panel) return;
    Transform* content = panel->transform()->Find("Content");
    if (!content) return;
    Transform* first = content->Find("Text");
    // Letters left from an earlier call go first, otherwise each update would add another word
    // after the old one.
    for (Transform* child : content->children())
        if (child != first) World::Get().Destroy(child->gameObject());
    if (!first) return;
    const Color collected = Color::FromRGBA8(255, 239, 35);
    const Color missing{1, 1, 1, 0.66f};
    // Letters count as collected by position, not by comparing texts: with five required and two
    // collected, the first two turn yellow and the other three stay a faded white.
    for (size_t i = 0; i < listTextRequire.size(); ++i) {
        GameObject* letter =
            i == 0 ? first->gameObject() : World::Get().Instantiate(first->gameObject(), content, false);
        if (auto* label = letter->GetComponent<Label>()) {
            label->text = listTextRequire[i];
            label->color = i < listTextColect.size() ? collected : missing;
        }
    }
}
