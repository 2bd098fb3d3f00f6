// PageMainGame's touches: a double tap uses a hoverboard, a swipe moves the hero.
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
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/items/RunItems.h"
#include "run/page/MainPageSteps.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "state/gear/GearRecord.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;
using namespace MainPageSteps;

// Each press is tracked as a possible double tap and a possible swipe at once. InputButtonDown
// counts the press and arms firstSwipe, InputButtonStay measures the finger's travel from startPos
// and fires at most one move per press, and InputButtonUp disarms it. A second press within
// kDoubleTapTime of the first uses a hoverboard, and that same press can still become a swipe.
void PageMainGame::InputButtonDown(Vector2 screenPos) {
    pressDown += 1;
    if (pressDown < 2) {
        oldTimeTap = Time::time();
    } else {
        if (Time::time() - oldTimeTap <= kDoubleTapTime) UseHoverboard();
        pressDown = 0;
    }
    startPos = screenPos;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay(Vector2 screenPos) {
    if (!firstSwipe) return;
    const float dx = std::abs(screenPos.x - startPos.x);
    const float dy = std::abs(screenPos.y - startPos.y);
    SwipeDirection move = SwipeDirection::none;
    // The longer axis wins and a tie counts as vertical. From (100, 500) to (130, 420), dx is 30
    // and dy is 80, so up is 80 and the move is up.
    if (dx <= dy) {
        // The threshold scales with the screen: if minSwipeDistY were 50 and KTCScenes.y 800, a
        // screen 1600 pixels high would need more than 100 pixels. A shorter drag returns with
        // firstSwipe still set, so later calls keep measuring from the same startPos.
        if (dy <= minSwipeDistY * Screen::height() / Modules::KTCScenes.y) return;
        // Screen y grows downward, so a finger moving up has a smaller y.
        const float up = startPos.y - screenPos.y;
        if (up > 0)
            move = SwipeDirection::up;
        else if (up < 0)
            move = SwipeDirection::down;
        else
            return;
    } else {
        if (dx <= minSwipeDistX * Screen::width() / Modules::KTCScenes.x) return;
        move = screenPos.x - startPos.x > 0 ? SwipeDirection::right : SwipeDirection::left;
    }
    // Must be read before oldSwipe is overwritten; it is true when no swipe has been recorded
    // since the last release.
    const bool checkMoreMove = oldSwipe == SwipeDirection::none;
    oldSwipe = move;
    if (HeroController* hero = Hero()) {
        switch (move) {
            case SwipeDirection::up:
                hero->MoveUp(checkMoreMove);
                break;
            case SwipeDirection::down:
                hero->MoveDown(checkMoreMove);
                break;
            case SwipeDirection::left:
                hero->MoveLeft(checkMoreMove);
                break;
            default:
                hero->MoveRight(checkMoreMove);
                break;
        }
    }
    // A swipe cancels the tap count, so a quick press after it starts a new pair instead of using
    // a hoverboard.
    pressDown = 0;
    firstSwipe = false;
}

// pressDown is kept here, since a double tap spans a release.
void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe = SwipeDirection::none;
}
