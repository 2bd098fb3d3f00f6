// Modules: the one process-wide holder of the game's shared state. Every component reads and
// writes its fields directly; the savers keep the lasting ones in the settings store and
// LoadDataSave reads them back once at start. The fields and their initial values are listed
// in ModulesFields.inc. This header declares what the state floor defines; each higher floor
// reopens the namespace in a header of its own for the steps it defines (run/life/ModulesLife.h,
// run/items/ModulesItems.h, run/page/ModulesPage.h, services/ModulesRewards.h,
// tasks/ModulesMissions.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "state/ListSpriteFlags.h"
#include "state/SceneTypes.h"
#include "state/StatusGame.h"
#include "state/gear/IconHoverBuy.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

namespace Modules {
using TextList = std::vector<std::string>;
using FloatList = std::vector<float>;
using ObjectRef = engine::Ref<engine::GameObject>;
using ObjectList = std::vector<ObjectRef>;
using TextRef = engine::Ref<engine::Label>;
using ImageRef = engine::Ref<engine::Image>;
using SourceList = std::vector<engine::Ref<engine::AudioSource>>;
using ClipList = std::vector<engine::AudioClipPtr>;
using SpriteList = std::vector<engine::SpritePtr>;
using MaterialList = std::vector<engine::MaterialPtr>;
using IconList = std::vector<IconHoverBuy>;
using FlagList = std::vector<ListSpriteFlags>;
using MissionRows = std::vector<std::shared_ptr<ListMissionsClass>>;
using ChallengeRows = std::vector<std::shared_ptr<ListChallengeClass>>;
using BundlePtr = std::shared_ptr<engine::AssetBundle>;

// The game server's base address unless the command line names another (SetServerPageLink).
inline constexpr const char* kDefaultServerPageLink = "https://endless-runner.example.com";

#define ER_FIELD(type, name, ...) inline type name{__VA_ARGS__};
#define ER_PRIVATE_FIELD(type, name, ...)
#define ER_LINK(name, path) inline std::string name{serverPageLink + path};
#include "state/ModulesFields.inc"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK
// The holder's own fields: only the holder's functions touch them.
#define ER_FIELD(type, name, ...)
#define ER_PRIVATE_FIELD(type, name, ...) inline type name{__VA_ARGS__};
#define ER_LINK(name, path)
#include "state/ModulesFields.inc"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK
// The interface's language, kept by the texts (stored under "SaveSetLanguage").
inline int& indexLanguage = CurrentLanguage::index;
// The invitation bonus, kept by the texts that name it.
inline int& coinBonusInvite = AllLanguages::coinBonusInvite;

// The chaser's distance step as a property: reads the private step; a write below 2 is
// refused while a boat is used (a boat keeps the chaser far), anything else is stored.
class DistanceEnemy {
  public:
    operator int() const { return distanEnemy; }
    DistanceEnemy& operator=(int value) {
        if (!(useBoat && value < 2)) distanEnemy = value;
        return *this;
    }
    DistanceEnemy& operator+=(int d) { return *this = distanEnemy + d; }
    DistanceEnemy& operator-=(int d) { return *this = distanEnemy - d; }
    DistanceEnemy& operator++() { return *this += 1; }
    DistanceEnemy& operator--() { return *this -= 1; }
};
inline DistanceEnemy distanceEnemy;

// ---- Configuration and tests ----
// Sets the base address and rebuilds every script address from it.
void SetServerPageLink(std::string base);
// Puts every field back to its initial value, as at process start.
void RestoreDefaults();

// ---- Stored values (each writes one value with its tamper copy and flushes) ----
void SaveCoin();
void SaveKey();
void SaveSkis();
void SaveHeadStart();
void SaveScoreBooster();
void SaveSpinWheel();
void SaveMysteryBox();
void SaveScratchCard();
void SaveScore();
void SaveBodyHero();
void SaveSkisHero();
void SaveJetpackHero();
void SaveBoatHero();
void SaveLevelRocket();
void SaveLevelPower();
void SaveLevelMagnet();
void SaveLevelXPoint();
void SaveLevelCable();
void SaveLevelJetBall();
void SaveLevelSkis();
void SaveLevelDouble();
void SaveListHeroUnlock();
void SaveListSkisUnlock();
void SaveListJetpackUnlock();
void SaveListBoatUnlock();
void SaveListHeroTrial();
void SaveListSkisTrial();
void SaveListJetpackTrial();
void SaveListBoatTrial();
void SaveListIDLike();
void SaveGameGuide();
void SaveDataMissions();
void SaveDataChallenge();
void SaveDataMissionsOld();
void SaveDataChallengeOld();
void SaveIndexTypeTerrain();
void SaveIndexRunTerrain();
void SavePointRunTerrain();
void SavePointHeroTerrain();
void SaveCodeRunTerrain();
void SaveCheckLanguage();
void SaveBonusWinFirst();
void SaveRateGame();
void SaveGroupId();
// The language's short code and the settings box's values, lasting together in one flush.
void SaveSettingValue();

// A stored integer: digits with at most a leading sign, in the 32-bit range. Anything
// else (a mark, a space, too many digits) and the empty text give 0; readers that have a
// default of their own use StoredText::ReadInteger instead.
int IntParseFast(std::string_view value);

// The current local date and time as six plain integers under prefix + "Year" ... "Second".
void SaveNewDateTime(std::string_view firstSave);
// The same six integers for a given moment, flushed once.
void SaveDateTime(std::string_view firstSave, const engine::DateTime& when);
// Those six integers, each missing one taking the current value of its part.
engine::DateTime LoadOldDateTime(std::string_view firstSave);

// The one load of the saved state, at start.
void LoadDataSave();

// ---- Run steps ----
void ResetGame();
void RebornGame();
// Stores the track's resume point as the track controller on the main camera gives it.
void UpdateIndexRunTerrain();
// The free unlock at a run's end: 0 nothing, 1 a hero, 2 a hoverboard.
int CanUnlockNewStuff();
// The reward popup of a completed mission, challenge, bonus-road box or delivery: grants
// valueBonus of kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score
// boosters, 5 wheel spins, 6 scratch cards) and shows it on `panelBonus`; with grant false it
// only shows a reward that was paid before.
void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                            engine::Vector3 pointShow, bool bonusCard, bool grant = true);
// The run's mission and challenge panels: the mission's count, the challenge word's letters.
void UpdateValueMissions();
void UpdateValueChallenge();

// ---- Gear icons ----
// The icon of a board code (empty: the tried, else the chosen board) and of the jetpack worn.
engine::SpritePtr ChangeIconHoverboard(const std::string& code);
engine::SpritePtr ChangeIconJetpack(const std::string& code);

// Adds the holder's fields to the `--dump-state` output.
void RegisterStateDump();

// ---- Defined with the sound helpers ----
void PlayAudioClipFree(const engine::AudioClipPtr& clip, bool isCoins = false);
void PlayAudioClipLoop(const engine::AudioClipPtr& clip, engine::GameObject* target, bool isMusic,
                       bool playOnAwake);
void StopAudioClipLoop(engine::GameObject* target);

// ---- Object helpers (defined in ModulesObjects.cpp) ----
// Moves `parent` (and with includeChildren its whole subtree) to the named layer.
void SetLayer(engine::GameObject* parent, std::string_view layerName, bool includeChildren);
// Depth-first, pre-order search of obj's descendants (obj itself never matches).
engine::GameObject* GetChildGameObject(engine::GameObject* obj, std::string_view name);
// Switches every mesh renderer of the subtree, skipping the children named in nameStop.
void SetAllRenderer(engine::Transform* tran, const TextList& nameStop, bool status);
// Whether the share-reward hero is unlocked already.
bool CheckReceivedFB();
// Typed reads from a text-keyed map of loosely typed values; T is int, long long, float,
// double, bool or std::string. A missing, empty or unconvertible entry gives T{} and false.
struct DictionaryExtensions {
    using Dictionary = std::unordered_map<std::string, engine::Arg>;
    template <class T>
    static bool TryGetValue(const Dictionary* dict, const std::string& key, T& value);
};
// ---- End of the object helpers ----

// ---- The holder's own steps (called by the functions above only) ----
void LanguageStep();
void BuildChangeStep();
void DayRollover();
bool CanUnlockHero(int group);
bool UnlockHero(int group);
bool CanUnlockHoverBoard();
bool UnlockHoverBoard();
}  // namespace Modules
