// DisableMe: switching off, and the hand-over from the menu to the scratch-card page.
#include "run/scenery/DisableMe.h"

#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

// Both operations switch their own object off. DisableShowCardPage then checks for a waiting card
// and, if the menu state allows it, swaps the main game object for the scratch-card one.
void DisableMe::BindOperations(Operations<DisableMe>& ops) {
    ops.Bind("DisableObjects", &DisableMe::DisableObjects);
    ops.Bind("DisableShowCardPage", &DisableMe::DisableShowCardPage);
}

void DisableMe::DisableObjects() {
    gameObject()->SetActive(false);
}

void DisableMe::DisableShowCardPage() {
    gameObject()->SetActive(false);
    GameObject* mainGame = Modules::containMainGame.get();
    // The object is already off by now, so a failed condition only means that no page opens.
    if (!Modules::effectBonusCard || Modules::totalScratchCard < 1 || !mainGame || !mainGame->activeSelf() ||
        Modules::statusGame != StatusGame::menu)
        return;
    // Clearing the flag first keeps the same win from opening the page twice.
    Modules::effectBonusCard = false;
    Modules::nextPageScratchCard = "MenuGame";
    if (auto* menu = MainCamera::Get<MainPageMenu>())
        if (GameObject* ui = menu->MenuInterface(); ui && !ui->activeSelf())
            Modules::statusGame = StatusGame::over;
    mainGame->SetActive(false);
    if (GameObject* card = Modules::containScratchCard.get()) {
        // The page is activated before its MainCamera child is sent CallStart.
        card->SetActive(true);
        if (Transform* page = card->transform()->Find("MainCamera"))
            page->gameObject()->SendMessage("CallStart");
    }
}
