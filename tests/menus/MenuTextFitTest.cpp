// Every caption of the menu, its boxes, the shop and the prize and reveal pages fits its place
// in each of the 11 languages, measured with the real text layout and the languages' own fonts:
// no word broken across lines, no line cut off, and no caption shrunk below the smallest
// readable size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/art/Pictures.h"
#include "content/boot/LanguageFonts.h"
#include "content/menus/MenuBoxes.h"
#include "content/menus/MenuPage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/boxes/MessageInviteFB.h"
#include "menus/boxes/MessageRate.h"
#include "menus/boxes/MessageSetting.h"
#include "menus/boxes/MessageShareFB.h"
#include "menus/display/LabelBestFit.h"
#include "menus/pages/PageHighScore.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/PageSpinWheel.h"
#include "menus/pages/PageUnlockHoverboard.h"
#include "menus/shop/PageShopItems.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "support/EngineTest.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

std::string PathOf(Transform* t) {
    std::string path = t->gameObject()->name();
    for (Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

class MenuTextFitTest : public EngineTest {
  protected:
    // The main page as the scene holds it: its root, the menu canvas, and the page itself on a
    // camera that stays inactive (the page's own start is not what these tests are about).
    PageMainGame* BuildMenu() {
        Modules::RestoreDefaults();
        AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(),
                                    LanguageFonts::FontsB());
        GameObject* container = GameObject::Create("ContainGameMain");
        GameObject* content = GameObject::Create("CamContent", container->transform());
        GameObject* camera = GameObject::Create("MainCamera", content->transform());
        camera->SetActive(false);
        auto* page = camera->AddComponent<PageMainGame>();
        page->containMainGame = container;
        canvas = GameObject::Create("CanvasMainGame");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* menu = GameObject::Create("UIMenu", canvas->transform());
        auto* menuRect = menu->AddComponent<RectTransform>();
        menuRect->anchorMin = {0, 0};
        menuRect->anchorMax = {1, 1};
        menuRect->sizeDelta = {0, 0};
        page->containUIMenu = menu;
        for (PageMainGame::TextRef* label :
             {&page->textTapToPlay, &page->textTotalSkis, &page->textTotalKeys}) {
            GameObject* go = GameObject::Create("Text", menu->transform());
            go->AddComponent<RectTransform>();
            *label = go->AddComponent<Label>();
        }
        MenuPage::Build(page, canvas);
        return page;
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    // Every label of these objects that shows a text fits its place at a readable size.
    static void ExpectAllFit(const std::vector<GameObject*>& roots, int language) {
        std::set<LabelBestFit*> fits;
        for (GameObject* root : roots)
            for (LabelBestFit* f : root->GetComponentsInChildren<LabelBestFit>()) fits.insert(f);
        for (LabelBestFit* fit : fits) {
            auto* label = fit->GetComponent<Label>();
            if (!label || label->text.empty()) continue;
            EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                << AllLanguages::listLangShort()[static_cast<size_t>(language)] << " "
                << PathOf(fit->transform()) << ": \"" << label->text << "\" at " << label->fontSize;
        }
    }
    GameObject* canvas = nullptr;
};

TEST_F(MenuTextFitTest, EveryCaptionFitsInEveryLanguage) {
    PageMainGame* page = BuildMenu();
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
            ExpectAllFit({canvas, page->mesSetting.get(), page->rateBox.get(), page->shareFBBox.get(),
                          page->inviteFBBox.get(), shopPage->gameObject()},
                         language);
        }
    }
}

// The prize and reveal pages in each of their states: the first look, and every other text a
// label of theirs can show (the box page's prize names, the double texts, the hints after a turn
// or a payout), in each language with the font the page chose for it.
TEST_F(MenuTextFitTest, EveryPrizePageTextFitsInEveryLanguage) {
    PageMainGame* page = BuildMenu();
    struct Shown {
        Label* label;
        std::vector<const std::vector<std::string>*> texts;
    };
    for (int language = 0; language < 11; ++language) {
        SCOPED_TRACE(AllLanguages::listLangShort()[static_cast<size_t>(language)]);
        Modules::indexLanguage = language;
        Modules::totalMysteryBox = Modules::totalScratchCard = Modules::totalWheelSpin = 1;
        std::vector<Shown> later;
        std::vector<GameObject*> roots;
        auto open = [&](const Modules::ObjectRef& root) -> GameObject* {
            root->SetActive(true);
            roots.push_back(root.get());
            return root->transform()->Find("MainCamera")->gameObject();
        };
        Modules::containOpenBox = page->containOpenBox;
        auto* box = open(Modules::containOpenBox)->GetComponent<PageOpenMysteryBox>();
        box->CallStart();
        std::vector<const std::vector<std::string>*> names;
        for (const auto& name : AllLanguages::otherNameItemBonus()) names.push_back(&name);
        later.push_back({box->textTitleItem.get(), names});
        later.push_back({box->textStatus.get(), {&AllLanguages::otherTapContinue()}});
        later.push_back({box->textNoteItem.get(), {&AllLanguages::textDoublePrize()}});
        Modules::containWheelSpin = page->containWheelSpin;
        auto* wheel = open(Modules::containWheelSpin)->GetComponent<PageSpinWheel>();
        wheel->CallStart();
        later.push_back({wheel->textStatus.get(), {&AllLanguages::otherTapContinue()}});
        Modules::containScratchCard = page->containScratchCard;
        auto* card = open(Modules::containScratchCard)->GetComponent<PageScratchCard>();
        card->CallStart();
        later.push_back({card->textStatus.get(), {&AllLanguages::otherTapContinue()}});
        Modules::containHoverboardUnlocked = page->containHoverboardUnlocked;
        auto* board = open(Modules::containHoverboardUnlocked)->GetComponent<PageUnlockHoverboard>();
        board->CallStart();
        later.push_back({board->textStatus.get(), {&AllLanguages::otherTapContinue()}});
        Modules::containHighScore = page->containHighScore;
        open(Modules::containHighScore)->GetComponent<PageHighScore>()->CallStart();
        open(page->containNewStuffUnlocked);
        Frames(2);
        ExpectAllFit({roots.begin(), roots.end()}, language);
        for (const Shown& s : later) {
            ASSERT_TRUE(s.label);
            for (const auto* text : s.texts) {
                s.label->gameObject()->SetActive(true);
                s.label->text = CurrentLanguage::Of(*text);
                Frames(1);
                ExpectAllFit({s.label->gameObject()}, language);
            }
        }
        for (GameObject* root : roots) root->SetActive(false);
    }
}
