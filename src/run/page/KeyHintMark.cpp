// The guide's marked keycap (see KeyHintMark.h).
#include "run/page/KeyHintMark.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

// Remembers the image's own colour in Awake and picks gold or that colour afresh in each
// LateUpdate; a cap without an image or an animator is left alone.
void KeyHintMark::Awake() {
    if (auto* image = GetComponent<Image>()) plain_ = image->color;
}

void KeyHintMark::LateUpdate() {
    auto* image = GetComponent<Image>();
    auto* animator = GetComponent<Animator>();
    if (!image || !animator) return;
    const AnimatorState* state = animator->playback().currentState();
    image->color = state && state->name == "Play" ? gold : plain_;
}
