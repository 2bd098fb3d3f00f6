// SwipeDirection: the way a finger moved on the run's input area, and its name as the page
// shows it ("up", "down", "left", "right"; the empty name while no swipe is made).
#pragma once

#include <string>

enum class SwipeDirection : int { none = 0, up, down, left, right };

inline const std::string& SwipeName(SwipeDirection direction) {
    static const std::string names[] = {"", "up", "down", "left", "right"};
    return names[static_cast<int>(direction)];
}
