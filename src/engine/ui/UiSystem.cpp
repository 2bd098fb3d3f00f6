// The UI's frame work: pointer routing, drawing and the input script's button presses.
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
std::vector<Canvas*>& DrawCanvases() {
    static std::vector<Canvas*> v;
    return v;
}

Button* FindIn(Transform* t, std::string_view operation) {
    GameObject* go = t->gameObject();
    if (go->isDestroyed() || !go->activeInHierarchy()) return nullptr;
    for (const auto& c : go->components()) {
        auto* b = dynamic_cast<Button*>(c.get());
        if (b && b->isActiveAndEnabled() && b->IsInteractable() && b->onClick.Calls(operation)) return b;
    }
    for (Transform* child : t->children())
        if (Button* b = FindIn(child, operation)) return b;
    return nullptr;
}
}  // namespace

void UiSystem::Update() {
    int w, h;
    Canvas::CurrentScreen(w, h);
    // The walk that collects what pointers can hit places every element as well, and the
    // first event of the frame uses its list: one walk where there were two.
    LayoutSystem::RebuildSizes();
    EventSystem& eventSystem = EventSystem::Get();
    eventSystem.PrepareHits(w, h);
    eventSystem.Process(Input::pointerEvents(), w, h);
}

void UiSystem::BuildDrawList(UiDrawList& out, int screenW, int screenH) {
    out.Clear();
    // The drawing walk below places every element, as Rebuild's own walk would.
    LayoutSystem::RebuildSizes();
    UiMeshWriter writer(out);
    std::vector<Canvas*>& canvases = DrawCanvases();
    CanvasWalker::OrderedCanvases(canvases);
    for (Canvas* canvas : canvases) {
        CanvasWalker::Walk(canvas, screenW, screenH, [&writer](const UiNode& n) {
            const auto& comps = n.go->components();
            // Controls first, so the graphics on the same object draw with the current tint.
            for (const auto& c : comps)
                if (auto* s = UiRoles::As<Selectable>(c.get()); s && c->enabled()) s->ApplyState();
            if (n.hidesOwnGraphic) return;
            for (const auto& c : comps) {
                auto* g = UiRoles::As<Graphic>(c.get());
                if (!g || !c->enabled()) continue;
                writer.SetPlacement(n.placement);
                g->Populate(writer);
            }
        });
    }
}

bool UiSystem::IsPointerOverUi(int pointerId) {
    int w, h;
    Canvas::CurrentScreen(w, h);
    return EventSystem::Get().IsPointerOverUi(pointerId, w, h);
}

GameObject* UiSystem::RaycastTopmost(Vector2 screen) {
    int w, h;
    Canvas::CurrentScreen(w, h);
    return EventSystem::Get().Raycast(screen, w, h);
}

Button* UiSystem::FindButtonCalling(std::string_view operation) {
    for (Transform* root : World::Get().roots())
        if (Button* b = FindIn(root, operation)) return b;
    return nullptr;
}

bool UiSystem::PressButtonCalling(std::string_view operation) {
    Button* b = FindButtonCalling(operation);
    if (!b) return false;
    PointerEventData d;
    d.pointerId = -2;  // not a real pointer
    if (auto* rt = b->GetComponent<RectTransform>()) {
        Rect r = rt->rect();
        Vector3 s = rt->LocalToScreenMatrix().MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        d.position = d.pressPosition = {s.x, s.y};
    }
    d.eligibleForClick = true;
    d.pointerPress = b->gameObject();
    b->OnPointerDown(d);
    b->OnPointerUp(d);
    b->OnPointerClick(d);
    return true;
}

Vector2 UiSystem::CanvasToScreen(Vector2 canvasTopLeft) {
    int w, h;
    Canvas::CurrentScreen(w, h);
    return {canvasTopLeft.x * w / Canvas::kReferenceWidth, canvasTopLeft.y * h / Canvas::kReferenceHeight};
}

Vector2 UiSystem::ScreenToCanvas(Vector2 screen) {
    int w, h;
    Canvas::CurrentScreen(w, h);
    return {screen.x * Canvas::kReferenceWidth / w, screen.y * Canvas::kReferenceHeight / h};
}

void UiSystem::Reset() {
    EventSystem::Get().Reset();
}

}  // namespace engine
