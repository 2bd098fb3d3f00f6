// The side on which a collision contact touched the hero; it decides what the contact does.
#pragma once

enum class TypeCollider : int {
    top = 0,  // kept for its value; nothing assigns it
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};
