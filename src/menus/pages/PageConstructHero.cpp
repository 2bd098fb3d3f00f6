// The gear page: opening, tabs, thumbnails, focusing, preview and detail panel, hero groups,
// leaving and texts (see PageConstructHero.h; buying and trying are in PageConstructHeroBuy.cpp).
#include "menus/pages/PageConstructHero.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/EffectUpScore.h"
#include "menus/pages/MenuPages.h"
#include "run/items/ModulesItems.h"
#include "texts/MessageTexts.h"
#include "menus/shop/ShopRules.h"
#include "menus/pages/ChangeImageClick.h"
#include "menus/pages/PageConstructHeroTwin.h"
#include "menus/pages/RotateModels.h"
#include "run/hero/HeroController.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

using Kind = PageConstructHero::Kind;
// The per-kind loops walk this list. Other tables here are indexed by the Kind value itself, so
// they rely on hero, skis, jetpack and boat being 0, 1, 2 and 3.
constexpr Kind kKinds[] = {Kind::hero, Kind::skis, Kind::jetpack, Kind::boat};
// StepList multiplies this by a thumbnail's position to scroll the list, so it has to agree with
// the spacing of the laid-out items.
constexpr float kThumbPitch = 140;  // canvas units from one thumbnail to the next

void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const PageConstructHero::TextRef& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}

// A number as a short decimal: at most 7 significant digits, no trailing zeros.
std::string Decimal(float value) {
    char buffer[32];
    // Seven digits hide float noise: a share of 0.15 times 100 may come out near 15.000001 and
    // still prints as "15", while 12.5 stays "12.5".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// Puts a price or state text where it belongs: beside the coin icon, or alone in the middle.
void PlaceValue(const PageConstructHero::TextRef& label, float x) {
    // Only x moves; the height set in the scene is kept. ShowDetail passes 15 when the icon is
    // shown and 0 when it is hidden.
    if (Label* l = label.get())
        if (auto* rt = l->gameObject()->GetComponent<RectTransform>())
            rt->anchoredPosition = {x, rt->anchoredPosition.y};
}

// Detached first, so what is made in the same frame does not find the old ones.
void DestroyChildren(GameObject* parent) {
    if (!parent) return;
    Transform* t = parent->transform();
    // Detaching is also what ends this loop, because it lowers childCount. Taking the last child
    // each time means no index shifts under the loop.
    while (t->childCount() > 0) {
        GameObject* child = t->GetChild(t->childCount() - 1)->gameObject();
        child->transform()->SetParent(nullptr, false);
        Destroy(child);
    }
}

// Removes the object a reference holds and clears the reference. An empty reference is fine, so
// callers can use it before every rebuild without checking whether there was an earlier copy.
void DestroyNow(PageConstructHero::ObjectRef& ref) {
    if (GameObject* go = ref.get()) {
        go->transform()->SetParent(nullptr, false);
        Destroy(go);
    }
    ref = nullptr;
}

const HeroController::Clip& RandomClip(const HeroController::ClipList& list) {
    // The result is a reference, so the empty case needs an object that outlives the call. In the
    // other case it points into `list`, which must stay alive while the clip is used.
    static const HeroController::Clip none;
    if (list.empty()) return none;
    // Relies on the upper bound being left out: with 3 clips the call is Range(0, 3) and the index
    // must be 0, 1 or 2.
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

// Boat leaves the switch and shares the final return, so each path returns a name.
const char* TabName(Kind kind) {
    switch (kind) {
        case Kind::hero:
            return "hero";
        case Kind::skis:
            return "skis";
        case Kind::jetpack:
            return "jetpack";
        case Kind::boat:
            break;
    }
    return "boat";
}

// The open page's tab and focused codes, under `pages.containHeroConstruct`.
Ref<PageConstructHero>& LivePage() {
    // One reference for the whole program, created at first use. Awake and CallStart both write
    // it, so it names the page that woke up or was opened last.
    static Ref<PageConstructHero> page;
    return page;
}

// Adds the gear page's state to the dump only while its root is active in the hierarchy. With the
// page closed or gone the key is left out, which tells a reader of the dump that the page is not
// showing.
void WriteGearPage(nlohmann::json& j) {
    PageConstructHero* page = LivePage().get();
    GameObject* root = Modules::containHeroConstruct.get();
    if (!page || !root || !root->activeInHierarchy()) return;
    // The order must follow the Kind values, since the current tab is used as the index below.
    const std::string* focused[] = {&page->codeHeroChoose, &page->codeSkisChoose, &page->codeJetpackChoose,
                                    &page->codeBoatChoose};
    j["pages"]["containHeroConstruct"] = {{"tab", TabName(page->tabNow())},
                                          {"focused", *focused[static_cast<int>(page->tabNow())]},
                                          {"codeHeroChoose", page->codeHeroChoose},
                                          {"codeSkisChoose", page->codeSkisChoose},
                                          {"codeJetpackChoose", page->codeJetpackChoose},
                                          {"codeBoatChoose", page->codeBoatChoose},
                                          {"groupHeroNow", page->groupHeroNow},
                                          {"isRotating", page->isRotating}};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Twins

bool PageConstructHero::Twin::Owned(const std::string& code) const {
    // The twin points at the list in Modules instead of copying it, so a purchase added to that
    // list counts at the next call.
    return std::find(listUnlock->begin(), listUnlock->end(), code) != listUnlock->end();
}

bool PageConstructHero::Twin::InTrialList(const std::string& code) const {
    return std::find(listTrial->begin(), listTrial->end(), code) != listTrial->end();
}

// Gathers all that differs between the four tabs into one bundle of pointers, so that ShowTab,
// StepList, ShowDetail and the rest are written once. Writes through it land directly in this
// page's fields or in Modules. The entries are matched by position: swapping two of the same type,
// such as the thumbnail point and the effect point, still compiles but moves the wrong thing. A
// twin must not outlive the page.
PageConstructHero::Twin PageConstructHero::TwinOf(Kind kind) {
    switch (kind) {
        case Kind::hero:
            return {kind,
                    &panelBuyHero,
                    &panelBuyHeroList,
                    &textValueHero,
                    &textNoteHero,
                    &contentHero,
                    &itemTempHero,
                    &pointShowThumHero,
                    &scaleShowThumHero,
                    &pointShowEffectHero,
                    &scaleShowEffectHero,
                    &iconHeroSale,
                    &colorOriginButBuyHero,
                    &valueOriginButBuyHero,
                    &butTrialHero,
                    &buyHeroIcon,
                    &codeHeroChoose,
                    &indexChooseHero,
                    &mesLoadListHero,
                    &runLoadListHero,
                    &showErrorHero,
                    &Modules::codeHeroUse,
                    &Modules::listHeroUnlock,
                    &Modules::listHeroTrial,
                    &Modules::codeHeroTrying,
                    &Modules::SaveBodyHero,
                    &Modules::SaveListHeroUnlock,
                    &Modules::SaveListHeroTrial,
                    &AllLanguages::heroInfoHero,
                    "ButtonHeroClick",
                    "TriUnlockHero",
                    "ResetValueOriginHero"};
        case Kind::skis:
            return {kind,
                    &panelBuySkis,
                    &panelBuySkisList,
                    &textValueSkis,
                    &textNoteSkis,
                    &contentSkis,
                    &itemTempSkis,
                    &pointShowThumSkis,
                    &scaleShowThumSkis,
                    &pointShowEffectSkis,
                    &scaleShowEffectSkis,
                    &iconSkisSale,
                    &colorOriginButBuySkis,
                    &valueOriginButBuySkis,
                    &butTrialSkis,
                    &buySkisIcon,
                    &codeSkisChoose,
                    &indexChooseSkis,
                    &mesLoadListSkis,
                    &runLoadListSkis,
                    &showErrorSkis,
                    &Modules::codeSkisUse,
                    &Modules::listSkisUnlock,
                    &Modules::listSkisTrial,
                    &Modules::codeSkisTrying,
                    &Modules::SaveSkisHero,
                    &Modules::SaveListSkisUnlock,
                    &Modules::SaveListSkisTrial,
                    &AllLanguages::heroInfoHoverboard,
                    "ButtonSkisClick",
                    "TriUnlockSkis",
                    "ResetValueOriginSkis"};
        case Kind::jetpack:
            return {kind,
                    &panelBuyJetpack,
                    &panelBuyJetpackList,
                    &textValueJetpack,
                    &textNoteJetpack,
                    &contentJetpack,
                    &itemTempJetpack,
                    &pointShowThumJetpack,
                    &scaleShowThumJetpack,
                    &pointShowEffectJetpack,
                    &scaleShowEffectJetpack,
                    &iconJetpackSale,
                    &colorOriginButBuyJetpack,
                    &valueOriginButBuyJetpack,
                    &butTrialJetpack,
                    &buyJetpackIcon,
                    &codeJetpackChoose,
                    &indexChooseJetpack,
                    &mesLoadListJetpack,
                    &runLoadListJetpack,
                    &showErrorJetpack,
                    &Modules::codeJetpackUse,
                    &Modules::listJetpackUnlock,
                    &Modules::listJetpackTrial,
                    &Modules::codeJetpackTrying,
                    &Modules::SaveJetpackHero,
                    &Modules::SaveListJetpackUnlock,
                    &Modules::SaveListJetpackTrial,
                    &AllLanguages::heroInfoJetpack,
                    "ButtonJetpackClick",
                    "TriUnlockJetpack",
                    "ResetValueOriginJetpack"};
        case Kind::boat:
            break;
    }
    // The boat is built after the switch so that every path returns a value. It has no coin icon
    // of its own: that entry is nullptr, and code using buyIcon has to test the pointer itself
    // before calling get() on it.
    return {Kind::boat,
            &panelBuyBoat,
            &panelBuyBoatList,
            &textValueBoat,
            &textNoteBoat,
            &contentBoat,
            &itemTempBoat,
            &pointShowThumBoat,
            &scaleShowThumBoat,
            &pointShowEffectBoat,
            &scaleShowEffectBoat,
            &iconBoatSale,
            &colorOriginButBuyBoat,
            &valueOriginButBuyBoat,
            &butTrialBoat,
            nullptr,
            &codeBoatChoose,
            &indexChooseBoat,
            &mesLoadListBoat,
            &runLoadListBoat,
            &showErrorBoat,
            &Modules::codeBoatUse,
            &Modules::listBoatUnlock,
            &Modules::listBoatTrial,
            &Modules::codeBoatTrying,
            &Modules::SaveBoatHero,
            &Modules::SaveListBoatUnlock,
            &Modules::SaveListBoatTrial,
            &AllLanguages::heroInfoBoat,
            "ButtonBoatClick",
            "TriUnlockBoat",
            "ResetValueOriginBoat"};
}

// ---------------------------------------------------------------------------------------------
// Operations by name

void PageConstructHero::BindOperations(Operations<PageConstructHero>& ops) {
    // MenuPages asks for this name by default and treats a page that does not answer it as absent.
    // Renaming the string would send the player to the main page instead of here.
    ops.Bind("CallStart", &PageConstructHero::CallStart);
    ops.Bind("ChangeAllLanguage", &PageConstructHero::ChangeAllLanguage);
    ops.Bind("ButtonBuyHeroClick", &PageConstructHero::ButtonBuyHeroClick);
    ops.Bind("ButtonBuySkisClick", &PageConstructHero::ButtonBuySkisClick);
    ops.Bind("ButtonBuyJetpackClick", &PageConstructHero::ButtonBuyJetpackClick);
    ops.Bind("ButtonBuyBoatClick", &PageConstructHero::ButtonBuyBoatClick);
    // These strings also stand in the twins as click names, so the two places have to be changed
    // together.
    ops.Bind("ButtonHeroClick", &PageConstructHero::ButtonHeroClick);
    ops.Bind("ButtonSkisClick", &PageConstructHero::ButtonSkisClick);
    ops.Bind("ButtonJetpackClick", &PageConstructHero::ButtonJetpackClick);
    ops.Bind("ButtonBoatClick", &PageConstructHero::ButtonBoatClick);
    ops.Bind("ButRotateHero", &PageConstructHero::ButRotateHero);
    ops.Bind("ButNextHeroClick", &PageConstructHero::ButNextHeroClick);
    // The second half of ButRotateHero: until it is called, isRotating stays set and hero
    // thumbnails do not react.
    ops.Bind("SetHeroAfterFinishRotate", &PageConstructHero::SetHeroAfterFinishRotate);
    ops.Bind("ButtonPlayClick", &PageConstructHero::ButtonPlayClick);
    ops.Bind("ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick);
    ops.Bind("ButtonRankClick", &PageConstructHero::ButtonRankClick);
    ops.Bind("PlayBackgroundAudio", &PageConstructHero::PlayBackgroundAudio);
    ops.Bind("StopAudioHero", &PageConstructHero::StopAudioHero);
    ops.Bind("LoadListHero", &PageConstructHero::LoadListHero);
    ops.Bind("LoadListSkis", &PageConstructHero::LoadListSkis);
    ops.Bind("LoadListJetpack", &PageConstructHero::LoadListJetpack);
    ops.Bind("LoadListBoat", &PageConstructHero::LoadListBoat);
    ops.Bind("LoadHeroChoose", &PageConstructHero::LoadHeroChoose);
    ops.Bind("LoadSkisChoose", &PageConstructHero::LoadSkisChoose);
    ops.Bind("LoadJetpackChoose", &PageConstructHero::LoadJetpackChoose);
    ops.Bind("LoadBoatChoose", &PageConstructHero::LoadBoatChoose);
    ops.Bind("ResetButtonListHero", &PageConstructHero::ResetButtonListHero);
    ops.Bind("ResetButtonListSkis", &PageConstructHero::ResetButtonListSkis);
    ops.Bind("ResetButtonListJetpack", &PageConstructHero::ResetButtonListJetpack);
    ops.Bind("ResetButtonListBoat", &PageConstructHero::ResetButtonListBoat);
    ops.Bind("CreateGroupHeros", &PageConstructHero::CreateGroupHeros);
    ops.Bind("ShowNextHero", &PageConstructHero::ShowNextHero);
    ops.Bind("ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick);
    ops.Bind("ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick);
    ops.Bind("ButtonCoinJetpackClick", &PageConstructHero::ButtonCoinJetpackClick);
    ops.Bind("ButtonCoinBoatClick", &PageConstructHero::ButtonCoinBoatClick);
    ops.Bind("ButtonTrialHeroClick", &PageConstructHero::ButtonTrialHeroClick);
    ops.Bind("ButtonTrialSkisClick", &PageConstructHero::ButtonTrialSkisClick);
    ops.Bind("ButtonTrialJetpackClick", &PageConstructHero::ButtonTrialJetpackClick);
    ops.Bind("ButtonTrialBoatClick", &PageConstructHero::ButtonTrialBoatClick);
    // The text of the name is the contract with its callers, spelling included.
    ops.Bind("ApllyTaskSpend", &PageConstructHero::ApllyTaskSpend);
    ops.Bind("ShowMessageErrorHero", &PageConstructHero::ShowMessageErrorHero);
    ops.Bind("ShowMessageErrorSkis", &PageConstructHero::ShowMessageErrorSkis);
    ops.Bind("ShowMessageErrorJetpack", &PageConstructHero::ShowMessageErrorJetpack);
    ops.Bind("ShowMessageErrorBoat", &PageConstructHero::ShowMessageErrorBoat);
    // The four reset names appear in the twins too and must stay equal to them letter for letter.
    ops.Bind("ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero);
    ops.Bind("ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis);
    ops.Bind("ResetValueOriginJetpack", &PageConstructHero::ResetValueOriginJetpack);
    ops.Bind("ResetValueOriginBoat", &PageConstructHero::ResetValueOriginBoat);
}

void PageConstructHero::Awake() {
    LivePage() = this;
    // The flag is shared by all instances, so the writer is registered once however many times a
    // page wakes up. The writer reaches the page through LivePage and therefore does not depend on
    // the instance that registered it.
    static bool registered = false;
    if (!registered) {
        registered = true;
        StateDump::Register("gearPage", WriteGearPage);
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and texts

void PageConstructHero::CallStart() {
    // Opening runs in a fixed order: texts, then the focused codes and the hero group, then the
    // carousel, and last the hero tab, which reads all of these. The live page is set again here
    // in case another instance woke up since.
    LivePage() = this;
    ChangeAllLanguage();
    for (Kind kind : kKinds) {
        Twin t = TwinOf(kind);
        // Whatever colour the label has at this moment counts as its original one, so it is taken
        // before the page starts changing the label.
        if (Label* value = t.textValue->get()) *t.colorOriginButBuy = value->color;
    }
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    codeHeroChoose = Modules::codeHeroUse;
    // If the hero in use is not in the list, the group from the last visit stays. This has to come
    // before the next two calls, which pick the carousel slot and the next hero from groupHeroNow.
    if (auto hero = GearItem::Find(Kind::hero, codeHeroChoose)) groupHeroNow = hero->groupHero;
    CreateGroupHeros();
    ShowNextHero();
    // The focus on each gear tab starts at what is in use, so looking at an item without choosing
    // it is forgotten when the page is opened again.
    codeSkisChoose = Modules::codeSkisUse;
    codeJetpackChoose = Modules::codeJetpackUse;
    codeBoatChoose = Modules::codeBoatUse;
    if (Label* best = textHighScore.get())
        if (auto* effect = best->gameObject()->GetComponent<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
    // Opens the hero tab without the click sound, as no button was pressed. It builds the preview
    // from codeHeroChoose, which therefore has to be set above.
    ButtonBuyHeroClick(false);
    if (GameObject* back = backgroundContent.get())
        if (auto* animator = back->GetComponent<Animator>()) animator->SetTrigger("TriUnlockIdle");
    PlayBackgroundAudio();
}

// Writes the fixed labels and fonts. Prices and notes get only a font here because their text
// depends on the focused item and is written by ShowDetail, so CallStart runs this before it opens
// a tab.
void PageConstructHero::ChangeAllLanguage() {
    const FontPtr a = MessageTexts::FontA(), b = MessageTexts::FontB();
    MessageTexts::Set(textPlay, AllLanguages::menuPlay(), a);
    for (const TextRef* label : {&textCharactersA, &textCharactersB, &textCharactersC, &textCharactersD})
        MessageTexts::Set(*label, AllLanguages::heroCharacters(), a);
    for (const TextRef* label : {&textHoverboardA, &textHoverboardB, &textHoverboardC, &textHoverboardD})
        MessageTexts::Set(*label, AllLanguages::heroHoverboard(), a);
    for (const TextRef* label : {&textJetpackA, &textJetpackB, &textJetpackC, &textJetpackD})
        MessageTexts::Set(*label, AllLanguages::heroJetpack(), a);
    for (const TextRef* label : {&textBoatA, &textBoatB, &textBoatC, &textBoatD})
        MessageTexts::Set(*label, AllLanguages::heroBoat(), a);
    for (const TextRef* label : {&textTrialHero, &textTrialSkis, &textTrialJetpack, &textTrialBoat})
        MessageTexts::Set(*label, AllLanguages::heroTrial(), a);
    MessageTexts::SetFont(textValueHero, a);
    MessageTexts::SetFont(textValueSkis, a);
    MessageTexts::Set(buttonHeroText, AllLanguages::menuHero(), a);
    MessageTexts::Set(buttonHoverText, AllLanguages::buttonHoverText(), a);
    MessageTexts::Set(buttonJetpackText, AllLanguages::buttonJetpackText(), a);
    MessageTexts::SetFont(textNoteHero, b);
    MessageTexts::SetFont(textNoteSkis, b);
}

// ---------------------------------------------------------------------------------------------
// Tabs

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    ShowTab(Kind::hero, playAudio);
}
void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    ShowTab(Kind::skis, playAudio);
}
void PageConstructHero::ButtonBuyJetpackClick(bool playAudio) {
    ShowTab(Kind::jetpack, playAudio);
}
void PageConstructHero::ButtonBuyBoatClick(bool playAudio) {
    ShowTab(Kind::boat, playAudio);
}

// Switches panels, restarts the thumbnail list and rebuilds the preview for one tab. The
// thumbnails are not there yet when this returns: LoadList only starts the loading, and
// FixedUpdate adds them afterwards.
void PageConstructHero::ShowTab(Kind kind, bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton);
    // Update picks the running clip by this value, and the state dump reports it.
    tabNow_ = kind;
    // Hide the others first, so panels that share objects end up shown.
    for (Kind other : kKinds) {
        if (other == kind) continue;
        Twin t = TwinOf(other);
        SetShown(t.panelBuy->get(), false);
        SetShown(t.panelBuyList->get(), false);
    }
    Twin t = TwinOf(kind);
    SetShown(t.panelBuy->get(), true);
    SetShown(t.panelBuyList->get(), true);
    LoadList(kind);
    // The hero path makes a fresh preview copy and leaves it hidden. The gear path reuses that
    // copy, so a hero must have been loaded before a gear tab can show anyone wearing the gear.
    if (kind == Kind::hero)
        LoadHeroChoose();
    else
        LoadGearChoose(kind);
    // Both flags are written on every switch, so at most one is true: the jetpack tab gives
    // useRocket true and useBoat false, and the hero and skis tabs clear both. Leave clears them
    // again.
    Modules::useBoat = kind == Kind::boat;
    Modules::useRocket = kind == Kind::jetpack;
    // Puts the carousel straight into the resting state of the current group, for example "Idle2"
    // for group 2.
    if (kind == Kind::hero)
        if (Animator* rotate = aniRotate.get()) rotate->Play("Idle" + std::to_string(groupHeroNow), 0, 0.0f);
    // The table below has three images whose positions equal the Kind values 0 to 2. The boat has
    // no entry, so the other buttons keep the look they had.
    if (kind == Kind::boat) return;
    const ImageRef* tabs[] = {&buttonHero, &buttonHover, &buttonJetPack};
    for (int i = 0; i < 3; ++i)
        if (Image* image = tabs[i]->get()) {
            const SpritePtr& look = i == static_cast<int>(kind) ? buttonActive : buttonIdle;
            // A look that was never assigned leaves the button's present sprite alone instead of
            // blanking it.
            if (look) image->sprite = look;
        }
}

// ---------------------------------------------------------------------------------------------
// Thumbnail lists

void PageConstructHero::LoadListHero() {
    LoadList(Kind::hero);
}
void PageConstructHero::LoadListSkis() {
    LoadList(Kind::skis);
}
void PageConstructHero::LoadListJetpack() {
    LoadList(Kind::jetpack);
}
void PageConstructHero::LoadListBoat() {
    LoadList(Kind::boat);
}

// Empties the list and rewinds its counters. Calling it again while a load is under way simply
// starts over, without duplicates, because the thumbnails made so far are removed first.
void PageConstructHero::LoadList(Kind kind) {
    Twin t = TwinOf(kind);
    DestroyChildren(t.content->get());
    *t.runLoadList = 0;
    *t.mesLoadList = true;
    if (kind == Kind::hero) countIndexInGroup = 0;
}

// Handles one list entry per step for each kind that is loading, which spreads the cost of making
// models. A list of 20 entries takes 20 steps and one more to set the scroll position.
void PageConstructHero::FixedUpdate() {
    for (Kind kind : kKinds)
        if (*TwinOf(kind).mesLoadList) StepList(kind);
}

void PageConstructHero::StepList(Kind kind) {
    Twin t = TwinOf(kind);
    const Modules::ObjectList& list = GearItem::List(kind);
    int& run = *t.runLoadList;
    // The step after the last entry ends the load and scrolls to the focused item. An empty list
    // gets here on its first step.
    if (run >= static_cast<int>(list.size())) {
        *t.mesLoadList = false;
        // For heroes only the shown group counts, not the whole list, because the other groups
        // have no thumbnails here.
        const int n = kind == Kind::hero ? countIndexInGroup : static_cast<int>(list.size());
        const int i = *t.indexChoose;
        // Three thumbnails fit in view, so shorter lists stay at 0 and the scroll stops with the
        // last three showing. With n = 10, index 2 gives -280, while index 9 is held at 7 and
        // gives -980.
        if (GameObject* content = t.content->get())
            if (auto* rt = content->GetComponent<RectTransform>())
                rt->anchoredPosition = {n <= 3 ? 0.0f : -kThumbPitch * static_cast<float>(std::min(i, n - 3)),
                                        rt->anchoredPosition.y};
        return;
    }
    const std::optional<GearItem> entry = GearItem::Read(kind, list[run].get(), run);
    // An entry that cannot be read, or a hero of another group, gets no thumbnail but still uses
    // up its step.
    const bool handled = entry && (kind != Kind::hero || entry->groupHero == groupHeroNow);
    GameObject* content = t.content->get();
    GameObject* temp = t.itemTemp->get();
    if (handled && content && temp) {
        GameObject* item = Instantiate(temp, content->transform(), false);
        item->SetActive(true);
        auto* click = item->GetComponent<ChangeImageClick>();
        // This code is how ResetButtonList later tells the thumbnails apart.
        if (click) click->codeObject = entry->code;

        // Heroes use their idle display model; gear is shown with the same template that the
        // preview hero wears.
        GameObject* modelTemplate = kind == Kind::hero ? entry->modelIdelShow : entry->templateObject;
        // One row per Kind value, in the order hero, skis, jetpack, boat. A new kind needs its own
        // row.
        static const Vector3 kAngles[] = {{5, 180, 0}, {55, -215, -10}, {40, 0, -60}, {55, -215, -10}};
        if (modelTemplate) {
            GameObject* model = Instantiate(modelTemplate, item->transform(), false);
            model->SetActive(true);
            Transform* m = model->transform();
            m->localPosition = *t.pointShowThum;
            m->localScale = *t.scaleShowThum;
            m->SetLocalEulerAngles(kAngles[static_cast<int>(kind)]);
            if (kind == Kind::skis || kind == Kind::boat) {
                auto* turn = model->AddComponent<RotateModels>();
                // The starting angle is read back from the transform, so the pose has to be set
                // before this line; otherwise the turning would begin from the template's own
                // angle.
                turn->originAngle = m->localEulerAngles();
                turn->axisRotate = AxisRotate::axisZ;
            }
        }
        Transform* it = item->transform();
        // The badge and the mark for gear not yet available are found by their position in the
        // item template, children 0 and 1. Reordering the template's children changes what is
        // updated here.
        if (it->childCount() > 0)
            if (auto* badge = it->GetChild(0)->gameObject()->GetComponent<Image>()) {
                badge->sprite = entry->iconSale;
                // Without a sale icon the image is made fully transparent, since an Image with no
                // sprite could still draw a plain block.
                badge->color = entry->iconSale ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
            }
        // The mark goes away for owned gear and also for the item being tried, even though that
        // one is not owned.
        if (it->childCount() > 1)
            SetShown(it->GetChild(1)->gameObject(), !t.Owned(entry->code) && *t.codeTrying != entry->code);
        if (click) {
            // Remembers where the focused thumbnail ended up, for the final scroll. For heroes
            // this is the place inside the group: if the group fills list entries 4, 5 and 6 and
            // entry 6 is focused, the index is 2.
            if (entry->code == *t.codeChoose) {
                click->OpenImageFront();
                *t.indexChoose = kind == Kind::hero ? countIndexInGroup : run;
            } else {
                click->CloseImageFront();
            }
        }
        // Raised only for thumbnails that were handled, and after the index above has been taken,
        // so the first one in the group is 0.
        if (kind == Kind::hero) ++countIndexInGroup;
    }
    // Must also run for skipped entries, or the load would stay on the same entry for good.
    ++run;
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) {
    ResetButtonList(Kind::hero, codeActive);
}
void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) {
    ResetButtonList(Kind::skis, codeActive);
}
void PageConstructHero::ResetButtonListJetpack(const std::string& codeActive) {
    ResetButtonList(Kind::jetpack, codeActive);
}
void PageConstructHero::ResetButtonListBoat(const std::string& codeActive) {
    ResetButtonList(Kind::boat, codeActive);
}

// Only closes the other thumbnails; it does not open the active one. Those still to be made during
// a load are covered by StepList, which compares them with the focused code as it makes them.
void PageConstructHero::ResetButtonList(Kind kind, const std::string& codeActive) {
    GameObject* content = TwinOf(kind).content->get();
    if (!content) return;
    for (Transform* child : content->transform()->children())
        if (auto* click = child->gameObject()->GetComponent<ChangeImageClick>();
            click && click->codeObject != codeActive)
            click->CloseImageFront();
}

// ---------------------------------------------------------------------------------------------
// Focusing an item

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    // During a turn groupHeroNow already names the new group while the list still shows the old
    // one. Accepting a click then would store a hero under the wrong group.
    if (isRotating) return;
    FocusItem(Kind::hero, codeHero);
}
void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    FocusItem(Kind::skis, codeSkis);
}
void PageConstructHero::ButtonJetpackClick(const std::string& codeJetpack) {
    FocusItem(Kind::jetpack, codeJetpack);
}
void PageConstructHero::ButtonBoatClick(const std::string& codeBoat) {
    FocusItem(Kind::boat, codeBoat);
}

// The focused code is written first because the preview, the detail panel and any thumbnails still
// loading all read it. Gear that is already owned is put to use at once; anything else is only
// shown.
void PageConstructHero::FocusItem(Kind kind, const std::string& code) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    Twin t = TwinOf(kind);
    *t.codeChoose = code;
    if (kind == Kind::hero)
        LoadHeroChoose();
    else
        LoadGearChoose(kind);
    ResetButtonList(kind, code);
    // A boat is chosen only by its buy button.
    if (kind != Kind::boat && t.Owned(code)) ChooseOwned(kind, code);
}

void PageConstructHero::ChooseOwned(Kind kind, const std::string& code) {
    Twin t = TwinOf(kind);
    // ShowDetail has already run with the old code in use and wrote the "unlocked" text, so the
    // label is corrected here.
    SetText(*t.textValue, MessageTexts::Of(AllLanguages::heroSelected()));
    // The batch lives until the function ends, so it spans the save of the code and that of the
    // group.
    SaveLoadData::Batch batch;
    *t.codeUse = code;
    t.saveUse();
    if (kind == Kind::hero) {
        Modules::groupId = groupHeroNow;
        Modules::SaveGroupId();
    }
    // Tells the main page to rebuild its hero. ButtonPlayClick, ButtonGoHomeClick and
    // MenuPages::ShowMainPage look at this flag when the player leaves.
    Modules::rebuildMenuHero = true;
}

// ---------------------------------------------------------------------------------------------
// Preview and detail panel

void PageConstructHero::LoadHeroChoose() {
    // The old copy goes before the lookup, so an unknown code leaves no preview at all rather than
    // the previous hero.
    DestroyNow(heroChooseShow);
    const std::optional<GearItem> hero = GearItem::Find(Kind::hero, codeHeroChoose);
    if (!hero) return;
    GameObject* root = Modules::containHeroConstruct.get();
    // The copy hangs under the page root, so it is hidden together with the page.
    GameObject* copy = Instantiate(hero->templateObject, root ? root->transform() : nullptr, false);
    copy->transform()->localPosition = pointShowHero;
    Modules::SetLayer(copy, "KLT-Hero", true);
    copy->transform()->localScale = scaleShowHero;
    copy->transform()->SetLocalEulerAngles({0, 180, 0});
    heroChooseShow = copy;

    // The carousel slot always shows the focused hero.
    if (GameObject* slot = containHeroShowNow.get(); slot && hero->modelIdelShow) {
        Transform* s = slot->transform();
        // The slot is refilled only when its model differs, judged by object name. This relies on
        // a copy keeping the name of its template; if it did not, the model would be rebuilt on
        // every focus.
        if (s->childCount() == 0 || s->GetChild(0)->gameObject()->name() != hero->modelIdelShow->name()) {
            DestroyChildren(slot);
            Instantiate(hero->modelIdelShow, s, false)->SetActive(true);
        }
    }
    // Groups count from 1 and the vector from 0, so group 3 is stored at index 2. The lower limit
    // keeps a group of 0 from turning into a huge unsigned index.
    const size_t index = static_cast<size_t>(std::max(groupHeroNow - 1, 0));
    if (oldCodeHeroChoose.size() <= index) oldCodeHeroChoose.resize(index + 1);
    // Each group remembers its last focused hero, and SetHeroAfterFinishRotate returns to it when
    // the carousel comes round again.
    oldCodeHeroChoose[index] = hero->code;

    // The copy wakes up once, then hides: on the hero tab the carousel shows the hero, and the
    // other tabs switch the copy on to wear their gear.
    copy->SetActive(true);
    if (auto* controller = copy->GetComponent<HeroController>()) {
        // The menu setup and the clip are started while the copy is active, before it is hidden
        // below.
        controller->SetupShowMenu(2);
        controller->CallAniMenu(controller->aniIdleMenu);
        controller->deactiveAfferInstan = true;
    }
    copy->SetActive(false);
    ShowDetail(Kind::hero);
}

void PageConstructHero::LoadSkisChoose() {
    LoadGearChoose(Kind::skis);
}
void PageConstructHero::LoadJetpackChoose() {
    LoadGearChoose(Kind::jetpack);
}
void PageConstructHero::LoadBoatChoose() {
    LoadGearChoose(Kind::boat);
}

// Puts the focused gear on the preview hero, poses him for it and starts the matching clip.
// Without a preview copy or its controller only the detail panel is updated; an unknown code
// changes nothing.
void PageConstructHero::LoadGearChoose(Kind kind) {
    Twin t = TwinOf(kind);
    const std::optional<GearItem> gear = GearItem::Find(kind, *t.codeChoose);
    if (!gear) return;
    GameObject* copy = heroChooseShow.get();
    auto* hero = copy ? copy->GetComponent<HeroController>() : nullptr;
    if (copy && hero) {
        // LoadHeroChoose leaves the copy hidden, so each gear tab has to switch it on.
        copy->SetActive(true);
        GameObject* root = Modules::containHeroConstruct.get();
        // The parent is set before the local position, scale and angles below, which are relative
        // to it.
        copy->transform()->SetParent(root ? root->transform() : nullptr, false);
        struct Pose {
            Vector3 point, scale, angles;
            const char* name;
            HeroController::Clip clip;
            bool hop;
        } pose;
        // Each case hands its template to the controller and fills in a pose; the shared steps
        // follow after the switch. The default case stands for the boat, so a hero must not be
        // sent here, and ShowTab and FocusItem keep to that.
        switch (kind) {
            case Kind::skis:
                hero->mySkis = gear->templateObject;
                // A hoverbike counts as skis but has its own position and scale and borrows the
                // cable jump clips. Update makes the same distinction when the hop is over.
                if (gear->isHoverbike)
                    pose = {pointShowHoverbike,
                            scaleShowHoverbike,
                            {0, 200, 0},
                            "Skis",
                            RandomClip(hero->aniJumpCable),
                            true};
                else
                    pose = {pointShowSkis, scaleShowSkis, {15, 180, 0}, "Skis", RandomClip(hero->aniJumpSkis),
                            true};
                break;
            case Kind::jetpack:
                hero->myJetpack = gear->templateObject;
                // A broom is a jetpack with a fixed position and its own clip. Neither jetpack
                // pose hops, as the hero is shown in flight.
                if (gear->isBroom)
                    pose = {{-0.5f, 0.5f, 0}, scaleShowJetpack,  {0, -150, 0},
                            "Rocket",         hero->aniRunBroom, false};
                else
                    pose = {pointShowJetpack, scaleShowJetpack,   {-45, 200, 0},
                            "Rocket",         hero->aniRunRocket, false};
                break;
            default:
                hero->myBoat = gear->templateObject;
                // Boats are attached under the name "Skis" as well, so boat and skis replace each
                // other in the same place.
                pose = {pointShowBoat, scaleShowBoat, {0, 200, 0}, "Skis", RandomClip(hero->aniJumpBoat),
                        true};
                break;
        }
        Transform* c = copy->transform();
        c->localPosition = pose.point;
        c->localScale = pose.scale;
        c->SetLocalEulerAngles(pose.angles);
        // Comes after the gear fields are set in the switch, so the controller already holds the
        // new template when it prepares the menu pose.
        hero->SetupShowMenu(2);
        hero->CallAniMenu(pose.clip);
        if (kind == Kind::skis && !gear->isHoverbike) Modules::PlayAudioClipFree(Modules::audioSkisJumpStart);
        // Both names are cleared whatever the new gear is. Going from the jetpack tab to the skis
        // tab, for instance, would otherwise leave the jetpack on the hero's back.
        Modules::RemoveModelUseItem(c, "Skis");
        Modules::RemoveModelUseItem(c, "Rocket");
        Modules::SetModelUseItem(c, hero->codeBody, gear->templateObject, pose.name);
        // Repeated here because the gear model has just been added and the earlier call could not
        // reach it.
        Modules::SetLayer(copy, "KLT-Hero", true);
        for (const auto& hide : hero->listObjectHide) SetShown(hide.get(), false);
        // Starts the hop from the height just set. Update adds the curve to originPointJump, so
        // reading it before the pose was applied would hop from the previous gear's height.
        if (pose.hop) {
            timeRunJump = 0;
            mesFakeJump = true;
            originPointJump = c->localPosition.y;
        } else {
            mesFakeJump = false;
            // Starting at the limit makes the time test in Update fail at once, so an unfinished
            // hop from another tab does not go on with the jetpack.
            timeRunJump = static_cast<float>(curveJump.length());
        }
    }
    ShowDetail(kind);
}

// Fills the sale badge, note, price or state text and trial button for the focused item. It writes
// the price first and replaces it if the item turns out to be owned or in use, so the order of the
// steps matters.
void PageConstructHero::ShowDetail(Kind kind) {
    Twin t = TwinOf(kind);
    const std::string& code = *t.codeChoose;
    const std::optional<GearItem> item = GearItem::Find(kind, code);
    if (!item) return;
    if (Image* sale = t.iconSale->get()) {
        sale->sprite = item->iconSale;
        sale->color = item->iconSale ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    }
    const auto& notes = t.notes();
    // A note index below 0 or past the end of the language list gives an empty note instead of
    // reading outside the list.
    std::string note = item->note >= 0 && item->note < static_cast<int>(notes.size())
                           ? MessageTexts::Of(notes[item->note])
                           : "";
    // The speed is stored as a share, so 0.15 is shown as "+15%" on a line of its own. Zero or
    // less adds nothing.
    if (item->speedPercent > 0)
        note += "\n" + MessageTexts::Of(AllLanguages::heroSpeedSkis()) + " +" +
                Decimal(item->speedPercent * 100) + "%";
    SetText(*t.textNote, note);

    SetText(*t.textValue, ShopRules::PriceText(static_cast<float>(item->Price())));
    // This tests the twin's pointer, which is null for the boat; the boat's price text therefore
    // stays where the scene put it.
    if (t.buyIcon) {
        SetShown(t.buyIcon->get(), true);
        PlaceValue(*t.textValue, 15);
    }
    const bool tried = *t.codeTrying == code;
    const bool owned = t.Owned(code);
    // An item in use reads "selected", one that is only owned reads "unlocked", and any other
    // keeps its price. The item being tried keeps its price as well, even if it is the code in
    // use, so it can still be bought.
    if (!tried && (*t.codeUse == code || owned)) {
        SetText(*t.textValue, MessageTexts::Of(*t.codeUse == code ? AllLanguages::heroSelected()
                                                                  : AllLanguages::heroUnlocked()));
        if (t.buyIcon) {
            SetShown(t.buyIcon->get(), false);
            PlaceValue(*t.textValue, 0);
        }
    }
    // Remembers the final text of the label, so it must stay after the last change to it above.
    if (Label* value = t.textValue->get()) *t.valueOriginButBuy = value->text;
    // A trial is offered only for gear in the trial list that is neither owned nor already being
    // tried.
    SetShown(t.butTrial->get(), !owned && t.InTrialList(code) && !tried);
}

// ---------------------------------------------------------------------------------------------
// The hop and the back key

void PageConstructHero::Update() {
    GameObject* boards = panelBuySkis.get();
    GameObject* boats = panelBuyBoat.get();
    // The hop belongs to the skis and boat tabs; on the others neither the height nor the clip is
    // touched here.
    const bool hopTab = (boards && boards->activeInHierarchy()) || (boats && boats->activeInHierarchy());
    if (hopTab) {
        GameObject* copy = heroChooseShow.get();
        if (copy && timeRunJump < static_cast<float>(curveJump.length())) {
            Vector3 p = copy->transform()->localPosition;
            // The height is worked out from the stored start each frame instead of being added up,
            // so uneven frame times cause no drift.
            p.y = originPointJump + curveJump.Evaluate(timeRunJump);
            copy->transform()->localPosition = p;
            timeRunJump += Time::deltaTime();
        }
        // Once the jump clip has ended, the hero changes to the running clip for his gear.
        // Clearing the flag makes this happen once per hop; otherwise the clip would be started
        // again and again.
        if (copy && mesFakeJump && !Modules::IsHeroAniPlaying)
            if (auto* hero = copy->GetComponent<HeroController>()) {
                mesFakeJump = false;
                bool bike = false;
                if (tabNow_ == Kind::skis)
                    if (auto gear = GearItem::Find(Kind::skis, codeSkisChoose)) bike = gear->isHoverbike;
                hero->CallAniMenu(tabNow_ == Kind::skis ? (bike ? hero->aniRunCable : hero->aniRunSkis)
                                                        : hero->aniRunBoat);
            }
    }
    // Outside the hop test, so the back key works on every tab.
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

// ---------------------------------------------------------------------------------------------
// Hero groups and the carousel

namespace {

bool GroupExists(int group) {
    for (const GearItem& hero : GearItem::All(Kind::hero))
        if (hero.groupHero == group) return true;
    return false;
}

std::optional<GearItem> FirstOfGroup(int group) {
    for (const GearItem& hero : GearItem::All(Kind::hero))
        if (hero.groupHero == group) return hero;
    return std::nullopt;
}

// Groups count from 1 and children from 0: group 3 is child 2. A group outside the carousel, or a
// missing carousel, gives null, which callers have to expect.
GameObject* Slot(const PageConstructHero::ObjectRef& carousel, int group) {
    GameObject* c = carousel.get();
    if (!c || group < 1 || group > c->transform()->childCount()) return nullptr;
    return c->transform()->GetChild(group - 1)->gameObject();
}

}  // namespace

void PageConstructHero::CreateGroupHeros() {
    if (Animator* rotate = aniRotate.get()) rotate->Play("Idle" + std::to_string(groupHeroNow), 0, 0.0f);
    containHeroShowNow = Slot(containRotate, groupHeroNow);
    // Taken before the loop, because the loop itself fills the vector. LoadHeroChoose also grows
    // it, so the first opening has to call this earlier, as CallStart does.
    const bool first = oldCodeHeroChoose.empty();
    int k = 1;
    for (const GearItem& hero : GearItem::All(Kind::hero)) {
        // Takes the first hero of each group in one pass, waiting for group 1, then 2 and so on.
        // With groups 1, 1, 2, 3 it picks entries 0, 2 and 3. Groups therefore have to appear in
        // the list in rising order without a gap.
        if (hero.groupHero != k) continue;
        if (first) oldCodeHeroChoose.push_back(hero.code);
        // Only empty slots are filled, so on a later opening the carousel keeps the heroes the
        // player last looked at.
        if (GameObject* slot = Slot(containRotate, k);
            slot && slot->transform()->childCount() == 0 && hero.modelIdelShow)
            Instantiate(hero.modelIdelShow, slot->transform(), false)->SetActive(true);
        ++k;
    }
}

// Moves to the next group and starts the turn, but leaves the focused hero and the thumbnails
// alone until SetHeroAfterFinishRotate. After the last group it goes back to 1: with three groups,
// 3 becomes 4, which does not exist.
void PageConstructHero::ButRotateHero() {
    ++groupHeroNow;
    if (!GroupExists(groupHeroNow)) groupHeroNow = 1;
    if (Animator* rotate = aniRotate.get()) rotate->Play("Left" + std::to_string(groupHeroNow), 0, 0.0f);
    containHeroShowNow = Slot(containRotate, groupHeroNow);
    isRotating = true;
}

void PageConstructHero::SetHeroAfterFinishRotate() {
    // Must be cleared first, since ButtonHeroClick does nothing while it is set.
    isRotating = false;
    const size_t index = static_cast<size_t>(std::max(groupHeroNow - 1, 0));
    // A copy, not a reference: focusing the hero writes to oldCodeHeroChoose and may resize it,
    // which would leave a reference dangling.
    const std::string code = index < oldCodeHeroChoose.size() ? oldCodeHeroChoose[index] : std::string();
    ButtonHeroClick(code);
    LoadListHero();
    if (TwinOf(Kind::hero).Owned(code)) ChooseOwned(Kind::hero, code);
    ShowNextHero();
}

// The jump without a turning animation. Unlike the rotation it focuses the first hero of the new
// group, not the one last looked at there.
void PageConstructHero::ButNextHeroClick() {
    ++groupHeroNow;
    if (!GroupExists(groupHeroNow)) groupHeroNow = 1;
    containHeroShowNow = Slot(containRotate, groupHeroNow);
    if (Animator* rotate = aniRotate.get()) rotate->Play("Idle" + std::to_string(groupHeroNow), 0, 0.0f);
    const std::optional<GearItem> first = FirstOfGroup(groupHeroNow);
    ButtonHeroClick(first ? first->code : std::string());
    // The list shows a single group, so it has to be rebuilt whenever the group changes.
    LoadListHero();
    ShowNextHero();
}

void PageConstructHero::ShowNextHero() {
    // Removed before the lookup, so the early return below leaves the holder empty instead of
    // showing an outdated hero.
    DestroyNow(heroGroupNext);
    std::optional<GearItem> next = FirstOfGroup(groupHeroNow + 1);
    // After the last group the preview wraps to group 1. With a single group it shows that group's
    // own first hero.
    if (!next) next = FirstOfGroup(1);
    GameObject* holder = containNextHero.get();
    if (!next || !next->modelIdelShow || !holder) return;
    GameObject* model = Instantiate(next->modelIdelShow, holder->transform(), false);
    model->SetActive(true);
    heroGroupNext = model;
}

// ---------------------------------------------------------------------------------------------
// Leaving and music

void PageConstructHero::Leave() {
    // The run reads these: a page that showed a boat or a jetpack must not ride it into the run.
    Modules::useRocket = false;
    Modules::useBoat = false;
    SetShown(Modules::containHeroConstruct.get(), false);
}

void PageConstructHero::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Set before the main page is called below, so the page finds it already in place.
    Modules::autoTapPlay = true;
    SetShown(Modules::containMainGame.get(), true);
    Leave();
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        // After a gear change the main page is reset to show the new hero; otherwise only its tap
        // check runs.
        if (Modules::rebuildMenuHero)
            page->ResetGame();
        else
            page->CheckTapNow();
    }
}

// Also reached through the back key. When no new gear was chosen the main page is shown again
// without a reset.
void PageConstructHero::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    SetShown(Modules::containMainGame.get(), true);
    Leave();
    if (Modules::rebuildMenuHero)
        if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

void PageConstructHero::ButtonRankClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    GameObject* root = Modules::containHeroConstruct.get();
    Leave();
    // The results page, or the main page (rebuilt when the gear changed) while it is not there.
    MenuPages::OpenRoot(Modules::containAchievement.get(), root);
}

void PageConstructHero::PlayBackgroundAudio() {
    // The loop is started for this page's object, and StopAudioHero passes the same object to end
    // it, so the two have to stay matched.
    Modules::PlayAudioClipLoop(Modules::audioBGMenu, gameObject(), true, true);
}

void PageConstructHero::StopAudioHero() {
    Modules::StopAudioClipLoop(gameObject());
}
