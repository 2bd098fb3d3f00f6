// HeroClips: the names of the animator states the hero plays, one field per clip. A clip list
// holds the variants of one action (one is picked at random). Every field is named after its
// state with "ani" before it (aniRunSlow plays "RunSlow"), so one table lists them all and
// FillByName sets each to its state.
#pragma once

#include <string>
#include <vector>

// The single clips, by state name.
// clang-format off
#define ER_HERO_CLIPS(X)                                                                                   \
    /* running, by what the hero rides and whether the magnet pulls */                                    \
    X(RunSlow) X(RunNormal) X(RunMagnet) X(RunSkis) X(RunSkisMagnet) X(RunRocket) X(RunRocketMagnet)      \
    X(RunCable) X(RunCableMagnet) X(RunJetBall) X(RunJetBallMagnet) X(RunBonus) X(RunSneaker)             \
    X(RunSneakerMagnet) X(RunBoat) X(RunBoatMagnet) X(RunBroom) X(RunBroomMagnet)                         \
    /* lane changes */                                                                                    \
    X(LeftNormal) X(RightNormal) X(LeftMagnet) X(RightMagnet) X(LeftRocket) X(RightRocket)                \
    X(LeftRocketMagnet) X(RightRocketMagnet) X(LeftBroom) X(RightBroom) X(LeftBroomMagnet)                \
    X(RightBroomMagnet) X(LeftJetBall) X(RightJetBall) X(LeftJetBallMagnet) X(RightJetBallMagnet)         \
    X(LeftSkis) X(RightSkis) X(LeftSkisMagnet) X(RightSkisMagnet) X(LeftSkisWall) X(RightSkisWall)        \
    X(LeftSkisWallMagnet) X(RightSkisWallMagnet) X(LeftCableWall) X(RightCableWall)                       \
    X(LeftCableWallMagnet) X(RightCableWallMagnet)                                                        \
    /* falls and crashes */                                                                               \
    X(FallNormal) X(FallMagnet) X(FallSkis) X(FallSkisMagnet) X(FallRocket) X(FallJumper) X(FallCable)    \
    X(FallJetBall) X(DieFront) X(DieBack) X(DieBackScene) X(DieCatch)                                     \
    /* intro, menu poses, stumbles to the side, calling a board */                                        \
    X(MoveUp) X(MoveDown) X(Driver) X(IdleMenu) X(ActionMenu) X(ActionMenuB) X(OhNoMenu) X(SideLeft)      \
    X(SideRight) X(CallSkis)                                                                              \
    /* the drone's pick-up */                                                                             \
    X(FlyCamCatch) X(FlyCamMiss) X(FlyCamCatchSkis) X(FlyCamMissSkis) X(FlyCamCatchBoat)                  \
    X(FlyCamMissBoat) X(FlyCamPickUp) X(FlyCamDrop)                                                       \
    /* the parcel */                                                                                      \
    X(TakeBagFree) X(TakeBagHoverboard) X(TakeBagHoverbike)

// The clip lists, by state name (FillByName puts the one state of that name in each).
#define ER_HERO_CLIP_LISTS(X)                                                                              \
    /* jumps: with the power sneakers, the magnet, a board, a hoverbike, a boat */                        \
    X(JumpPower) X(JumpMagnetPower) X(RunJumper) X(JumpSkisPower) X(JumpSkisMagnetPower)                  \
    X(JumpCablePower) X(JumpCableMagnetPower) X(JumpBoatPower) X(JumpBoatMagnetPower) X(JumpNormal)       \
    X(JumpMagnet) X(JumpSkis) X(JumpSkisMagnet) X(JumpCable) X(JumpCableMagnet) X(JumpBoat)               \
    X(JumpBoatMagnet)                                                                                     \
    /* rolls and stumbles */                                                                              \
    X(DownNormal) X(DownMagnet) X(DownSkis) X(DownSkisMagnet) X(DownCable) X(DownCableMagnet) X(Stumble)  \
    /* hoverbike lane changes, the drone's sway */                                                        \
    X(LeftCable) X(RightCable) X(LeftCableMagnet) X(RightCableMagnet) X(FlyCamSway)

// clang-format on

struct HeroClips {
    // A clip is the name of the animator state that plays it; empty means no clip.
    using Clip = std::string;
    using ClipList = std::vector<std::string>;

#define ER_HERO_CLIP_FIELD(name) Clip ani##name;
    ER_HERO_CLIPS(ER_HERO_CLIP_FIELD)
#undef ER_HERO_CLIP_FIELD
#define ER_HERO_CLIP_LIST_FIELD(name) ClipList ani##name;
    ER_HERO_CLIP_LISTS(ER_HERO_CLIP_LIST_FIELD)
#undef ER_HERO_CLIP_LIST_FIELD

    // Sets every clip to the state of its own name.
    void FillByName();
};
