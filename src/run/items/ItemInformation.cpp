// Arming, per-frame life and reveal of a track item.
#include "run/items/ItemInformation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run/items/RunItems.h"
#include "state/Modules.h"
#include "tasks/ListChallengeClass.h"
#include "tasks/ListMissionsClass.h"
#include "tasks/TaskData.h"

using namespace engine;

namespace {

// The jumper is left out on purpose of the test: ground items still arm during a jumper's flight,
// and UpdateShowItems adds the jumper itself for high items.
bool Flying() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

float HeroZ() {
    return Modules::mainCharacter ? Modules::mainCharacter->transform()->position().z : 0.0f;
}

// Only the first component that binds CallStart is called, whatever its type.
void ArmObject(GameObject* go) {
    for (const auto& c : go->components())
        if (c->HasOperation("CallStart")) {
            c->CallOperation("CallStart");
            return;
        }
}

}  // namespace

void ItemInformation::BindOperations(Operations<ItemInformation>& ops) {
    ops.Bind("CallStart", &ItemInformation::CallStart);
    ops.Bind("ResetItem", &ItemInformation::ResetItem);
}

void ItemInformation::Hide() {
    gameObject()->SetActive(false);
}

// Objects are switched on before they are armed, because CallStart may hide them again. The lists
// must not lead back to the item being armed, since CallStart walks them in turn and would recurse
// without end.
void ItemInformation::CallStartObject(const std::vector<ObjectRef>& objects) {
    for (const ObjectRef& o : objects) {
        if (!o) continue;
        o->SetActive(true);
        bool armable = false;
        for (const auto& c : o->components())
            if (c->HasOperation("CallStart")) armable = true;
        // An object that can arm itself takes charge of its own children; only a plain container
        // has them switched on here.
        if (armable) {
            ArmObject(o.get());
            continue;
        }
        for (Transform* child : o->transform()->children()) {
            child->gameObject()->SetActive(true);
            if (auto* item = child->gameObject()->GetComponent<ItemInformation>()) item->CallStart();
        }
    }
}

// Each refusal hides the item and leaves. Those before the percentShow roll also leave objectOther
// untouched, so their order against the roll matters.
void ItemInformation::CallStart() {
    const StatusGame state = Modules::statusGame;
    if (Modules::useTakeBag && typeItem != TypeItems::endBag) return Hide();
    if (Modules::gameGuide == "YES" && typeItem != TypeItems::trap && typeItem != TypeItems::playAudio)
        return Hide();
    if (state != StatusGame::play && typeItem != TypeItems::playAudio) {
        // A moving item gets a wider margin whichever way it moves: a speedMove of -0.5 adds 50 to
        // rangeTakeOff. Items farther out are armed even before the run starts.
        const bool early = state == StatusGame::flyScene || state == StatusGame::menu ||
                           state == StatusGame::start ||
                           (state == StatusGame::bonusEffect && !Modules::useBonus);
        // Items this close would appear under the hero's feet when the run starts.
        if (early && transform()->position().z <= Modules::rangeTakeOff + std::fabs(speedMove) * 100)
            return Hide();
        if (state == StatusGame::over || state == StatusGame::pause || state == StatusGame::stop)
            return Hide();
    }
    if (Flying() && !heightItem && typeItem != TypeItems::trap && typeItem != TypeItems::endBag)
        return Hide();
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return Hide();
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return Hide();

    // The roll gives 0 to 99, so 100 always shows, 0 never does, and 30 shows on 0 to 29. On a
    // failed roll the objectOther list is armed in the item's place.
    if (Random::Range(0, 100) >= percentShow) {
        CallStartObject(objectOther);
        return Hide();
    }
    if (typeItem == TypeItems::missions) {
        // An index outside the list or an empty entry leaves the item with the mesh it has.
        const int item = Modules::indexItemMissions;
        if (item >= 0 && item < static_cast<int>(Modules::listMissions.size()) && Modules::listMissions[item])
            ShowModel(Modules::listMissions[item]->model);
    }
    if (typeItem == TypeItems::challenge) {
        // The next letter still to collect, shown by its catalogue model; none left, or a letter
        // the catalogue lacks, and the item has nothing to offer.
        const size_t next = Modules::listTextColect.size();
        if (next >= Modules::listTextRequire.size()) return Hide();
        // With two letters collected, the item offers the entry at index 2, the third of the word.
        valueText = Modules::listTextRequire[next];
        indexText = static_cast<int>(next);
        const auto row = std::find_if(Modules::listChallenge.begin(), Modules::listChallenge.end(),
                                      [&](const auto& r) { return r && r->value == valueText; });
        if (row == Modules::listChallenge.end()) return Hide();
        ShowModel((*row)->model);
    }
    // Armed only after the last refusal, so these companions never appear without the item.
    CallStartObject(objectMore);
    // This must follow ShowModel, whose copy is an active child and has to be hidden with the
    // others until UpdateShowItems reveals them.
    if (typeItem == TypeItems::coin || heightItem) {
        for (Transform* child : transform()->children()) child->gameObject()->SetActive(false);
        checkShowItems = true;
    }
    playedAudio = false;
    startNow = true;
}

// The previous mesh is destroyed first, so repeated arming does not pile up models. meshShow then
// points to the copy, which Update spins and ResetItem straightens.
void ItemInformation::ShowModel(const ObjectRef& model) {
    if (!model) return;
    if (meshShow) World::Get().Destroy(meshShow.get());
    GameObject* copy = World::Get().Instantiate(model.get(), transform(), false);
    copy->SetName("Model");
    copy->transform()->localPosition = {0, 0, 0};
    copy->transform()->localRotation = Quaternion::Euler({0, 0, 0});
    copy->SetActive(true);
    meshShow = copy;
}

// Clearing startNow stops both Update and UpdateShowItems until the next CallStart.
void ItemInformation::ResetItem() {
    startNow = false;
    playedAudio = false;
    transform()->localRotation = Quaternion::Euler({0, 0, 0});
    if (meshShow) meshShow->transform()->localRotation = Quaternion::Euler({0, 0, 0});
}

void ItemInformation::Update() {
    if (!startNow) return;
    const float dt = Time::deltaTime();
    if (meshShow && meshShow->activeInHierarchy() && typeItem != TypeItems::challenge)
        meshShow->transform()->Rotate({0, speedRotate * dt, 0});

    Vector3 p = transform()->position();
    if (Modules::statusGame == StatusGame::play) {
        // An item farther out than rangeRunObj waits. At speedGame 1 a speedMove of -0.2 moves it
        // 10 units a second toward lower z.
        if (speedMove != 0 && p.z <= Modules::rangeRunObj) {
            p.z += speedMove * Modules::speedGame * 50 * dt;
            transform()->SetPosition(p);
        }
        // The flag is set even without a clip, so this is tried once per arming.
        if (!playedAudio && p.z <= Modules::rangeShowCoin && p.x > -50 && p.x < 50) {
            playedAudio = true;
            if (audioPlay) Modules::PlayAudioClipFree(audioPlay);
        }
        if (p.z <= -Modules::rangeHireBack) {
            if (typeItem == TypeItems::boomTNT) {
                TaskData::Report(TaskEvent::barrelPassed);
            }
            return Hide();
        }
    }
    // Outside the play check, so rows can also come into view before the run starts; only their
    // effect waits for play.
    if ((typeItem == TypeItems::coin || heightItem) && p.z > -Modules::rangeHireBack) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems) return;
    const bool jumperFlight = Modules::useJumper || Flying();
    // High items need a jumper or another flight. Ground coins are held back only by the other
    // flights, so they still appear under a jumper.
    if (heightItem ? !jumperFlight : Flying()) return;
    const Vector3 p = transform()->position();
    // A row the hero has already reached or passed stays hidden.
    if (p.z <= HeroZ() || p.z > Modules::rangeShowCoin || std::fabs(p.x) > Modules::rangeShowCoin) return;
    if (Modules::statusGame == StatusGame::play && Modules::reducedEffect <= 1)
        RunItems::PlayEffectCoin(gameObject());
    // A row comes into view all at once.
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(true);
    // Cleared so that children hidden later are not switched on again in this pass.
    checkShowItems = false;
}
