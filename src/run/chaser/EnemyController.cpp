// EnemyController: replay of the hero's path, approach and retreat, and the chaser's clips.
#include "run/chaser/EnemyController.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "run/hero/HeroController.h"
#include "state/Modules.h"

using namespace engine;

// Drives the chaser from a short queue of the hero's positions and states. Update records the
// hero, takes the oldest entry as the chaser's x, y and state, moves its z separately toward the
// near or far depth, and then picks a clip. Modules::distanceEnemy selects the depth, and
// Modules::IsPoliAniPlaying marks a clip in progress, raised by CallAniNew and lowered by
// SetFinishAnimation. ReStart must run first, since it takes the hero and measures the offset the
// replay subtracts.
void EnemyController::BindOperations(Operations<EnemyController>& ops) {
    ops.Bind("ReStart", &EnemyController::ReStart);
    ops.Bind("SetNearFarPoint", &EnemyController::SetNearFarPoint);
    ops.Bind("ShowMesh", &EnemyController::ShowMesh);
    ops.Bind("HideMesh", &EnemyController::HideMesh);
    ops.Bind("PlayAnimation", &EnemyController::PlayAnimation);
    ops.Bind("SetFinishAnimation", &EnemyController::SetFinishAnimation);
}

void EnemyController::Awake() {
    aniEnemy = GetComponent<Animator>();
}

void EnemyController::Update() {
    if (Time::timeScale() == 0) return;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::menu || status == StatusGame::start || status == StatusGame::pause) return;
    HeroController* hero = myHero.get();
    if (!hero) return;

    stepHero.push_back(hero->transform()->position());
    aniHero.push_back(hero->statusHero);
    // With a delay of 10, the tenth recorded frame takes out the first, so the chaser replays what
    // the hero did nine frames ago. Until then it keeps the point set by SetNearFarPoint.
    if (static_cast<int>(stepHero.size()) >= timeDelayFollow) {
        const Vector3 p = stepHero.front();
        const StatusHero s = aniHero.front();
        stepHero.erase(stepHero.begin());
        aniHero.erase(aniHero.begin());
        // At the game's end the hero may have been thrown aside; the chaser keeps to its lane.
        const float x = status == StatusGame::over ? hero->oldPointBefore.x : p.x;
        pointNewEnemy = {x - detalPoint.x, p.y - detalPoint.y, transform()->position().z};
        mesRunAniNow = s;
    }

    // overGame lets the closing clip start once per run; ReStart clears it. The replayed state is
    // passed on unchanged.
    if ((status == StatusGame::over || status == StatusGame::stop) && !overGame) {
        if (hero->statusHero == StatusHero::fallC)
            CallAniNew(aniAttack, mesRunAniNow);
        else if (hero->statusHero == StatusHero::fallA || hero->statusHero == StatusHero::fallB)
            CallAniNew(aniStan, mesRunAniNow);
        overGame = true;
    }

    const int distance = Modules::distanceEnemy;
    // Only a change of distance starts a move, and 0 starts none.
    if (distance != oldDistanceEnemy && distance != 0) {
        oldDistanceEnemy = distance;
        MoveNearFarFollow();
    }

    RunMoveNearFarFollow();
    // The z is read again because RunMoveNearFarFollow has just changed it; the one in
    // pointNewEnemy is older.
    transform()->SetPosition({pointNewEnemy.x, pointNewEnemy.y, transform()->position().z});

    // The state is marked as handled even when it has no clip, so the current clip then plays on.
    if (Modules::statusGame == StatusGame::play && mesRunAniNow != mesRunAniOld) {
        if (const Clip* clip = ClipOfState(mesRunAniNow)) CallAniNew(*clip, mesRunAniNow);
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::MoveNearFarFollow() {
    // With speedGame 1 and the default 15, the chaser moves 15 units per second in depth.
    speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
    const int distance = Modules::distanceEnemy;
    const bool near = distance == 1;
    if (near) {
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    } else {
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    }
    if (playAudio && !Modules::useBonus && !Modules::useTemple && Modules::gameGuide != "YES") {
        const bool pella = Modules::groupId == 1;
        const Modules::ClipList& clips = near ? (pella ? Modules::audioPellaNear : Modules::audioBrazoNear)
                                              : (pella ? Modules::audioPellaFar : Modules::audioBrazoFar);
        if (!clips.empty())
            Modules::PlayAudioClipFree(
                clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    Vector3 p = transform()->position();
    p.z = Mathf::MoveTowards(p.z, pointFinalMove, speedMove * Time::deltaTime());
    transform()->SetPosition(p);
    // The sign makes one test serve both directions. Closing in from -10 to -4, a z of -5 gives 1
    // and goes on, while -4 gives 0 and ends the move.
    if ((pointFinalMove - p.z) * static_cast<float>(sightCheckMove) <= 0) {
        mesMoveNearFar = false;
        // Hidden only on arrival, so the chaser is seen falling back.
        if (sightCheckMove < 0) HideMesh();
    }
}

// Starts the jump or run clip again once the previous clip has been reported finished; other
// states are left alone.
void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over || Modules::IsPoliAniPlaying) return;
    if (mesRunAniNow == StatusHero::jump)
        CallAniNew(aniJump, StatusHero::jump);
    else if (mesRunAniNow == StatusHero::run)
        CallAniNew(aniRun, StatusHero::run);
}

const EnemyController::Clip* EnemyController::ClipOfState(StatusHero status) const {
    switch (status) {
        case StatusHero::fall:
            return &aniFall;
        case StatusHero::jump:
            return &aniJump;
        case StatusHero::run:
            return &aniRun;
        default:
            return nullptr;
    }
}

void EnemyController::CallAniNew(const Clip& aniClip, StatusHero status) {
    Animator* animator = aniEnemy.get();
    // Returns before touching the state or the playing flag, so a missing clip cannot leave the
    // flag raised with nothing to finish.
    if (!animator || aniClip.empty()) return;
    mesRunAniNow = status;
    Modules::IsPoliAniPlaying = true;
    animator->CrossFade(aniClip, 0.25f, 0, 0.0f, 0.75f);
}

// Leaves the replay state and the playing flag untouched, unlike CallAniNew.
float EnemyController::CallAniMenu(const Clip& aniClip) {
    Animator* animator = aniEnemy.get();
    if (!animator || aniClip.empty()) return 0;
    animator->Play(aniClip);
    return animator->GetCurrentAnimatorStateInfo(0).length;
}

void EnemyController::PlayAnimation() {
    if (const Clip* clip = ClipOfState(mesRunAniNow)) CallAniNew(*clip, mesRunAniNow);
}

void EnemyController::SetFinishAnimation() {
    Modules::IsPoliAniPlaying = false;
}

void EnemyController::ReStart(bool firstStart) {
    // Old entries would pull the chaser back along the previous run's path.
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    // The hero is taken first: the restart places the chaser at the hero's height.
    myHero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    SetNearFarPoint(true);
    // Measured after SetNearFarPoint has placed the chaser. Its y is then the hero's, so the
    // height offset is 0 and x holds the distance from pointX to the hero.
    if (HeroController* hero = myHero.get())
        detalPoint = hero->transform()->position() - transform()->position();
    if (!firstStart) CallAniNew(aniRun, StatusHero::run);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const Vector3 own = transform()->position();
    const float y = myHero ? myHero->transform()->position().y : own.y;
    // Here 0 counts as near too, although Update starts no move for it.
    const bool near = static_cast<int>(Modules::distanceEnemy) <= 1;
    pointNewEnemy = {newPointX ? pointX : own.x, y, near ? pointZNear : pointZFar};
    transform()->SetPosition(pointNewEnemy);
    if (near)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus || Modules::useTemple) return;
    // Only the children are switched, so this object stays active and its Update keeps recording
    // while the chaser is hidden.
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void EnemyController::HideMesh() {
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(false);
}
