// HeroModel: the playable hero built from primitive parts (hips, torso, head, arms, legs as
// named bones), with its body collider, ray point, stun effect, rigid body, animator and
// HeroController wired to the clips of HeroAnimator.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class HeroModel {
  public:
    // An inactive template under the world's template root, ready to be copied into a run.
    static engine::GameObject* BuildTemplate(const std::string& idHero = "001", int groupHero = 1);
};
