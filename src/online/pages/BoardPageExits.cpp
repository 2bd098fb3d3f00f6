// Leaving the board pages (see BoardPageExits.h).
#include "online/pages/BoardPageExits.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "menus/pages/MenuPages.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

// Swaps the active root object when a board page is left. RootOf takes the parent of the page's
// own object as the page's root; Play and Home hide it and show the main page, Open shows another
// page instead. Missing objects are skipped.
GameObject* BoardPageExits::RootOf(const Component* page) {
    Transform* parent = page ? page->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void BoardPageExits::Play(const Component* page) {
    Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Modules::autoTapPlay = true;
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (GameObject* root = RootOf(page)) root->SetActive(false);
    if (PageMainGame* main = PageMainGame::OnMainCamera()) {
        if (Modules::statusGame == StatusGame::over)
            main->ResetGame();
        else
            main->CheckTapNow();
    }
}

void BoardPageExits::Home(const Component* page) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (GameObject* root = RootOf(page)) root->SetActive(false);
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (Modules::statusGame == StatusGame::over)
        if (PageMainGame* main = PageMainGame::OnMainCamera()) main->ResetGame();
}

void BoardPageExits::Open(const Component* page, const Ref<GameObject>& root) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    GameObject* next = root.get();
    // Returning before the own root is hidden keeps the current page on screen when there is no
    // target.
    if (!next) return;
    if (GameObject* own = RootOf(page)) own->SetActive(false);
    next->SetActive(true);
    // Sent only once the target is active: PageAchievement::CallStart posts the score only if its
    // root is active.
    if (GameObject* camera = MenuPages::PageObject(next)) camera->SendMessage("CallStart");
}
