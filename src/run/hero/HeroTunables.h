// HeroTunables: what the scene sets on the hero: its catalogue record, its animators and
// clip speeds, the lane, jump and flight tunables, and the scene points and objects the motion
// and the guide use.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "run/hero/StatusHero.h"

struct HeroTunables {
    using ObjectRef = engine::Ref<engine::GameObject>;

    // ---- Catalogue ----
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000;
    int groupHero = 1;
    int noteHero = 0;
    bool maleHero = true;
    float speedPercent = 0;
    engine::SpritePtr iconSale;
    engine::AudioClipPtr audioJumpJumper;
    std::vector<ObjectRef> listObjectHide;
    ObjectRef modelIdelShow, modelIdelStun, modelIdelWin, modelIdelLose;
    ObjectRef chaser;
    ObjectRef effectUnlock;

    // ---- Animators and clip speeds ----
    engine::Ref<engine::Animator> aniHero;
    float numSpeedAni = 3;
    float numSpeedAct = 2;

    // ---- Motion tunables and scene points ----
    ObjectRef pointCheckRay;
    ObjectRef pointShowHero;
    // How far the running surface lies above the top of the ground collider the resume probe
    // hits (water excepted); pieces whose ground tops out at the surface set 0.
    float groundProbeLift = 2.5f;
    float moveLeftRight = 5;
    float speedMoveLeftRight = 1;
    float speedMoveBack = 1;
    float jumpNormalHeight = 5, speedJumpNormal = 1;
    float jumpPowerHeight = 7, speedJumpPower = 1;
    float jumpRocketHeight = 20, speedJumpRocket = 1;
    float jumpJumperHeight = 20, speedJumpJumper = 1;
    float jumpCableHeight = 20, speedJumpCable = 1;
    float jumpJetBallHeight = 20, speedJumpJetBall = 1;
    float jumpBonusHeight = 10, speedJumpBonus = 1;
    float balloonHeight = 100, speedBalloonFly = 1;
    float flyHeight = 100, speedFly = 1;
    ObjectRef mySkis, myJetpack, myBoat;
    ObjectRef myCollider;
    float originScaleY = 1, originScaleX = 1, originPointY = 0.5f;
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;
    bool deactiveAfferInstan = false;
    ObjectRef boneTrap, boneFlyCam;
    float distanceHeightFlyCam = 7, distanceCatchFlyCam = 3, distanceMissFlyCam = 5;
    ObjectRef effectStunned;
    engine::Ref<engine::Rigidbody> myRigid;
    bool useBag = false, takeBag = false;
    ObjectRef myBagTake, myBagUse;
    engine::Ref<engine::Animator> aniSkis, aniBike;
    ObjectRef textGuide, arrowGuide, handGuide, keyUp, keyDown, keyLeft, keyRight, keySpace;
};
