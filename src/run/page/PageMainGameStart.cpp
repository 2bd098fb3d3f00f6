// PageMainGame's start of a run: the tap on Play, the menu-to-run camera animation, the short
// intro of the hero and the chaser, the first-run guide and the competitors' avatars.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "online/OnlineModules.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/items/ModulesItems.h"
#include "run/items/RunItems.h"
#include "run/page/MainPageSteps.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "state/gear/GearRecord.h"
#include "tasks/ListMissionsClass.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;
using namespace MainPageSteps;

// Carries the game from the menu to live play. ClickPlayGame hides the menu and fires the camera's
// trigger; StartMainGame enters the start state and has SetupCharacterStart place the hero and the
// chaser for the intro. RunAniStart then moves both a little per call, and once the time is used
// up it switches to play and opens either the guide or the mission panels. The targets, the timer
// and mesAniStart are shared fields, so SetupCharacterStart has to run before RunAniStart.
void PageMainGame::CheckTapNow() {
    if (!Modules::autoTapPlay) return;
    // Cleared before the click, so one request starts one run.
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
}

// CheckTapNow passes false, which drops only the tap sound: the group's voice still plays. The
// game state is not changed here; StartMainGame does that.
void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Debug::Log("groupId " + std::to_string(Modules::groupId));
    // The hero's group calls out as the run starts.
    const Modules::ClipList& voices =
        Modules::groupId == 1 ? Modules::audioPellaStart : Modules::audioBrazoStart;
    // An empty list is skipped, because there would be no valid index to draw from it.
    if (!voices.empty())
        Modules::PlayAudioClipFree(voices[Random::Range(0, static_cast<int>(voices.size()))]);
    if (Animator* animator = GetComponent<Animator>()) {
        // A reset's trigger that found the camera already in the menu view must not undo this.
        animator->ResetTrigger("TriReset");
        animator->SetTrigger("TriPlay");
    }
    SetShown(containUIMenu.get(), false);
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->CallAniMenu(chaser->aniRunStart);
}

// The state goes to start and not yet to play; RunAniStart makes that second change when the intro
// ends.
void PageMainGame::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    HeroController* hero = Hero();
    if (hero) {
        // The menu's board comes off; the run gives one back when one is ridden.
        Modules::RemoveModelUseItem(hero->transform(), "Skis");
        // Saved before the hero is moved: the place where the hero stands now is where the intro
        // has to end. Read after the move below, the target would equal the starting point.
        pointHeroTarget = hero->transform()->position();
        // The height comes from the terrain value. Without a show point x and z stay as they are,
        // so the hero then differs from the target in height at most.
        Vector3 show{pointHeroTarget.x, Modules::pointHeroTerrain, pointHeroTarget.z};
        if (GameObject* point = hero->pointShowHero.get()) {
            show.x = point->transform()->position().x;
            show.z = point->transform()->position().z;
        }
        hero->transform()->SetPositionAndRotation(show, Quaternion::identity());
        for (const auto& hidden : hero->listObjectHide) SetShown(hidden.get(), false);
        hero->CallAniMenu(hero->aniOhNoMenu);
    }
    // The intro lasts 0.7 seconds of game time. The elapsed time goes back to 0 so that a later
    // run plays its intro in full.
    timeAniStart = 0.7f;
    runTimeAniStart = 0;
    mesAniStart = true;
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr) {
        // The show point gives only x and z. The chaser keeps its own height, and the target below
        // reuses it, so the intro moves the chaser on the level.
        Vector3 at = chaser->transform()->position();
        if (GameObject* point = chaser->pointShow.get()) {
            at.x = point->transform()->position().x;
            at.z = point->transform()->position().z;
        }
        chaser->transform()->SetPosition(at);
        chaser->CallAniMenu(chaser->aniRun);
        pointEnemyLeftTarget = {chaser->pointX, at.y, chaser->pointZNear};
    }
    // An earlier run's pending call is dropped first; otherwise it could fire less than 5 seconds
    // into this one.
    CancelInvoke("HideCarPolice");
    Invoke("HideCarPolice", 5);
}

void PageMainGame::RunAniStart() {
    HeroController* hero = Hero();
    EnemyController* chaser = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr;
    if (runTimeAniStart < timeAniStart) {
        // Scaled by the frame's time, so the speed does not depend on the frame rate.
        const float step = kIntroSpeed * Time::deltaTime();
        if (hero)
            hero->transform()->SetPosition(MoveTowards(hero->transform()->position(), pointHeroTarget, step));
        if (chaser)
            chaser->transform()->SetPosition(
                MoveTowards(chaser->transform()->position(), pointEnemyLeftTarget, step));
        runTimeAniStart += Time::deltaTime();
        return;
    }
    mesAniStart = false;
    // Time, not distance, ends the intro, so the hero may still be short of the target and is put
    // exactly on it.
    if (hero) hero->transform()->SetPosition(pointHeroTarget);
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, gameObject(), true, true);
    Modules::statusGame = StatusGame::play;
    SetShown(containUIPlay.get(), true);
    // The task list's reminder restarts here once the task list is on the page.
    SendMessage("CreateButtonItemBuys");
    SetupCharacterPlay();
    // Leaves a single poll pending, whose first check comes a second from now.
    CancelInvoke("CheckAvatarEnemy");
    Invoke("CheckAvatarEnemy", 1);
    UpdateAvatarTop();
    SetShown(Modules::panelMissions.get(), false);
    SetShown(Modules::panelChallenge.get(), false);
    // The drones' timer.
    SendMessage("StartFlyCam");
    if (GameObject* doge = mesPlayDogeMode.get()) {
        // Set either way, so a panel left open by an earlier run is hidden when the mode is off.
        doge->SetActive(Modules::playDogecoinMode);
        if (auto* animator = doge->GetComponent<Animator>(); animator && Modules::playDogecoinMode)
            animator->Play("PanelPlayDogecoinPlay");
    }
    // Only the exact text YES opens the guide; with any other value the missions and the challenge
    // are shown instead.
    if (Modules::gameGuide == "YES")
        ShowGameGuide();
    else
        ShowMissionsChallenge();
}

// Sets up the guide's first step, the swipe to the left: its text, its key or arrow and its voice.
// Without a panel the voice still plays and the values outside the panel are still set.
void PageMainGame::ShowGameGuide() {
    Modules::SetAllowHoverbike(false);
    GameObject* guide = Modules::panelGameGuide.get();
    if (guide) {
        guide->SetActive(true);
        Transform* t = guide->transform();
        if (Transform* text = t->Find("TextGuide"))
            if (auto* label = text->gameObject()->GetComponent<Label>())
                label->text = CurrentLanguage::Of(AllLanguages::playSwipeLeft());
        // Gives null when the panel has no child of that name.
        auto child = [t](const char* name) -> GameObject* {
            Transform* c = t->Find(name);
            return c ? c->gameObject() : nullptr;
        };
        // A desktop player is shown the keys; a phone's player the swipe.
        const bool keys = Application::platform() != RuntimePlatform::Android;
        // The four keys are switched together and the arrow opposite to them, so the two kinds of
        // hint never stand side by side after this step.
        for (const char* name : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) SetShown(child(name), keys);
        SetShown(child("KeySpace"), false);
        SetShown(child("ArrowGuide"), !keys);
        if (keys) {
            if (GameObject* left = child("KeyLeft"))
                if (auto* animator = left->GetComponent<Animator>()) animator->SetTrigger("TriPlay");
        } else if (GameObject* arrow = child("ArrowGuide")) {
            // The arrow and its first child both lose any earlier turn, since either rotation
            // would change where the arrow points.
            arrow->transform()->localRotation = Quaternion::identity();
            if (arrow->transform()->childCount() > 0)
                arrow->transform()->GetChild(0)->localRotation = Quaternion::identity();
        }
    }
    Modules::PlayAudioClipFree(Modules::groupId == 1 ? Modules::audioPellaSwipeLeft
                                                     : Modules::audioBrazoSwipeLeft);
    Modules::distanceEnemy = 2;
}

// Polls once a second by invoking itself, with Runtime counting the waits. With a maxTime of 3 it
// waits three times and the fourth call gives up; ending either way puts Runtime back to 0 for the
// next run.
void PageMainGame::CheckAvatarEnemy() {
    // Waits a few seconds for the competitors' scores; the markers read them when they come.
    if (Modules::fbHighScore.empty() && Runtime + 1 <= maxTime) {
        ++Runtime;
        Invoke("CheckAvatarEnemy", 1);
    } else {
        Runtime = 0;
    }
}

// Retries once a second while no leader's picture link is known. With a timeWaitTop of 3, three
// calls wait and the fourth falls back to the player's own picture and flag.
void PageMainGame::UpdateAvatarTop() {
    if (Modules::linkIconTop.empty()) {
        if (runTimeWait < timeWaitTop) {
            ++runTimeWait;
            Invoke("UpdateAvatarTop", 1);
            return;
        }
        // No weekly leader known: the marker shows the player and the player's flag.
        runTimeWait = 0;
        // The player's picture is preferred, then the blank icon; if neither is loaded the marker
        // keeps its present sprite.
        if (Image* avatar = Modules::avatarTop.get())
            if (SpritePtr own = Modules::fbMyAvatar ? Modules::fbMyAvatar : Modules::iconAvatarNull)
                avatar->sprite = own;
        if (Image* flag = Modules::flagTop.get())
            flag->sprite = OnlineModules::GetIconFlag(OnlineModules::StoredCountry());
        return;
    }
    // The leader's picture is fetched by the boards' part of the game; the flag is the leader's.
    SendMessage("LoadImageTop", Modules::linkIconTop);
    if (Image* flag = Modules::flagTop.get())
        flag->sprite = OnlineModules::GetIconFlag(Modules::codeCountryTop);
}

// The two panels are independent of each other. RunAniStart hides both before coming here, so a
// panel without data stays hidden.
void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        // The panel shows the icon of the mission's item from the catalogue.
        const int item = Modules::indexItemMissions;
        GameObject* panel = Modules::panelMissions.get();
        // The index is checked against the list, and the entry for null, before use. If a check
        // fails the icon stays as it was, but the panel is still shown.
        if (panel && item >= 0 && item < static_cast<int>(Modules::listMissions.size()) &&
            Modules::listMissions[item])
            if (Transform* at = panel->transform()->Find("IconMissions"))
                if (auto* icon = at->gameObject()->GetComponent<Image>())
                    icon->sprite = Modules::listMissions[item]->icon;
        SetShown(Modules::panelMissions.get(), true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        SetShown(Modules::panelChallenge.get(), true);
        // A timer left from an earlier showing would hide the panel before its 2 seconds are over.
        CancelInvoke("AudoHideChallenge");
        Invoke("AudoHideChallenge", 2);
    }
}

// Reached by its name through Invoke, so the spelling here and in the strings of
// ShowMissionsChallenge must change together.
void PageMainGame::AudoHideChallenge() {
    SetShown(Modules::panelChallenge.get(), false);
}

// The hero restarts first, because the chaser's restart works from the hero.
void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart(0);
    }
    // The chaser's restart takes the hero, its offset and its run clip.
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->ReStart(false);
}
