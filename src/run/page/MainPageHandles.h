// MainPageHandles: what the scene hands the main page: the page roots and the menu's and the
// run's display objects, the labels, the boxes, the praise texts, the menu hero's hop and the
// swipe thresholds.
#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

struct MainPageHandles {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;
    using ObjectList = std::vector<ObjectRef>;

    ObjectRef containMainGame;
    ObjectRef containUIMenu;
    ObjectRef containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox,
        containWheelSpin, containScratchCard, containRank, containNewStuffUnlocked, containHoverboardUnlocked;
    ObjectRef containUIPlay;
    TextRef textTotalSkis, textTotalKeys, textCoinPlay, textScorePlay, textXPointPlay, textHighScore,
        textWorldScore;
    // The run's display: power-up slots and buy buttons, effects, the competitor marker, the guide,
    // the mission and challenge panels, the reward popup and the scene overlays.
    ObjectRef containMesItems, containButtonBuy, containEffectAddPoint, containMesBoom, panelShowEatItemsLeft,
        panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint, panelHighScoreNow, panelGameGuide,
        panelMissions, panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelFakeTemple;
    // Power-up models the hero wears; where the chaser starts, relative to the track height.
    ObjectRef enemyLeft, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable, itemJetBall;
    engine::Vector3 pointStartEnemyLeft;
    ObjectRef panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, parSpeedFly, parReborn,
        parSkisCollider, parentResultOnline;
    // The menu's police car (copied once, parked on the second piece) and its place.
    ObjectRef policeCar;
    engine::Vector3 pointPoliceCar;
    ObjectRef parentSkis, parentKey, butWheelSpin, buttonHoverboard;
    TextRef textSkis, textKey, textButTask;
    // Praise and event texts, one template per language.
    ObjectList textGood, textAwesome, textPerfect, textExcellent, textDiamond, textStartMove, textRoadBonus,
        textDelivery;
    ObjectRef parentTextEffect, parentShowHide;
    ObjectRef containFlyCam, containTraps, containSeaTraps, panelChangeSky;
    engine::MaterialPtr matBGChangeMap;
    engine::Color colorBGChangeMap = engine::Color::white(), colorFogNormal = engine::Color::white(),
                  colorFogTemple = engine::Color::white();
    engine::Ref<engine::Image> avatarTop, flagTop, myAvatar, myFlag, myBadge;
    ObjectRef seaPath, panelIconMe, mesPlayDogeMode, bagController;
    engine::SpritePtr iconButSkis, iconMesSkis;
    ObjectRef carPolice;
    TextRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop,
        textButHighScore, textButApply, textButCancel, textButSpin, textTitleBonusFirst,
        textContentBonusFirst, textButtonBonusFirst, textNoteGetFree, textNeedKeys, textTotalKeySave;
    // Boxes of the page; any that is open keeps the back key from acting on the page.
    ObjectRef mesSetting, mesPauseGame, mesSaveMeBox, mesSaveMeFullBox, mesNotEnoughKey, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox,
        inviteFBBox, bonusFirstBox, resultOnlineBox, listTaskBox, mesBuyHoverMore, mesBuyScoreMore;
    // Weekly-reward banner: child 1 the place, child 2 the title, child 3 the detail.
    ObjectRef mesWeekReward;
    // Score-booster meter: children 0 and 1 hold seven segments each, child 2 is the needle.
    ObjectRef backgroundMeter, frameScorebooster;
    float timeShowWarning = 25;
    // The menu hero's idle hop: its height over time, and the wait between two hops.
    engine::AnimationCurve curveJump;
    engine::Vector2 timeRanJump{5, 15};
    ObjectRef parentCam;

    float minSwipeDistY = 50, minSwipeDistX = 50;
    float originSwipeDistY = 50, originSwipeDistX = 50;
    float timeAniStart = 1;
    ObjectRef createEnemyLeft;
};
