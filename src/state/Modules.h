// Modules: the one process-wide holder of the game's shared state. Every component reads and
// writes its static fields directly; the savers keep the lasting ones in the settings store
// and LoadDataSave reads them back once at start. The fields and their initial values are
// listed in ModulesFields.inc.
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
#include "state/gear/IconHoverBuy.h"
#include "state/ListSpriteFlags.h"
#include "state/SceneTypes.h"
#include "state/StatusGame.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

enum class TypeItems : int;

// Static members only; no code makes an instance (it derives from the component base so the
// holder reads like the other components of the game).
class Modules : public engine::Behaviour<Modules> {
  public:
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
    static constexpr const char* kDefaultServerPageLink = "https://endless-runner.example.com";

#define ER_FIELD(type, name, ...) static inline type name{__VA_ARGS__};
#define ER_PRIVATE_FIELD(type, name, ...)
#define ER_LINK(name, path) static inline std::string name{serverPageLink + path};
#include "state/ModulesFields.inc"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK
    // The interface's language, kept by the texts (stored under "SaveSetLanguage").
    static inline int& indexLanguage = CurrentLanguage::index;
    // The invitation bonus, kept by the texts that name it.
    static inline int& coinBonusInvite = AllLanguages::coinBonusInvite;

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
    static inline DistanceEnemy distanceEnemy;

    // ---- Configuration and tests ----
    // Sets the base address and rebuilds every script address from it.
    static void SetServerPageLink(std::string base);
    // Puts every field back to its initial value, as at process start.
    static void RestoreDefaults();

    // ---- Stored values (each writes one value with its tamper copy and flushes) ----
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveSpinWheel();
    static void SaveMysteryBox();
    static void SaveScratchCard();
    static void SaveScore();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveJetpackHero();
    static void SaveBoatHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelJetBall();
    static void SaveLevelSkis();
    static void SaveLevelDouble();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveListJetpackUnlock();
    static void SaveListBoatUnlock();
    static void SaveListHeroTrial();
    static void SaveListSkisTrial();
    static void SaveListJetpackTrial();
    static void SaveListBoatTrial();
    static void SaveListIDLike();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveCheckLanguage();
    static void SaveBonusWinFirst();
    static void SaveRateGame();
    static void SaveGroupId();
    // The language's short code and the settings box's values, lasting together in one flush.
    static void SaveSettingValue();

    // A stored integer: digits with at most a leading sign, in the 32-bit range. Anything
    // else (a mark, a space, too many digits) and the empty text give 0; readers that have a
    // default of their own use StoredText::ReadInteger instead.
    static int IntParseFast(std::string_view value);

    // The current local date and time as six plain integers under prefix + "Year" ... "Second".
    static void SaveNewDateTime(std::string_view firstSave);
    // The same six integers for a given moment, flushed once.
    static void SaveDateTime(std::string_view firstSave, const engine::DateTime& when);
    // Those six integers, each missing one taking the current value of its part.
    static engine::DateTime LoadOldDateTime(std::string_view firstSave);

    // The one load of the saved state, at start.
    static void LoadDataSave();

    // ---- Run steps ----
    static void ResetGame();
    static void RebornGame();
    // Stores the track's resume point as the track controller on the main camera gives it.
    static void UpdateIndexRunTerrain();
    // The free unlock at a run's end: 0 nothing, 1 a hero, 2 a hoverboard.
    static int CanUnlockNewStuff();
    // The run's end and its revive (defined with the run's life cycle).
    static void RebornNow();
    static void HandleGameOver();
    // A revive video that will not pay (failed to open, closed early, no longer loaded): the
    // revive box's decline runs as if the player had closed it.
    static void RebornVideoNotEarned();
    // The free key or hoverboards of the main page's free boxes, by itemBonusViewAds.
    static void RewardKeysSkis();
    // The next key revive's price: 2 to the power of this run's revives, held wide.
    static long long KeyPriceReborn();
    // Pays the price in keys and revives; false, changing nothing, when keys are short.
    static bool HandleReborn();
    // The player let the revive box go: the first decline ever pays its bonus, later ones end.
    static void RebornDeclined();
    static void ShowBonusFirst();
    // Each kind's gear on trial in this run goes back: a trial lasts one run.
    static void ResetTrialItems();
    // Hides objectHide and opens the next page after a run (or the menu when none is due).
    static void CheckNextPageGameOver(engine::GameObject* objectHide);
    static void ShowNewStuff();
    static void ShowNewHoverboard();
    // A scratch card won on the menu opens its page once the reward effect has played.
    static void ShowScratchCardPage();

    // The main page's swipe thresholds from the stored sensitivity (a higher setting gives
    // shorter swipes); called at the page's creation and by the settings box's slider.
    static void UpdateValueSensitivity();
    // The reward popup of a completed mission, challenge, bonus-road box or delivery: grants
    // valueBonus of kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score
    // boosters, 5 wheel spins, 6 scratch cards) and shows it on `panelBonus`.
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                       engine::Vector3 pointShow, bool bonusCard);
    // Parse the adopted mission and challenge records into the run's counters (the letters
    // collected and the items picked up start again); a record that does not validate is dropped.
    static void ResetMissions();
    static void ResetChallenge();
    // The letters the challenge catalogue can show on the track.
    static std::vector<std::string> ChallengeLetters();
    // The run's mission and challenge panels: the mission's count, the challenge word's letters.
    static void UpdateValueMissions();
    static void UpdateValueChallenge();

    // ---- Timed power-ups, gear models and icons (defined with the run's items) ----
    // Starts, or restarts with a new duration, the HUD slot of a timed power-up.
    static void SetPanelShowItem(TypeItems codeItem, const engine::SpritePtr& icon);
    // Shortest and longest seconds of a power-up at its upgrade level.
    static engine::Vector2 GetTimeItemUse(TypeItems codeItem);
    // Fixed physics steps in `seconds`: the smallest whole number not below seconds / step.
    static int SecondsToTimePerFrame(int seconds);
    // Attaches a copy of `itemAdd` to the hero's bone its placement for `codeBody` names; none
    // when the template has no placement for that body.
    static engine::GameObject* SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                               engine::GameObject* itemAdd, const std::string& nameItem);
    static void RemoveModelUseItem(engine::Transform* tran, std::string_view nameItem);
    static engine::GameObject* GetModelUseItem(engine::Transform* tran, std::string_view nameItem);
    static engine::GameObject* HideModelUseItem(engine::Transform* tran, std::string_view nameItem);
    // Whether a hoverbike may be used right now (tunnels and low ceilings forbid it).
    static void SetAllowHoverbike(bool value);
    // The icon of a board code (empty: the tried, else the chosen board) and of the jetpack worn.
    static engine::SpritePtr ChangeIconHoverboard(const std::string& code);
    static engine::SpritePtr ChangeIconJetpack(const std::string& code);

    // Adds the holder's fields to the `--dump-state` output.
    static void RegisterStateDump();

    // ---- Defined with the sound helpers ----
    static void PlayAudioClipFree(const engine::AudioClipPtr& clip, bool isCoins = false);
    static void PlayAudioClipLoop(const engine::AudioClipPtr& clip, engine::GameObject* target, bool isMusic,
                                  bool playOnAwake);
    static void StopAudioClipLoop(engine::GameObject* target);

    // ---- Object helpers (defined in ModulesObjects.cpp) ----
    // Moves `parent` (and with includeChildren its whole subtree) to the named layer.
    static void SetLayer(engine::GameObject* parent, std::string_view layerName, bool includeChildren);
    // Depth-first, pre-order search of obj's descendants (obj itself never matches).
    static engine::GameObject* GetChildGameObject(engine::GameObject* obj, std::string_view name);
    // Switches every mesh renderer of the subtree, skipping the children named in nameStop.
    static void SetAllRenderer(engine::Transform* tran, const TextList& nameStop, bool status);
    // Whether the share-reward hero is unlocked already.
    static bool CheckReceivedFB();
    // Typed reads from a text-keyed map of loosely typed values; T is int, long long, float,
    // double, bool or std::string. A missing, empty or unconvertible entry gives T{} and false.
    struct DictionaryExtensions {
        using Dictionary = std::unordered_map<std::string, engine::Arg>;
        template <class T>
        static bool TryGetValue(const Dictionary* dict, const std::string& key, T& value);
    };
    // ---- End of the object helpers ----

  private:
#define ER_FIELD(type, name, ...)
#define ER_PRIVATE_FIELD(type, name, ...) static inline type name{__VA_ARGS__};
#define ER_LINK(name, path)
#include "state/ModulesFields.inc"
#undef ER_FIELD
#undef ER_PRIVATE_FIELD
#undef ER_LINK

    static void LanguageStep();
    static void BuildChangeStep();
    static void DayRollover();
    static bool CanUnlockHero(int group);
    static bool UnlockHero(int group);
    static bool CanUnlockHoverBoard();
    static bool UnlockHoverBoard();
};
