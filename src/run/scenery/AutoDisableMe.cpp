// AutoDisableMe: off once the image has a picture.
#include "run/scenery/AutoDisableMe.h"

#include "engine/core/GameObject.h"

using namespace engine;

void AutoDisableMe::FixedUpdate() {
    if (imageCheck && imageCheck->sprite) gameObject()->SetActive(false);
}
