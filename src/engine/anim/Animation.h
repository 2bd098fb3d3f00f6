// Animation: legacy clips by name, each with a length, speed and wrap mode; plays one at a time.
// `anim["clip"].speed = 2` reaches a clip's state; an unknown name reaches a spare state whose
// changes go nowhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Behaviour<Animation> {
  public:
    std::string clip;  // played on start when playAutomatically is set
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationState> states;

    AnimationState& AddClip(std::string name, float length, WrapMode mode = WrapMode::Default);
    AnimationState& operator[](std::string_view name);
    int GetClipCount() const { return static_cast<int>(states.size()); }

    bool Play();  // the default clip
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void Start() override;
    void Update() override;
    // Moves the playing clips on by `dt` seconds (Update passes the frame time).
    void Advance(float dt);

  private:
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    AnimationState spare_;
};

}  // namespace engine
