// EventSystem: hands the frame's pointer events to UI elements. A press goes to the topmost
// raycast target under the pointer (canvases by sortingOrder, later siblings on top); the
// element that took the press keeps the pointer until it goes up, and a drag goes to the
// element that takes drags (after the pointer moved kDragThreshold pixels, unless that
// element asks for drags at once). A click is a release over the element that took the press.
#pragma once

#include <unordered_map>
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

    // Walks the canvases now (placing every element) and keeps what pointers can hit for the
    // next Process call's first raycast, as long as no handler has run since.
    void PrepareHits(int screenW, int screenH);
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
        bool finished = false;  // released; dropped at the end of the events of its frame
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
    };

    Pointer* Find(int id);
    // Drops the released pointers in one pass, keeping the order of the rest (the order in
    // which they were pressed, as handlers see them).
    void DropFinished();
    void Down(Pointer& p, const PointerEvent& e);
    void Move(Pointer& p, const PointerEvent& e);
    void Up(Pointer& p, const PointerEvent& e);
    void UpdateHover(Pointer& p, GameObject* hit);
    void RebuildHits();
    // Makes hits_ current for a raycast (see PrepareHits), and the topmost hit at a point.
    void TakeHits(int screenW, int screenH);
    GameObject* TopmostHit(Vector2 screen) const;

    int w_ = 480, h_ = 800;
    std::vector<Hit> hits_;
    bool hitsFresh_ = false;  // hits_ is what the canvases show at this moment
    std::vector<Canvas*> canvases_;
    std::vector<Pointer> pointers_;
    // Pointers held down: id to place in pointers_, so an event finds its pointer at once
    // however many fingers are down.
    std::unordered_map<int, size_t> held_;
    bool anyFinished_ = false;
    std::vector<Ref<GameObject>> chain_;
    bool hasLast_ = false;
    Vector2 lastPosition_;
};

}  // namespace engine
