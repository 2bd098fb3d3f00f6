// The language picker: its rows, a choice (state, store, refresh order, closing) and the back key.
#include "PickerTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/boxes/ButtonLanguage.h"

using namespace engine;

namespace {

// Opens the picker through the fixture and then acts on it by pressing a row's button, sending the
// operation by name, or pressing the back key. Results are read from the rows, through NameOf and
// FlagOf, and from shared static state: Modules::indexLanguage, the store and the calls
// PageStandIn notes. Opening the picker may leave its own traces, so tests that check what a step
// stored clear the store's log between the opening and that step.
Label* NameOf(GameObject* row) {
    return row->transform()->Find("Name")->gameObject()->GetComponent<Label>();
}
Image* FlagOf(GameObject* row) {
    return row->transform()->Find("Avatar")->gameObject()->GetComponent<Image>();
}

}  // namespace

TEST_F(PickerTest, EachOpeningListsEveryLanguageOnceInItsOwnFont) {
    Modules::indexLanguage = 3;
    Open();
    EXPECT_EQ(picker->textTitle->text, AllLanguages::menuLanguage()[3]);
    EXPECT_EQ(picker->textTitle->font, AllLanguages::listFontLangA()[3]);

    GameObject* templateRow = picker->contentList->transform()->Find("Item")->gameObject();
    // Held as Ref, not as plain pointers, because the second opening is expected to destroy these
    // objects and a Ref can still be tested afterwards.
    std::vector<Ref<GameObject>> firstCopies;
    for (GameObject* row : Rows())
        if (row != templateRow) firstCopies.emplace_back(row);

    Open();  // the second opening replaces the first one's copies
    const std::vector<GameObject*> rows = Rows();
    // The template plus ten copies. If the first opening's copies had stayed, there would be 21.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], templateRow) << "the template itself is the first row";
    for (const Ref<GameObject>& old : firstCopies) EXPECT_FALSE(old) << "a copy of the first opening is left";
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(AllLanguages::listLangShort()[static_cast<size_t>(i)]);
        GameObject* row = rows[static_cast<size_t>(i)];
        EXPECT_TRUE(row->activeInHierarchy());
        // One index ties everything together: row, name, font, icon and the number its button
        // sends must all follow the same order, or a row would show one language and choose
        // another.
        EXPECT_EQ(NameOf(row)->text, AllLanguages::listLanguage()[static_cast<size_t>(i)]);
        EXPECT_EQ(NameOf(row)->font, AllLanguages::listFontLangA()[static_cast<size_t>(i)]);
        EXPECT_EQ(FlagOf(row)->sprite, icons[static_cast<size_t>(i)]);
        auto* button = row->GetComponent<ButtonLanguage>();
        EXPECT_EQ(button->indexLang, i);
        EXPECT_EQ(button->listLanguageBox.get(), box);
    }
}

TEST_F(PickerTest, ARowsButtonSendsItsLanguageToThePicker) {
    Open();
    // Row 7 is a copy: its button must call the copy's own ClickButton, which carries 7.
    Rows()[7]->GetComponent<Button>()->Press();
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), "JP");
}

TEST_F(PickerTest, AChoiceIsStoredThenRefreshesTheOpenPagesInOrderAndCloses) {
    for (int choice : {1, 10, 0}) {  // 0 while already at 0: the same steps
        SCOPED_TRACE(choice);
        Tweens::OpenBox(settingBox);
        Open();
        // The call list is static and keeps growing; without this, the second choice would find
        // six entries instead of three.
        PageStandIn::calls.clear();
        memoryStore->ClearLog();
        Audio::recorder()->Clear();
        const std::string code = AllLanguages::listLangShort()[static_cast<size_t>(choice)];

        Rows()[static_cast<size_t>(choice)]->GetComponent<Button>()->Press();

        EXPECT_EQ(Modules::indexLanguage, choice);
        EXPECT_EQ(Modules::autoCheckLang, 1) << "a choice leaves detection as it was";
        EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), code) << "stored with a matching tamper copy";
        EXPECT_TRUE(memoryStore->HasKey("SaveSetLanguagemh"));
        // Setting the key is not enough: it must also be among the flushed keys.
        const std::vector<std::string> flushed = memoryStore->FlushedKeys();
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), "SaveSetLanguage"), flushed.end());

        // Asserted, not just expected, because the next lines index into the list.
        ASSERT_EQ(PageStandIn::calls.size(), 3u);
        EXPECT_EQ(PageStandIn::calls[0].what, "SettingBox.StartShowMessage");
        EXPECT_EQ(PageStandIn::calls[1].what, "PauseBox.UpdateLanguages");
        EXPECT_EQ(PageStandIn::calls[2].what, "MainCamera.ChangeAllLanguage");
        for (const PageStandIn::Call& c : PageStandIn::calls) {
            EXPECT_EQ(c.indexLanguage, choice) << c.what << " ran before the switch";
            EXPECT_EQ(c.storedCode, code) << c.what << " ran before the choice was stored";
        }

        EXPECT_EQ(ButtonSounds(), 1u);
        // The helper returns 1 or more once the box hides and -1 after 60 frames without it.
        // Waiting here also lets the closing finish before the next choice opens the box again.
        EXPECT_GT(FramesUntilHidden(box), 0) << "the picker did not close";
        EXPECT_TRUE(settingBox->activeSelf()) << "a choice leaves the settings box open";
    }
}

TEST_F(PickerTest, AnIndexThatIsNoLanguageChangesNothing) {
    Modules::indexLanguage = 2;
    Open();
    memoryStore->ClearLog();
    // Valid indexes run from 0 to 10, so -1 and 11 are the nearest wrong values on either side.
    for (int bad : {-1, 11, 1000}) {
        SCOPED_TRACE(bad);
        // Sent by name because no row carries such an index.
        box->SendMessage("ChangeLanguage", bad);
        EXPECT_EQ(Modules::indexLanguage, 2);
    }
    EXPECT_TRUE(memoryStore->log().empty());
    // The list was last cleared in SetUp, so this also shows that opening the picker refreshes
    // none of the three places.
    EXPECT_TRUE(PageStandIn::calls.empty());
    EXPECT_EQ(FramesUntilHidden(box), -1) << "the picker stays open";
}

TEST_F(PickerTest, TheBackKeyClosesThePickerAndTheSettingsBoxTogether) {
    Modules::indexLanguage = 4;
    Tweens::OpenBox(settingBox);
    Open();
    Frames(30);  // both fully open
    memoryStore->ClearLog();
    Audio::recorder()->Clear();

    BackKey();
    EXPECT_EQ(ButtonSounds(), 1u);
    int pickerHidden = -1, settingHidden = -1;
    // Both boxes are watched in the same loop, since FramesUntilHidden follows one box and would
    // run past the moment the other hides. BackKey has already run a frame, so i counts from the
    // one after the key.
    for (int i = 1; i <= 60 && (pickerHidden < 0 || settingHidden < 0); ++i) {
        Frames(1);
        if (pickerHidden < 0 && !box->activeSelf()) pickerHidden = i;
        if (settingHidden < 0 && !settingBox->activeSelf()) settingHidden = i;
    }
    // Two boxes that never hide would both stay at -1 and pass the equality below, so this check
    // has to come with it.
    EXPECT_GT(pickerHidden, 0);
    EXPECT_EQ(pickerHidden, settingHidden) << "both closings start in the frame of the key";
    EXPECT_EQ(Modules::indexLanguage, 4);
    EXPECT_TRUE(memoryStore->log().empty()) << "closing stores nothing";
    EXPECT_TRUE(PageStandIn::calls.empty());

    // Once closed, the key is the settings box's alone: the picker no longer listens.
    Audio::recorder()->Clear();
    BackKey();
    EXPECT_EQ(ButtonSounds(), 0u);
}

TEST_F(PickerTest, ALanguageWithoutAnIconKeepsThePictureItsRowWasCopiedWith) {
    GameObject* templateRow = picker->contentList->transform()->Find("Item")->gameObject();
    // Read before the first opening, because an opening with icons puts icon 0 into the template
    // itself.
    const SpritePtr scenePicture = FlagOf(templateRow)->sprite;
    // Without a picture here, the comparisons below could pass by matching null with null.
    ASSERT_TRUE(scenePicture);

    // No icons at all: every row shows the scene's picture.
    AllLanguages::SetAssetLists({}, LanguageFonts::FontsA(), LanguageFonts::FontsB());
    Open();
    ASSERT_EQ(Rows().size(), 11u);
    for (GameObject* row : Rows()) EXPECT_EQ(FlagOf(row)->sprite, scenePicture);

    // A short list: the rows past its end are copies of the template, which shows icon 0 by
    // then; an empty entry counts as none.
    std::vector<SpritePtr> few = {icons[0], icons[1], nullptr, icons[3]};
    AllLanguages::SetAssetLists(few, LanguageFonts::FontsA(), LanguageFonts::FontsB());
    Open();
    const std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(FlagOf(rows[1])->sprite, icons[1]);
    EXPECT_EQ(FlagOf(rows[3])->sprite, icons[3]);
    // Row 2 meets the empty entry, while rows 4 and 10 lie past index 3, the last one in the list.
    for (size_t i : {2u, 4u, 10u}) EXPECT_EQ(FlagOf(rows[i])->sprite, icons[0]) << "row " << i;
    EXPECT_EQ(NameOf(rows[10])->text, AllLanguages::listLanguage()[10]);
}

TEST_F(PickerTest, MissingSceneListsAndFontsLeaveThePickerUsable) {
    // A scene that handed over no fonts, and a list without its template.
    AllLanguages::SetAssetLists({}, {}, {});
    Open();
    ASSERT_EQ(Rows().size(), 11u);
    EXPECT_EQ(NameOf(Rows()[6])->text, AllLanguages::listLanguage()[6]);

    Destroy(picker->contentList->transform()->Find("Item")->gameObject());
    Frames(1);
    Open();
    Frames(1);
    // Without a template no row can be made, and the ten copies from the opening before must be
    // gone as well.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(picker->textTitle->text, AllLanguages::menuLanguage()[0]);
}
