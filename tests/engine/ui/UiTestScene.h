// A small UI scene kit for the toolkit's tests: a canvas at a chosen screen size, rectangles,
// images and buttons, a component that counts the operations called on it, and pointer
// gestures fed through engine::Input and UiSystem::Update like a real frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

// Records the operations called on its object by name.
class CallLog : public engine::Behaviour<CallLog> {
  public:
    std::vector<std::string> calls;
    std::vector<int> ints;
    void Next() { calls.push_back("NextButtonClick"); }
    void Add(int n) {
        calls.push_back("Add");
        ints.push_back(n);
    }
    void Down() { calls.push_back("Down"); }
    void Stay() { calls.push_back("Stay"); }
    void Up() { calls.push_back("Up"); }
    static void BindOperations(engine::Operations<CallLog>& ops) {
        ops.Bind("NextButtonClick", &CallLog::Next);
        ops.Bind("Add", &CallLog::Add);
        ops.Bind("InputButtonDown", &CallLog::Down);
        ops.Bind("InputButtonStay", &CallLog::Stay);
        ops.Bind("InputButtonUp", &CallLog::Up);
    }
};

class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::UiSystem::Reset();
        SetScreen(480, 800);
    }
    void TearDown() override {
        engine::UiSystem::Reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    static void SetScreen(int w, int h) { engine::Screen::SetSize(w, h); }

    static engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    static engine::RectTransform* MakeRect(const char* name, engine::Component* parent,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                           engine::Vector2 pos, engine::Vector2 size,
                                           engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }

    // A centred box of `size` canvas units at `pos` from the parent's centre.
    static engine::RectTransform* MakeBox(const char* name, engine::Component* parent, engine::Vector2 pos,
                                          engine::Vector2 size) {
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    }

    static engine::Image* AddImage(engine::RectTransform* rt) {
        return rt->gameObject()->AddComponent<engine::Image>();
    }

    // A button with an image; its click sends `operation` to `target`.
    static engine::Button* MakeButton(const char* name, engine::Component* parent, engine::Vector2 pos,
                                      engine::Vector2 size, engine::GameObject* target, const char* operation,
                                      engine::Arg arg = {}) {
        auto* rt = MakeBox(name, parent, pos, size);
        AddImage(rt);
        auto* b = rt->gameObject()->AddComponent<engine::Button>();
        b->onClick.AddCall(target, operation, arg);
        return b;
    }

    // The screen pixel at the centre of an element.
    static engine::Vector2 ScreenCentre(const engine::RectTransform* rt) {
        engine::Rect r = rt->rect();
        engine::Vector3 s =
            rt->LocalToScreenMatrix().MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        return {s.x, s.y};
    }

    // One frame of input: the events, then the UI's turn.
    static void Down(engine::Vector2 p, int id = 0) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(id, p);
        engine::UiSystem::Update();
    }
    static void MoveTo(engine::Vector2 p, int id = 0) {
        engine::Input::BeginFrame();
        engine::Input::PointerMove(id, p);
        engine::UiSystem::Update();
    }
    static void Up(engine::Vector2 p, int id = 0) {
        engine::Input::BeginFrame();
        engine::Input::PointerUp(id, p);
        engine::UiSystem::Update();
    }
    static void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }

    static CallLog* MakeLog() { return engine::GameObject::Create("Log")->AddComponent<CallLog>(); }
};
