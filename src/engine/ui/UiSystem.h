// UiSystem: the UI's entry points for the frame loop, the renderer and the input script.
// The frame loop calls Update() once per frame after input is read (UI elements see pointer
// events before the game's own input does); the renderer calls BuildDrawList() to get the
// frame's UI triangles.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Button;

class UiSystem {
  public:
    // Lays out the canvases (LayoutSystem) and hands this frame's pointer events
    // (engine::Input) to the UI elements.
    static void Update();

    // Every active canvas (laid out again first), back to front, as triangles in screen pixels. The list's
    // vectors are reused from frame to frame, so keep one list alive.
    static void BuildDrawList(UiDrawList& out, int screenW, int screenH);

    // Whether a pointer is over an element that pointers hit (see EventSystem).
    static bool IsPointerOverUi(int pointerId = -1);
    // The topmost element hit at a screen point.
    static GameObject* RaycastTopmost(Vector2 screen);

    // The input script's "press": presses and releases the first active, interactable button
    // (depth first over the scene roots) whose onClick list calls `operation` and that a tap
    // at its centre would reach (no open box or other element over it). False if none.
    static bool PressButtonCalling(std::string_view operation);
    static Button* FindButtonCalling(std::string_view operation);

    // Positions as the input script gives them (480 x 800, origin top left) and screen pixels
    // (origin top left). The script's 480 x 800 frame is stretched over the whole screen, so a
    // position lands on the element designed there whichever way it is anchored, within a few
    // units on screens that are not 3:5 (on 540 x 960 the real canvas is 480 x 853).
    static Vector2 CanvasToScreen(Vector2 canvasTopLeft);
    static Vector2 ScreenToCanvas(Vector2 screen);

    // Forgets pointer state (tests, a new world).
    static void Reset();
};

}  // namespace engine
