// EventSystem: hands the frame's pointer events to UI elements. A press goes to the topmost
// raycast target under the pointer (canvases by sortingOrder, later siblings on top); the
// element that took the press keeps the pointer until it goes up, and a drag goes to the
// element that takes drags (after the pointer moved kDragThreshold pixels, unless that
// element asks for drags at once). A click is a release over the element that took the press.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class EventSystem {
  public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels

    static EventSystem& Get();

    void Process(const std::vector<PointerEvent>& events, int screenW, int screenH);
    // The topmost element under a screen point that pointers hit, or none.
    GameObject* Raycast(Vector2 screen, int screenW, int screenH);
    // Whether the pointer (any pointer held down, or the last one seen, for -1) is over an
    // element that pointers hit.
    bool IsPointerOverUi(int pointerId, int screenW, int screenH);
    // Forgets every pointer (a new world, a test).
    void Reset();

  private:
    struct Hit {
        GameObject* go;
        Vector2 quad[4];
        bool clip;
        Rect clipRect;
    };
    struct Pointer {
        int id = 0;
        bool finished = false;  // released; dropped once its event is done
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
    };

    Pointer* Find(int id);
    void Down(Pointer& p, const PointerEvent& e);
    void Move(Pointer& p, const PointerEvent& e);
    void Up(Pointer& p, const PointerEvent& e);
    void UpdateHover(Pointer& p, GameObject* hit);
    void RebuildHits();

    int w_ = 480, h_ = 800;
    std::vector<Hit> hits_;
    std::vector<Canvas*> canvases_;
    std::vector<Pointer> pointers_;
    std::vector<Ref<GameObject>> chain_;
    bool hasLast_ = false;
    Vector2 lastPosition_;
};

}  // namespace engine
