// HeroContacts: what the hero's contact code keeps between contacts: the side the last contact
// touched, the colliders touched and left this step, what the hero runs on, the stumble flags
// and the catch point. The contact code itself is HeroControllerContacts.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "run/hero/TypeCollider.h"

struct HeroContacts {
    TypeCollider typeCollider = TypeCollider::top;
    int checkEnterExitCol = 0;
    std::vector<engine::Ref<engine::Collider>> listCollCheck;
    int oldCol = 0;
    std::string typeRunOn = "Null";
    bool stumbleSlow = false;
    bool stumbleSide = false;
    bool moveToPointCatch = false;
    engine::Ref<engine::GameObject> pointCatch;
};
