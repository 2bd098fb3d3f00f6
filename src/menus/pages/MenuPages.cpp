// Opening menu pages by name (see MenuPages.h).
#include "menus/pages/MenuPages.h"

#include <string>

#include "engine/core/GameObject.h"
#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Holds the address of the Modules reference, not the object, so each lookup sees the root as it
// is at that moment.
struct PageName {
    std::string_view name;
    Modules::ObjectRef* root;
};

// Several names may lead to one root. Matching is exact, so a name with different case finds
// nothing.
const PageName kPages[] = {
    {"containMainGame", &Modules::containMainGame},
    {"MainMenu", &Modules::containMainGame},
    {"MenuGame", &Modules::containMainGame},
    {"containHeroConstruct", &Modules::containHeroConstruct},
    {"containAchievement", &Modules::containAchievement},
    {"ShowAchievement", &Modules::containAchievement},
    {"containShopItem", &Modules::containShopItem},
    {"ShopItems", &Modules::containShopItem},
    {"containHighScore", &Modules::containHighScore},
    {"containOpenBox", &Modules::containOpenBox},
    {"ShowOpenBox", &Modules::containOpenBox},
    {"containWheelSpin", &Modules::containWheelSpin},
    {"WheelSpin", &Modules::containWheelSpin},
    {"ShowWheelSpin", &Modules::containWheelSpin},
    {"containScratchCard", &Modules::containScratchCard},
    {"containRank", &Modules::containRank},
    {"containNewStuffUnlocked", &Modules::containNewStuffUnlocked},
    {"containHoverboardUnlocked", &Modules::containHoverboardUnlocked},
};

}  // namespace

GameObject* MenuPages::PageObject(GameObject* root) {
    Transform* page = root ? root->transform()->Find("MainCamera") : nullptr;
    return page ? page->gameObject() : nullptr;
}

GameObject* MenuPages::Root(std::string_view name) {
    for (const PageName& page : kPages)
        if (page.name == name) return page.root->get();
    return nullptr;
}

bool MenuPages::Open(std::string_view name, GameObject* from, std::string_view operation, const Arg& arg) {
    GameObject* root = Root(name);
    // Compares objects rather than names, so "MainMenu", "MenuGame" and "containMainGame" all take
    // this branch, where `operation` and `arg` go unused. The null test matters: with no main
    // root, an unknown name would otherwise match it.
    if (root && root == Modules::containMainGame.get()) {
        ShowMainPage(from);
        return true;
    }
    // A null root is passed on as well; OpenRoot then finds no page object and falls back to the
    // main page.
    return OpenRoot(root, from, operation, arg);
}

bool MenuPages::OpenRoot(GameObject* root, GameObject* from, std::string_view operation, const Arg& arg) {
    GameObject* page = PageObject(root);
    // A root without a page that answers the call would be an empty screen.
    bool answers = false;
    if (page)
        for (const auto& c : page->components())
            if (c->HasOperation(operation)) answers = true;
    if (!answers) {
        ShowMainPage(from == root ? nullptr : from);
        return false;
    }
    GameObject* before = from ? from : Modules::containMainGame.get();
    // A page reopened from itself is not switched off first.
    if (before && before != root) before->SetActive(false);
    // The root must be active before the call below, so that the page runs its opening inside a
    // shown hierarchy.
    root->SetActive(true);
    page->SendMessage(operation, arg);
    // A stand-in page sends the player straight back.
    return root->activeSelf();
}

void MenuPages::ShowMainPage(GameObject* from) {
    GameObject* main = Modules::containMainGame.get();
    if (from && from != main) from->SetActive(false);
    if (!main) return;
    main->SetActive(true);
    // The reset runs when the last run is over or when rebuildMenuHero is set, as the gear page
    // does after a new choice. Otherwise the main page comes back just as it was left.
    if (Modules::statusGame != StatusGame::over && !Modules::rebuildMenuHero) return;
    if (GameObject* page = MainCamera::Of(main)) page->SendMessage("ResetGame");
}
