// HeroMotion: the hero's motion state: the lane change, the jump and the fall under way, the
// move back after a side hit, the swipe kept for when the current move ends, and the wall a
// board rides. HeroController's motion steps (HeroControllerMotion.cpp) read and write it.
#pragma once

#include "engine/core/Math.h"
#include "run/hero/StatusHero.h"
#include "run/hero/TypeAniRun.h"

struct HeroMotion {
    // A swipe kept while a move is under way, played when it ends.
    struct MoreMove {
        enum Kind : int { none = 0, jump = 3, roll = 4 };
    };
    // The wall a board's sideways move rides along after a hit beside it.
    struct SkisWall {
        enum Kind : int { none = 0, left = 1, right = 2 };
    };

    // ---- Animation state ----
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;

    // ---- Buffered swipe and the intro ----
    MoreMove::Kind addMoreMove = MoreMove::none;
    bool isDown = false;
    bool showRemindCatch = false;
    bool mesStartMove = false;

    // ---- Lane change ----
    float speedMove = 1;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    int sightCheckMove = 1;
    engine::Vector3 oldPointBefore;
    int numberLaneOld = 0, numberLaneNew = 0;
    SkisWall::Kind handleJumpSkisWall = SkisWall::none;

    // ---- Jump and fall ----
    bool checkInAir = false;
    bool mesStartJump = false;
    float speedJump = 1;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float timeLerpJump = 100;
    float maxHeightJump = 100;
    float timeBeginJump = 0;
    bool mesSwipeJump = false;
    float timeFallJumper = 0.25f, countTimeFallJumper = 0;
    float timeFallPower = 0.25f, countTimeFallPower = 0;
    float timeFallNormal = 0.25f, countTimeFallNormal = 0;
    bool hideMeshBonus = false, overBonusRoad = false;

    // ---- Move back after a side hit ----
    bool mesStartBack = false;
    float speedBack = 1;
    bool doneBackHero = true;
    int sightCheckBack = 1;
};
