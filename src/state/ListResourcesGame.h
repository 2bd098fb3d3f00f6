// ListResourcesGame: the start-up registry of the scene's assets. Its first step publishes the
// flag icons and fonts to the text table and 108 icons, clips, meshes, materials, effect objects
// and the one-shot source pool to the state holder, sets the default avatar address, shows the
// wait label in the current language, asks for 60 frames a second and fetches the store link.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "state/Modules.h"

// Every field published to the state holder's static of the same name, in declaration order.
#define ER_LIST_RESOURCES_FIELDS(X)                 \
    X(Modules::SpriteList, listIconItem)            \
    X(Modules::SpriteList, listIconBonus)           \
    X(Modules::MissionRows, listMissions)           \
    X(Modules::ChallengeRows, listChallenge)        \
    X(engine::SpritePtr, iconHeadStart)             \
    X(engine::SpritePtr, iconScoreBooster)          \
    X(engine::SpritePtr, iconWorld)                 \
    X(engine::MeshPtr, mesCoinNormal)               \
    X(engine::MeshPtr, mesCoinDouble)               \
    X(engine::MaterialPtr, matCoinNormal)           \
    X(engine::MaterialPtr, matCoinDouble)           \
    X(Modules::SourceList, audioSource)             \
    X(engine::AudioClipPtr, audioBackgrond)         \
    X(engine::AudioClipPtr, audioRoadBonus)         \
    X(engine::AudioClipPtr, audioTempleRun)         \
    X(engine::AudioClipPtr, audioBGMenu)            \
    X(engine::AudioClipPtr, audioBGOpenBox)         \
    X(engine::AudioClipPtr, audioBGWheelSpin)       \
    X(engine::AudioClipPtr, audioButton)            \
    X(engine::AudioClipPtr, audioTapPlay)           \
    X(engine::AudioClipPtr, audioOpenBox)           \
    X(engine::AudioClipPtr, audioSwipeMove)         \
    X(engine::AudioClipPtr, audioSwipeUp)           \
    X(engine::AudioClipPtr, audioSwipeDown)         \
    X(engine::AudioClipPtr, audioUpSkis)            \
    X(engine::AudioClipPtr, audioBoatSwipeMove)     \
    X(engine::AudioClipPtr, audioBoatRun)           \
    X(engine::AudioClipPtr, audioCollider)          \
    X(engine::AudioClipPtr, audioColliderDie)       \
    X(engine::AudioClipPtr, audioShowMessage)       \
    X(engine::AudioClipPtr, audioRocket)            \
    X(engine::AudioClipPtr, audioCable)             \
    X(engine::AudioClipPtr, audioJetBall)           \
    X(engine::AudioClipPtr, audioTrapoline)         \
    X(engine::AudioClipPtr, audioBrokenGlass)       \
    X(engine::AudioClipPtr, audioParReborn)         \
    X(engine::AudioClipPtr, audioParColSkis)        \
    X(engine::AudioClipPtr, audioBonusText)         \
    X(engine::AudioClipPtr, audioEatBonusBox)       \
    X(engine::AudioClipPtr, audioTrapClose)         \
    X(engine::AudioClipPtr, audioSneakerLeft)       \
    X(engine::AudioClipPtr, audioSneakerRight)      \
    X(engine::AudioClipPtr, audioSneakerJump)       \
    X(engine::AudioClipPtr, audioPickSpinWheel)     \
    X(engine::AudioClipPtr, audioChallMissDone)     \
    X(engine::AudioClipPtr, audioTaskDone)          \
    X(engine::AudioClipPtr, audioBuyCoin)           \
    X(engine::AudioClipPtr, audioSkisJumpStart)     \
    X(engine::AudioClipPtr, audioJetpackStart)      \
    X(engine::AudioClipPtr, audioBoatSpeedUp)       \
    X(engine::AudioClipPtr, audioBoatDown)          \
    X(engine::AudioClipPtr, audioBoatJump)          \
    X(engine::AudioClipPtr, audioUpgrade)           \
    X(engine::AudioClipPtr, audioKeyReborn)         \
    X(engine::AudioClipPtr, audioBrazoGood)         \
    X(engine::AudioClipPtr, audioBrazoAwesome)      \
    X(engine::AudioClipPtr, audioBrazoPerfect)      \
    X(engine::AudioClipPtr, audioBrazoExcelent)     \
    X(engine::AudioClipPtr, audioPellaGood)         \
    X(engine::AudioClipPtr, audioPellaAwesome)      \
    X(engine::AudioClipPtr, audioPellaPerfect)      \
    X(engine::AudioClipPtr, audioPellaExcelent)     \
    X(engine::AudioClipPtr, audioBrazoAmazingMoves) \
    X(engine::AudioClipPtr, audioPellaAmazingMoves) \
    X(engine::AudioClipPtr, audioBrazoSwipeLeft)    \
    X(engine::AudioClipPtr, audioBrazoSwipeRight)   \
    X(engine::AudioClipPtr, audioBrazoSwipeUp)      \
    X(engine::AudioClipPtr, audioBrazoSwipeDown)    \
    X(engine::AudioClipPtr, audioBrazoCaughtDrone)  \
    X(engine::AudioClipPtr, audioBrazoDoubleTap)    \
    X(engine::AudioClipPtr, audioPellaSwipeLeft)    \
    X(engine::AudioClipPtr, audioPellaSwipeRight)   \
    X(engine::AudioClipPtr, audioPellaSwipeUp)      \
    X(engine::AudioClipPtr, audioPellaSwipeDown)    \
    X(engine::AudioClipPtr, audioPellaCaughtDrone)  \
    X(engine::AudioClipPtr, audioPellaDoubleTap)    \
    X(Modules::ClipList, audioBrazoStart)           \
    X(Modules::ClipList, audioBrazoNear)            \
    X(Modules::ClipList, audioBrazoFar)             \
    X(Modules::ClipList, audioPellaStart)           \
    X(Modules::ClipList, audioPellaNear)            \
    X(Modules::ClipList, audioPellaFar)             \
    X(Modules::ClipList, audioBrazoCaught)          \
    X(Modules::ClipList, audioPellaCaught)          \
    X(Modules::ClipList, audioMissCatchMale)        \
    X(Modules::ClipList, audioMissCatchFemale)      \
    X(Modules::ClipList, audioBrazoHighScore)       \
    X(Modules::ClipList, audioPellaHighScore)       \
    X(engine::AudioClipPtr, audioDiamondFrenzy)     \
    X(Modules::ClipList, audioDeliveryBag)          \
    X(Modules::ObjectRef, parUnlockB)               \
    X(Modules::ObjectRef, parWaterDown)             \
    X(Modules::ObjectRef, mesDiamondDeduction)      \
    X(Modules::ObjectRef, mesDiamondIncrease)       \
    X(Modules::ObjectRef, effectCatchFlyCam)        \
    X(Modules::ObjectRef, mesMultiplyX12)           \
    X(Modules::ObjectRef, mesMultiplyX18)           \
    X(Modules::ObjectRef, mesMultiplyX30)           \
    X(Modules::ObjectRef, mesMultiplyX50)           \
    X(Modules::ObjectRef, mesMultiplyX80)           \
    X(Modules::ObjectRef, hoverSecretBox1)          \
    X(Modules::ObjectRef, hoverSecretBox2)          \
    X(engine::MaterialPtr, skyNormal)               \
    X(engine::MaterialPtr, skyBonus)                \
    X(engine::MaterialPtr, skyTemple)               \
    X(Modules::SpriteList, listBadge)               \
    X(Modules::MaterialList, listMaterTrain)

// The fields are a holding place: Start hands them on to Modules and AllLanguages, and no other
// method here repeats that. A field changed after Start therefore needs its own assignment to
// reach the readers of the shared state. The network routines work the other way round, writing
// their results straight into Modules when a reply arrives and leaving the fields alone.
class ListResourcesGame : public engine::Behaviour<ListResourcesGame> {
  public:
    // Passed to the engine at the end of Start; 60 a second leaves about 16.7 ms for each frame.
    static constexpr int kFrameRate = 60;
    // The upper limit in pixels for each side of the avatar cut-out. The sides are limited
    // separately, so a 90 x 200 picture gives a 90 x 128 piece and not a square.
    static constexpr int kAvatarSize = 128;

    // This list and the two font lists go to AllLanguages and not to Modules, so they are declared
    // by hand outside the field macro.
    std::vector<engine::SpritePtr> listIconLang;
    // Handed over in the same call as the flag icons; this class does not read it for itself.
    std::vector<engine::FontPtr> listFontLangA;
    // The order matters: Start uses Modules::indexLanguage as the position in this list. When the
    // list is too short for the index, the wait label keeps the font it already has.
    std::vector<engine::FontPtr> listFontLangB;
    // May be unset: Start then skips the label and still sets the frame rate.
    engine::Ref<engine::Label> textWaitAMoment;
    // The macro needs one name for both the field and its static, and here the names differ, so
    // Start assigns this clip by hand.
    engine::AudioClipPtr coindDropAudio;  // published as Modules::coindDrop
// Here each row declares a member, while in Start the same row becomes an assignment. For example,
// the iconWorld row gives "engine::SpritePtr iconWorld{};" in the class and "Modules::iconWorld =
// iconWorld;" in Start. The empty braces make a field that nobody fills a null pointer or an empty
// list. X is undefined after each use so that the next definition does not clash with it.
#define X(type, name) type name{};
    // Adding or removing a row changes the member and its publication together. A row's type must
    // not contain a bare comma, as in a map with two type arguments, because the preprocessor
    // would split it into extra arguments; an alias avoids that. Every row but the last ends in a
    // backslash, so a row appended at the end needs one added to the row before it.
    ER_LIST_RESOURCES_FIELDS(X)
#undef X

    void Start() override;
    // Fetches the store page's address from the server.
    void GetLinkStore();
    // Downloads a picture and makes its lower-left 128 x 128 corner the avatar picture.
    void LoadImage(const std::string& url);
    // Releases nothing; it only appends a line to the debug label, so repeated calls lengthen that
    // text. Without the label it does nothing.
    void FreeUpRam();

    // The part of the fetch's reply kept as the store address: an openable https address,
    // surrounding blanks removed; anything else gives the empty text.
    static std::string AcceptedStoreLink(const std::string& reply);

    // Ties text names to methods so that they can be called by name. The text does not follow when
    // a method is renamed, so a caller that uses the old text depends on it staying as it is here.
    static void BindOperations(engine::Operations<ListResourcesGame>& ops) {
        ops.Bind("FreeUpRam", &ListResourcesGame::FreeUpRam);
        ops.Bind("LoadImage", &ListResourcesGame::LoadImage);
    }

  private:
    // Static, and given all it needs as arguments, so the reply's handler captures just the
    // address and never touches the component. A null or zero-sized picture leaves the current
    // avatar as it was.
    static void UsePicture(const std::string& url, const engine::TexturePtr& picture);
};
