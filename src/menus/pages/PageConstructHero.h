// PageConstructHero: the gear page. Four tabs (heroes, boards, jetpacks, boats) each show the
// focused item turning in a preview and a strip of thumbnails; the detail panel names the item
// in the player's language and shows its price or its state (owned, chosen, on trial) with a
// buy and a trial button. Heroes come in groups shown on a carousel. Choosing, buying or
// trying gear marks the main page's hero to be rebuilt when the player leaves (Play, Home or
// the back key, Rank).
//
// Index of the files of this class:
//   PageConstructHero.cpp      opening, tabs, thumbnails, focusing, preview and detail panel,
//                              hero groups and carousel, leaving, texts, the hop
//   PageConstructHeroBuy.cpp   buying with coins, the one-run trial, failure texts
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/pages/GearItem.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace engine

class PageConstructHero : public engine::Behaviour<PageConstructHero> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;
    using Vector3 = engine::Vector3;
    using Color = engine::Color;

    // The four kinds of gear, in tab order.
    using Kind = GearItem::Kind;

    TextRef textKey, textCoin, textHighScore;
    TextRef buttonHeroText, buttonHoverText, buttonJetpackText;
    ObjectRef backgroundContent;
    ObjectRef panelBuyHero, panelBuySkis, panelBuyJetpack, panelBuyBoat;
    ObjectRef panelBuyHeroList, panelBuySkisList, panelBuyJetpackList, panelBuyBoatList;
    TextRef textValueHero, textValueSkis, textValueJetpack, textValueBoat;
    TextRef textNoteHero, textNoteSkis, textNoteJetpack, textNoteBoat;
    ObjectRef contentHero, contentSkis, contentJetpack, contentBoat;
    ObjectRef itemTempHero, itemTempSkis, itemTempJetpack, itemTempBoat;
    Vector3 pointShowHero, pointShowSkis, pointShowHoverbike, pointShowJetpack, pointShowBoat;
    Vector3 pointShowThumHero, pointShowThumSkis, pointShowThumJetpack, pointShowThumBoat;
    Vector3 scaleShowHero, scaleShowSkis, scaleShowHoverbike, scaleShowBoat, scaleShowJetpack;
    Vector3 scaleShowThumHero, scaleShowThumSkis, scaleShowThumJetpack, scaleShowThumBoat;
    Vector3 pointShowEffectHero, scaleShowEffectHero, pointShowEffectSkis, scaleShowEffectSkis,
        pointShowEffectJetpack, scaleShowEffectJetpack, pointShowEffectBoat, scaleShowEffectBoat;
    Vector3 pointShowThumEffect, scaleShowThumEffect;
    Color colorError{1, 0, 0, 1};
    ImageRef iconHeroSale, iconSkisSale, iconJetpackSale, iconBoatSale;
    Color colorOriginButBuyHero = Color::white(), colorOriginButBuySkis = Color::white(),
          colorOriginButBuyJetpack = Color::white(), colorOriginButBuyBoat = Color::white();
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000",
                valueOriginButBuyJetpack = "10000", valueOriginButBuyBoat = "10000";
    engine::AnimationCurve curveJump;
    bool mesFakeJump = false;
    float originPointJump = 0;
    float timeRunJump = 0;
    ObjectRef butTrialHero, butTrialSkis, butTrialJetpack, butTrialBoat;
    ObjectRef containNextHero;
    ObjectRef containRotate;
    engine::Ref<engine::Animator> aniRotate;
    ObjectRef buySkisIcon, buyHeroIcon, buyJetpackIcon;
    int groupHeroNow = 1;
    ObjectRef containHeroShowNow;
    std::vector<std::string> oldCodeHeroChoose;
    engine::SpritePtr buttonActive, buttonIdle;
    ImageRef buttonHero, buttonHover, buttonJetPack;
    bool isRotating = false;
    ObjectRef heroChooseShow;
    ObjectRef heroGroupNext;
    std::string codeHeroChoose = "001", codeSkisChoose = "009", codeJetpackChoose = "001",
                codeBoatChoose = "001";
    int indexChooseHero = 0, indexChooseSkis = 0, indexChooseJetpack = 0, indexChooseBoat = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false, mesLoadListJetpack = false,
         mesLoadListBoat = false;
    int runLoadListHero = 0, runLoadListSkis = 0, runLoadListJetpack = 0, runLoadListBoat = 0;
    int countIndexInGroup = 0;
    bool showErrorHero = false, showErrorSkis = false, showErrorJetpack = false, showErrorBoat = false;
    TextRef textCharactersA, textCharactersB, textCharactersC, textCharactersD;
    TextRef textHoverboardA, textHoverboardB, textHoverboardC, textHoverboardD;
    TextRef textJetpackA, textJetpackB, textJetpackC, textJetpackD;
    TextRef textBoatA, textBoatB, textBoatC, textBoatD;
    TextRef textPlay;
    TextRef textTrialHero, textTrialSkis, textTrialJetpack, textTrialBoat;

    static void BindOperations(engine::Operations<PageConstructHero>& ops);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // ---- Opening, tabs and texts ----
    void CallStart();
    void ChangeAllLanguage();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonBuyJetpackClick(bool playAudio);
    void ButtonBuyBoatClick(bool playAudio);

    // ---- Focusing an item (thumbnails and the carousel) ----
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonJetpackClick(const std::string& codeJetpack);
    void ButtonBoatClick(const std::string& codeBoat);

    // ---- Hero groups and the carousel ----
    void ButRotateHero();
    void ButNextHeroClick();
    void SetHeroAfterFinishRotate();
    void CreateGroupHeros();
    void ShowNextHero();

    // ---- Leaving, music ----
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void PlayBackgroundAudio();
    void StopAudioHero();

    // ---- Thumbnail lists, preview and detail panel ----
    void LoadListHero();
    void LoadListSkis();
    void LoadListJetpack();
    void LoadListBoat();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void LoadJetpackChoose();
    void LoadBoatChoose();
    void ResetButtonListHero(const std::string& codeActive);
    void ResetButtonListSkis(const std::string& codeActive);
    void ResetButtonListJetpack(const std::string& codeActive);
    void ResetButtonListBoat(const std::string& codeActive);

    // ---- Buying and trying (PageConstructHeroBuy.cpp) ----
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ButtonCoinJetpackClick();
    void ButtonCoinBoatClick();
    void ButtonTrialHeroClick();
    void ButtonTrialSkisClick();
    void ButtonTrialJetpackClick();
    void ButtonTrialBoatClick();
    void ApllyTaskSpend(int cost);
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ShowMessageErrorJetpack(const std::string& textError);
    void ShowMessageErrorBoat(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void ResetValueOriginJetpack();
    void ResetValueOriginBoat();

    // The tab shown now.
    Kind tabNow() const { return tabNow_; }

    // One kind's twin fields of the page and of the state holder, so the steps that are the
    // same for every kind are written once.
    struct Twin;
    Twin TwinOf(Kind kind);

  private:
    void ShowTab(Kind kind, bool playAudio);
    void LoadList(Kind kind);
    void StepList(Kind kind);
    void LoadGearChoose(Kind kind);
    void ShowDetail(Kind kind);
    void ResetButtonList(Kind kind, const std::string& codeActive);
    void FocusItem(Kind kind, const std::string& code);
    // The choice of an owned item: "SELECTED", the in-use code stored, the rebuild mark.
    void ChooseOwned(Kind kind, const std::string& code);
    void Leave();
    void BuyPress(Kind kind);
    void TrialPress(Kind kind);
    void ShowMessageError(Kind kind, const std::string& textError);
    void ResetValueOrigin(Kind kind);
    void ThumbEffect(engine::GameObject* item);

    Kind tabNow_ = Kind::hero;
};
