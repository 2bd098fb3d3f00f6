// Every caption of the menu, its boxes and the shop fits its place in each of the 11 languages,
// measured with the real text layout and the languages' own fonts: no word broken across lines,
// no line cut off, and no caption shrunk below the smallest readable size.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/boot/LanguageFonts.h"
#include "content/menus/MenuBoxes.h"
#include "content/menus/MenuPage.h"
#include "content/art/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "menus/boxes/MessageInviteFB.h"
#include "menus/boxes/MessageRate.h"
#include "menus/boxes/MessageSetting.h"
#include "menus/boxes/MessageShareFB.h"
#include "menus/shop/PageShopItems.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "support/EngineTest.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

std::string PathOf(Transform* t) {
    std::string path = t->gameObject()->name();
    for (Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

class MenuTextFitTest : public EngineTest {};

TEST_F(MenuTextFitTest, EveryCaptionFitsInEveryLanguage) {
    Modules::RestoreDefaults();
    AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(), LanguageFonts::FontsB());

    // The main page as the scene holds it: its root, the menu canvas, and the page itself on a
    // camera that stays inactive (the page's own start is not what this test is about).
    GameObject* container = GameObject::Create("ContainGameMain");
    GameObject* content = GameObject::Create("CamContent", container->transform());
    GameObject* camera = GameObject::Create("MainCamera", content->transform());
    camera->SetActive(false);
    auto* page = camera->AddComponent<PageMainGame>();
    page->containMainGame = container;
    GameObject* canvas = GameObject::Create("CanvasMainGame");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* menu = GameObject::Create("UIMenu", canvas->transform());
    auto* menuRect = menu->AddComponent<RectTransform>();
    menuRect->anchorMin = {0, 0};
    menuRect->anchorMax = {1, 1};
    menuRect->sizeDelta = {0, 0};
    page->containUIMenu = menu;
    for (PageMainGame::TextRef* label : {&page->textTapToPlay, &page->textTotalSkis, &page->textTotalKeys}) {
        GameObject* go = GameObject::Create("Text", menu->transform());
        go->AddComponent<RectTransform>();
        *label = go->AddComponent<Label>();
    }
    MenuPage::Build(page, canvas);
    Modules::containShopItem = page->containShopItem;
    for (GameObject* box : {page->mesSetting.get(), page->rateBox.get(), page->shareFBBox.get(),
                            page->inviteFBBox.get(), page->containShopItem.get()})
        box->SetActive(true);
    Transform* shopPage = page->containShopItem->transform()->Find("MainCamera");
    // Each tab in turn: a hidden tab's labels are not laid out.
    GameObject* tabs[] = {shopPage->Find("PanelBuyItem")->gameObject(),
                          shopPage->Find("PanelUpgrades")->gameObject(),
                          shopPage->Find("PanelFreeStuff")->gameObject()};

    for (int language = 0; language < 11; ++language) {
        Modules::indexLanguage = language;
        page->ChangeAllLanguage();
        page->mesSetting->GetComponent<MessageSetting>()->StartShowMessage();
        page->rateBox->GetComponent<MessageRate>()->StartShowMessage();
        page->shareFBBox->GetComponent<MessageShareFB>()->StartShowMessage();
        page->inviteFBBox->GetComponent<MessageInviteFB>()->StartShowMessage();
        shopPage->gameObject()->GetComponent<PageShopItems>()->ChangeAllLanguage();
        for (GameObject* shown : tabs) {
            for (GameObject* tab : tabs) tab->SetActive(tab == shown);
            Frames(2);
            std::set<LabelBestFit*> fits;
            for (GameObject* root : {canvas, page->mesSetting.get(), page->rateBox.get(),
                                     page->shareFBBox.get(), page->inviteFBBox.get(), shopPage->gameObject()})
                for (LabelBestFit* f : root->GetComponentsInChildren<LabelBestFit>()) fits.insert(f);
            for (LabelBestFit* fit : fits) {
                auto* label = fit->GetComponent<Label>();
                if (!label || label->text.empty()) continue;
                EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                    << AllLanguages::listLangShort()[static_cast<size_t>(language)] << " "
                    << PathOf(fit->transform()) << ": \"" << label->text << "\" at " << label->fontSize;
            }
        }
    }
    Modules::RestoreDefaults();
}
