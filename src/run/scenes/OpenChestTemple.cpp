// The temple chest's opening and its prize (see OpenChestTemple.h).
#include "run/scenes/OpenChestTemple.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "state/Modules.h"

using namespace engine;

// StartOpen passes the string "HandleBonus" to Invoke, so renaming that operation means changing
// both places.
void OpenChestTemple::BindOperations(Operations<OpenChestTemple>& ops) {
    ops.Bind("StartOpen", &OpenChestTemple::StartOpen);
    ops.Bind("HandleBonus", &OpenChestTemple::HandleBonus);
    ops.Bind("ResetChest", &OpenChestTemple::ResetChest);
}

// The index order must match listItemBonus, or the chest would show one prize and pay another.
// Index 0 gives {2, 8, 18}: kind 2, from 8 to 18 pieces.
OpenChestTemple::Prize OpenChestTemple::PrizeOf(int index) {
    switch (index) {
        case 0:
            return {2, 8, 18};
        case 1:
            return {4, 3, 6};
        case 2:
            return {1, 3, 8};
        default:
            return {5, 2, 3};
    }
}

void OpenChestTemple::OnEnable() {
    ResetChest();
}

void OpenChestTemple::StartOpen() {
    indexBonus_ = Random::Range(0, kPrizes);
    // A model left from an earlier opening goes first, so the chest never holds two.
    if (modelBonus_) World::Get().Destroy(modelBonus_.get());
    modelBonus_ = {};
    // Guards against a model list shorter than kPrizes.
    const bool known = indexBonus_ >= 0 && indexBonus_ < static_cast<int>(listItemBonus.size());
    const GameObject* model = known ? listItemBonus[static_cast<size_t>(indexBonus_)].get() : nullptr;
    if (!model) {
        // The prize is paid all the same; only its look in the chest is missing.
        Debug::LogWarning("The temple chest has no model for prize " + std::to_string(indexBonus_));
    } else if (containModelBonus) {
        GameObject* copy = Instantiate(model, containModelBonus->transform(), false);
        Transform* t = copy->transform();
        // The copy takes the holder's place, turn and size, whatever offsets the model came with.
        t->localPosition = Vector3::zero();
        t->localRotation = Quaternion::identity();
        t->localScale = Vector3::one();
        copy->SetActive(true);
        modelBonus_ = copy;
    }
    if (myAnimator) myAnimator->SetTrigger("TriOpen");
    if (effectOpen) {
        effectOpen->SetActive(true);
        if (auto* ps = effectOpen->GetComponent<ParticleSystem>()) ps->Play();
    }
    if (audioOpen) Modules::PlayAudioClipFree(audioOpen);
    // The payment reads indexBonus_ only when it runs, so the index must stay unchanged during the
    // wait.
    Invoke("HandleBonus", timeBonus);
}

void OpenChestTemple::HandleBonus() {
    const Prize prize = PrizeOf(indexBonus_);
    // The integer Range leaves out its upper bound; the + 1 makes `most` reachable, so 8 to 18 is
    // drawn as Range(8, 19).
    const int amount = Random::Range(prize.least, prize.most + 1);
    Modules::BonusMissionsChallenge(prize.kind, "", amount, {0, 0, 0}, false);
}

// Run from OnEnable. It leaves indexBonus_ alone: an empty modelBonus_ is what marks the chest as
// closed in the dump.
void OpenChestTemple::ResetChest() {
    if (myAnimator) myAnimator->SetTrigger("TriIdle");
    if (effectOpen) effectOpen->SetActive(false);
    if (modelBonus_) World::Get().Destroy(modelBonus_.get());
    modelBonus_ = {};
}
