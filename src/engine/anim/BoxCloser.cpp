// BoxCloser: deactivates its box at the end of the close tween.
#include "engine/anim/BoxCloser.h"

#include "engine/core/GameObject.h"

namespace engine {

void BoxCloser::OffBox() {
    gameObject()->SetActive(false);
}

}  // namespace engine
