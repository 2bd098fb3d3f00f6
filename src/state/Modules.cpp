// The state holder's own steps: back to initial values, the server addresses, the run's reset
// and revive values, the stored resume point of the track, the free unlock and the state dump.
#include "state/Modules.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/gear/GearRecord.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"
#include "state/TrackProgressSource.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Expands the field list once more with every row turned into an assignment, so public and private
// fields alike take back the initial value written in their own row. An address row is joined to
// serverPageLink as it stands when that row is reached.
void Modules::RestoreDefaults() {
#define ER_FIELD(type, name, ...) name = type{__VA_ARGS__};
#define ER_PRIVATE_FIELD(type, name, ...) name = type{__VA_ARGS__};
#define ER_LINK(name, path) name = serverPageLink + path;
#include "state/ModulesFields.inc"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK
    // These two names are references to variables kept by the texts, not rows of the field list,
    // so the expansion above does not reach them and they are reset by hand.
    indexLanguage = 0;
    coinBonusInvite = 300;
}

// The addresses are plain strings joined once, so a new base alone would leave them pointing at
// the old server. Only the address rows expand to code here and every other field keeps its value.
// Base and path are joined as they are: no slash is added or removed between them.
void Modules::SetServerPageLink(std::string base) {
    serverPageLink = std::move(base);
#define ER_FIELD(type, name, ...)
#define ER_PRIVATE_FIELD(type, name, ...)
#define ER_LINK(name, path) name = serverPageLink + path;
#include "state/ModulesFields.inc"
#include "texts/CurrentLanguage.h"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK
}

namespace {

// A reference that holds no object is passed over, so a reset can run before all panels exist.
void Hide(const Modules::ObjectRef& ref) {
    if (GameObject* go = ref.get()) go->SetActive(false);
}

// Shared by the reset and the revive. Besides ending the effects, clearing useBoat lifts the limit
// that DistanceEnemy puts on writes below 2.
void ClearPowerUpFlags() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useJetBall = false;
    Modules::useBonus = Modules::useTemple = Modules::useDouble = Modules::useBoat = false;
}

// Empties a container but keeps the container itself, which is filled again later.
void DestroyChildren(const Modules::ObjectRef& ref) {
    GameObject* go = ref.get();
    if (!go) return;
    for (Transform* child : go->transform()->children()) Destroy(child->gameObject());
}

// The first-run guide starts again from its first step.
void ResetGuide() {
    // The panel's parts are looked up by name and each one is optional: a part that is not found
    // is skipped and the rest are still reset.
    GameObject* panel = Modules::panelGameGuide.get();
    if (!panel) return;
    for (Transform* child : panel->transform()->children()) child->gameObject()->SetActive(true);
    if (GameObject* text = Modules::GetChildGameObject(panel, "TextGuide"))
        if (auto* label = text->GetComponent<Label>()) {
            // Without an entry for the current language the label keeps the text it had.
            const auto& texts = AllLanguages::playSwipeLeft();
            if (const std::string* entry = CurrentLanguage::Entry(texts)) label->text = *entry;
        }
    if (GameObject* arrow = Modules::GetChildGameObject(panel, "ArrowGuide"))
        arrow->transform()->localRotation = Quaternion::identity();
    // Only the image component is switched off. The icon's object stays active if the loop above
    // switched it on, so showing the icon again means enabling the image.
    if (GameObject* icon = Modules::GetChildGameObject(panel, "IconItemBuy"))
        if (auto* image = icon->GetComponent<Image>()) image->SetEnabled(false);
}

bool Contains(const Modules::TextList& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Folds a missing object and an object without a gear record into one null, so the unlock steps
// need a single test.
GearRecord* RecordOf(const Modules::ObjectRef& ref) {
    GameObject* go = ref.get();
    return go ? go->GetComponent<GearRecord>() : nullptr;
}

}  // namespace

// Puts the values of a run back for the menu. It calls no saver, and the stocks, the unlocked gear
// and the resume point of the track keep their values.
void Modules::ResetGame() {
    startBonusRoad = false;
    rebuildMenuHero = false;
    statusGame = StatusGame::menu;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    speedAddMoreUse = 1;
    speedGame = 0.65f;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;
    timePlayer = 0;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    xPointSecretBox = 0;
    countScoreUse = 1;
    // The boat flag goes first: while it is set the chaser could not be brought near.
    ClearPowerUpFlags();
    // The run's speed cap is taken again from maxSpeedOrigin, so a change made to it during a run
    // does not carry over.
    maxSpeedGame = maxSpeedOrigin;
    allowUseHoverbike = true;
    distanceEnemy = 1;

    runGameOverEffect = getPointFirst = false;
    oldTime = 0;
    pitchCoin = 0.95f;
    // Boxes are stored and paid once each: one left unopened (a kill on the box page) waits for
    // the pages after the next run instead of being dropped here.
    timeSaveMe = 0;
    effectBonusCard = false;
    showScorePlay = false;

    // The board's and the jetpack's speed shares end with the run that used them.
    speedPercentSkis = speedPercentJetpack = 0;
    rebornVideoPending = false;
    gameOverDone = false;
    // The day's mission and challenge counters of a run reset here once they are built.

    Hide(panelCrackGlass);
    Hide(panelHighScoreNow);
    Hide(panelBonus);
    Hide(panelBGEffectBonus);
    Hide(panelTextEffectBonus);
    Hide(panelTextEffectWinLose);
    Hide(parentResultOnline);
    // Only the exact text "YES" rewinds the guide. With any other value the step and the panel
    // stay as they are.
    if (gameGuide == "YES") {
        stepGuide = 0;
        ResetGuide();
    }
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    // The multiplier was set to 1 above, so the label reads "x1". Run before that assignment, this
    // line would show the last run's multiplier.
    if (textXPointPlay) textXPointPlay->text = "x" + std::to_string(xPointPlayer);
    // The handler is found by its name at run time, so renaming it needs the same change in this
    // text; the compiler does not check it.
    if (GameObject* pool = poolOthers.get()) pool->SendMessage("ResetAllItems");

    mesBonusTextAwesome = mesBonusTextPerfect = false;
    scoreBonusRoadRun = 0;
    runTimeShowAdsSaveMe = 0;
    mesNormalTextGood = mesNormalTextAwesome = mesNormalTextPerfect = mesNormalTextExellent = false;

    Hide(panelChangeSky);
    // Only the alpha goes to zero and the colour channels are kept. The field and the material
    // hold separate colours, so the material is written as well.
    colorBGChangeMap.a = 0;
    if (matBGChangeMap) matBGChangeMap->color = colorBGChangeMap;

    useSkisAfterBuy = reloadItemBuy = false;
    playDogecoinMode = false;
    nextPageScratchCard = "";
    nextPageOpenBox = "";
    useTakeBag = lockControll = false;
    // The run-only task counters reset here once the task table has them.
    StopAudioClipLoop(containMainGame.get());
}

// Continues the same run: coins, score, time and speedGame are left alone, while power-ups and the
// secret box values are cleared as in ResetGame.
void Modules::RebornGame() {
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    speedAddMoreUse = 1;
    statusGame = StatusGame::play;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;
    xPointSecretBox = 0;
    ClearPowerUpFlags();
    speedPercentSkis = speedPercentJetpack = 0;
    // One step farther than the 1 of a fresh run. DistanceEnemy refuses only values below 2, so
    // this write would be accepted even with the boat flag set.
    distanceEnemy = 2;
    // Counts the revives of one run: ResetGame sets it to 0, so the first revive leaves 1 and the
    // second 2.
    timeSaveMe += 1;
    rebornVideoPending = false;
    Hide(panelCrackGlass);
    runGameOverEffect = getPointFirst = false;
}

// The track's answer is checked before any field is written, so a missing camera, a missing track
// or an unusable piece index leaves the earlier resume point whole.
void Modules::UpdateIndexRunTerrain() {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    TrackProgressSource* track = camera ? camera->GetComponent<TrackProgressSource>() : nullptr;
    if (!track) return;
    TrackProgress p = track->GetTrackProgress();
    // This test has to come before the rounding: NaN has no integer value, and comparing it with 0
    // would not catch it.
    if (std::isnan(p.pieceIndex)) return;
    int piece = StoredText::RoundToInt(p.pieceIndex);
    if (piece < 0) return;  // nothing to resume from
    indexTypeTerrain = StoredText::RoundToInt(p.typeIndex);
    indexRunTerrain = piece;
    pointRunTerrain = p.runPoint;
    pointHeroTerrain = p.heroPoint;
    listCodeTerrain = p.codes;
    // The five values describe one resume point: they become lasting together.
    SaveLoadData::Batch batch;
    // The batch object above lives until the function returns, so all five savers must stay below
    // it and in this scope.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

// Applies the same conditions as UnlockHero but changes nothing. Keep the two in step, since
// CanUnlockNewStuff decides by this one and then calls the other.
bool Modules::CanUnlockHero(int group) {
    for (const auto& t : listHeroUse)
        if (GearRecord* r = RecordOf(t);
            r && r->GearGroup() == group && !Contains(listHeroUnlock, r->GearCode()))
            return true;
    return false;
}

// Takes the first locked hero of the group in the order of listHeroUse, makes it the chosen one
// and stores both the list and the choice.
bool Modules::UnlockHero(int group) {
    for (const auto& t : listHeroUse) {
        GearRecord* r = RecordOf(t);
        if (!r || r->GearGroup() != group || Contains(listHeroUnlock, r->GearCode())) continue;
        codeHeroUse = r->GearCode();
        listHeroUnlock.push_back(codeHeroUse);
        SaveListHeroUnlock();
        SaveBodyHero();
        // The group follows the new hero, so the next free unlock looks in that group first.
        if (group != groupId) {
            groupId = group;
            SaveGroupId();
        }
        return true;
    }
    return false;
}

// The board in use is left out even if the unlocked list does not name it. UnlockHoverBoard tests
// the same conditions.
bool Modules::CanUnlockHoverBoard() {
    for (const auto& t : listSkisUse)
        if (GearRecord* r = RecordOf(t);
            r && r->GearCode() != codeSkisUse && !Contains(listSkisUnlock, r->GearCode()))
            return true;
    return false;
}

// Unlocks the first board that is neither in use nor unlocked, and puts it to use. With boards a,
// b, c, a in use and b unlocked, the loop skips a and b and takes c.
bool Modules::UnlockHoverBoard() {
    for (const auto& t : listSkisUse) {
        GearRecord* r = RecordOf(t);
        if (!r || r->GearCode() == codeSkisUse || Contains(listSkisUnlock, r->GearCode())) continue;
        codeSkisUse = r->GearCode();
        listSkisUnlock.push_back(codeSkisUse);
        SaveSkisHero();
        SaveListSkisUnlock();
        return true;
    }
    return false;
}

// Each call counts as one finished run and only every third one goes on to unlock something. The
// stored counter runs 1, 2, and the third call finds 3 and sets it back to 0.
int Modules::CanUnlockNewStuff() {
    // Once this flag reads 1, runs are no longer counted and the gear lists are not looked at
    // again.
    if (Settings::GetInt("AllStuffUnlocked", 0) == 1) return 0;
    int counter = Settings::GetInt("UnlockCounter", 0) + 1;
    if (counter < 3) {
        Settings::SetInt("UnlockCounter", counter);
        SaveLoadData::Flush();
        return 0;
    }
    Settings::SetInt("UnlockCounter", 0);
    SaveLoadData::Flush();
    // Switches the turn between boards (0) and heroes (1). With nothing stored, the first unlock
    // gets 1 and tries a hero, the next gets 2, wraps to 0 and tries a board.
    int unlocker = Settings::GetInt("Unlocker", 0) + 1;
    if (unlocker >= 2) unlocker = 0;
    Settings::SetInt("Unlocker", unlocker);
    SaveLoadData::Flush();

    const int own = groupId;
    // The other group is 2 for group 1, and 1 for every other value.
    const int other = own == 1 ? 2 : 1;
    if (unlocker == 0 && CanUnlockHoverBoard()) return UnlockHoverBoard() ? 2 : 0;
    // The player's own group is tried first. The short circuit stops at the first success, so one
    // call never gives two heroes.
    if (unlocker == 1 && (CanUnlockHero(own) || CanUnlockHero(other)))
        return UnlockHero(own) || UnlockHero(other) ? 1 : 0;
    // Reached when the kind whose turn it was has nothing left, so the other kind is given
    // instead.
    if (UnlockHero(own) || UnlockHero(other)) return 1;
    if (UnlockHoverBoard()) return 2;
    // Both kinds came up empty, which is what sets the flag tested at the top.
    Settings::SetInt("AllStuffUnlocked", 1);
    SaveLoadData::Flush();
    return 0;
}

// The lambda captures nothing and reads the shared fields when it is called, so the output shows
// the state at the time of the dump, not at registration.
void Modules::RegisterStateDump() {
    StateDump::Register("modules", [](nlohmann::json& j) {
        j["statusGame"] = static_cast<int>(statusGame);
        j["statusGameName"] = StatusGameName(statusGame);
        j["totals"] = {{"coin", totalCoin},
                       {"key", totalKey},
                       {"score", totalScore},
                       {"skis", totalSkis},
                       {"scoreBooster", totalScoreBooster},
                       {"headStart", totalHeadStart},
                       {"wheelSpin", totalWheelSpin},
                       {"mysteryBox", totalMysteryBox},
                       {"scratchCard", totalScratchCard},
                       {"scoreWeek", totalScoreWeek},
                       {"scoreDoge", totalScoreDoge}};
        j["gear"] = {{"codeHeroUse", codeHeroUse},
                     {"codeSkisUse", codeSkisUse},
                     {"codeJetpackUse", codeJetpackUse},
                     {"codeBoatUse", codeBoatUse},
                     {"codeHeroTrying", codeHeroTrying},
                     {"codeSkisTrying", codeSkisTrying},
                     {"codeJetpackTrying", codeJetpackTrying},
                     {"codeBoatTrying", codeBoatTrying},
                     {"listHeroUnlock", listHeroUnlock},
                     {"listSkisUnlock", listSkisUnlock},
                     {"listJetpackUnlock", listJetpackUnlock},
                     {"listBoatUnlock", listBoatUnlock},
                     {"listHeroTrial", listHeroTrial},
                     {"listSkisTrial", listSkisTrial},
                     {"listJetpackTrial", listJetpackTrial},
                     {"listBoatTrial", listBoatTrial},
                     {"groupId", groupId}};
        j["levels"] = {{"power", levelUpgradePower},     {"magnet", levelUpgradeMagnet},
                       {"rocket", levelUpgradeRocket},   {"xPoint", levelUpgradeXPoint},
                       {"cable", levelUpgradeCable},     {"skis", levelUpgradeSkis},
                       {"jetBall", levelUpgradeJetBall}, {"double", levelUpgradeDouble}};
        j["settings"] = {{"indexLanguage", indexLanguage},
                         {"autoCheckLang", autoCheckLang},
                         {"volumeBackground", volumeBackground},
                         {"volumeAction", volumeAction},
                         {"reducedEffect", reducedEffect},
                         {"skyEffect", skyEffect},
                         {"valueSensitivity", valueSensitivity},
                         {"countryEnemy", countryEnemy},
                         {"curvedWorld", curvedWorld},
                         {"clickRate", clickRate},
                         {"gameGuide", gameGuide},
                         {"showDownBoat", showDownBoat},
                         {"totalUseGame", totalUseGame}};
        // distanceEnemy is a property object, not a number; the cast goes through its conversion
        // and writes the private step as a plain integer.
        j["run"] = {{"coinPlayer", coinPlayer},
                    {"scorePlayer", scorePlayer},
                    {"xPointPlayer", xPointPlayer},
                    {"timePlayer", timePlayer},
                    {"timeSaveMe", timeSaveMe},
                    {"countScoreUse", countScoreUse},
                    {"speedGame", speedGame},
                    {"speedGameNow", speedGameNow},
                    {"maxSpeedGame", maxSpeedGame},
                    {"distanceEnemy", static_cast<int>(distanceEnemy)},
                    {"useSkis", useSkis},
                    {"useBoat", useBoat},
                    {"useRocket", useRocket},
                    {"useMagnet", useMagnet},
                    {"indexTypeTerrain", indexTypeTerrain},
                    {"indexRunTerrain", indexRunTerrain},
                    {"pointRunTerrain", pointRunTerrain},
                    {"pointHeroTerrain", pointHeroTerrain},
                    {"newMissions", newMissions},
                    {"newChallenge", newChallenge}};
    });
}
