// TaskEvent: the things that happen in a run or on a menu page and count toward the task pages.
// Call sites report an event with its amount; the task table decides which tasks it feeds.
#pragma once

#include <array>
#include <string_view>

// The X-list keeps the enum and the names the task table uses in one place.
#define ER_TASK_EVENTS(X)                                                                         \
    X(coinPickup)    /* a coin picked up on the track: the coins it adds */                       \
    X(magnetCoin)    /* a coin pulled in by the magnet: the coins it adds */                      \
    X(coinLoss)      /* a TNT barrel or a trap took coins: minus the coins lost */                \
    X(jetpackCoin)   /* any of the three above while the jetpack runs */                          \
    X(boatCoin)      /* a coin picked up or pulled in while on a boat */                          \
    X(powerUpPickup) /* any power-up picked up: 1 */                                              \
    X(keyPickup)     /* the pick-ups of one kind, each 1 */                                       \
    X(sneakerPickup)                                                                              \
    X(magnetPickup)                                                                               \
    X(jetpackPickup)                                                                              \
    X(mysteryBoxPickup)                                                                           \
    X(barrelHit) /* a TNT barrel hit / gone past unhit */                                         \
    X(barrelPassed)                                                                               \
    X(challengeDone) /* the last letter of the daily challenge collected */                       \
    X(scoreGained)   /* the score a frame of the run adds */                                      \
    X(boatScore)     /* the same while on a boat */                                               \
    X(laneStay)      /* seconds in the same lane (a value, not an amount) */                      \
    X(scoreNoCoin)   /* score since the last coin / jump / power-up (values) */                   \
    X(scoreNoJump)                                                                                \
    X(scoreNoPowerUp)                                                                             \
    X(friendPassed) /* a friend's best score passed */                                            \
    X(caught)       /* caught by the chaser: seconds since the run started (a value) */           \
    X(jump)         /* a counted jump, and the same on a boat */                                  \
    X(boatJump)                                                                                   \
    X(roll) /* every roll, and by lane and on the roof of a train */                              \
    X(rollCentre)                                                                                 \
    X(rollLeft)                                                                                   \
    X(rollRight)                                                                                  \
    X(rollGroundTrain)                                                                            \
    X(rollMonoTrain)                                                                              \
    X(landBarrier) /* come to stand on a barrier / a train's roof */                              \
    X(landGroundTrain)                                                                            \
    X(landMonoTrain)                                                                              \
    X(leaveTrain)    /* off a train's roof */                                                     \
    X(barrierPassed) /* an obstacle / a train of the hero's lane gone past */                     \
    X(trainPassed)                                                                                \
    X(trainBounce) /* pushed back by a side hit / the push-back over */                           \
    X(bounceFinished)                                                                             \
    X(hoverboardUsed) /* a hoverboard ride starts / ends by running out, not by a crash */        \
    X(hoverboardNoCrash)                                                                          \
    X(boatRide)                                                                                   \
    X(droneCaught)                                                                                \
    X(templeChest)                                                                                \
    X(scoreBoosterUsed)                                                                           \
    X(highScorePage)   /* the new-high-score page opens */                                        \
    X(wheelSpin)       /* a wheel spin starts */                                                  \
    X(coinsSpent)      /* coins paid for gear, a shop item, an in-run buy or a skip: the coins */ \
    X(shopMysteryBox)  /* a mystery box bought in the shop: its price */                          \
    X(shopWheelSpin)   /* a wheel spin bought in the shop: its price */                           \
    X(jetpackUnlocked) /* gear unlocked for coins: 1; a boat: the boats owned before it */        \
    X(hoverboardUnlocked)                                                                         \
    X(boatUnlocked)

enum class TaskEvent {
#define ER_TASK_EVENT_ENUM(name) name,
    ER_TASK_EVENTS(ER_TASK_EVENT_ENUM)
#undef ER_TASK_EVENT_ENUM
};

namespace TaskEvents {

inline constexpr std::array kNames = {
#define ER_TASK_EVENT_NAME(name) std::string_view(#name),
    ER_TASK_EVENTS(ER_TASK_EVENT_NAME)
#undef ER_TASK_EVENT_NAME
};
inline constexpr int kCount = static_cast<int>(kNames.size());

}  // namespace TaskEvents
