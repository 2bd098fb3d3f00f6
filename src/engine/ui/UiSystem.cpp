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

// Every active, interactable button calling `operation`, in the order of the hierarchy; with
// `first`, the walk stops at the first one.
void FindIn(Transform* t, std::string_view operation, std::vector<Button*>& found, bool first) {
    GameObject* go = t->gameObject();
    if (go->isDestroyed() || !go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        auto* b = dynamic_cast<Button*>(c.get());
        if (b && b->isActiveAndEnabled() && b->IsInteractable() && b->onClick.Calls(operation)) {
            found.push_back(b);
            if (first) return;
            break;
        }
    }
    for (Transform* child : t->children()) {
        if (first && !found.empty()) return;
        FindIn(child, operation, found, first);
    }
}

std::vector<Button*> ButtonsCalling(std::string_view operation, bool first) {
    std::vector<Button*> found;
    for (Transform* root : World::Get().roots()) {
        if (first && !found.empty()) break;
        FindIn(root, operation, found, first);
    }
    return found;
}

Vector2 CentreOnScreen(Button* b) {
    auto* rt = b->GetComponent<RectTransform>();
    if (!rt) return {};
    Rect r = rt->rect();
    Vector3 s = rt->LocalToScreenMatrix().MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return {s.x, s.y};
}

// Whether a tap at `screen` lands on the button: the topmost element there is the button or
// one of its own parts.
bool TapReaches(Button* b, Vector2 screen) {
    GameObject* hit = UiSystem::RaycastTopmost(screen);
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == b->gameObject()) return true;
    return false;
}
}  // namespace

void UiSystem::Update() {
    int w, h;
    Canvas::CurrentScreen(w, h);
    EventSystem& eventSystem = EventSystem::Get();
    const std::vector<PointerEvent>& events = Input::pointerEvents();
    if (events.empty()) {
        // Nothing to route: the elements are only placed.
        LayoutSystem::Rebuild();
    } else {
        // The walk that collects what pointers can hit places every element as well, and the
        // first event of the frame uses its list: one walk where there were two.
        LayoutSystem::RebuildSizes();
        eventSystem.PrepareHits(w, h);
    }
    eventSystem.Process(events, w, h);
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
    std::vector<Button*> found = ButtonsCalling(operation, true);
    return found.empty() ? nullptr : found.front();
}

bool UiSystem::PressButtonCalling(std::string_view operation) {
    // Only a button a player could tap: one whose centre is not under an open box or
    // another element.
    Button* b = nullptr;
    Vector2 centre;
    for (Button* candidate : ButtonsCalling(operation, false)) {
        centre = CentreOnScreen(candidate);
        if (TapReaches(candidate, centre)) {
            b = candidate;
            break;
        }
    }
    if (!b) return false;
    PointerEventData d;
    d.pointerId = -2;  // not a real pointer
    d.position = d.pressPosition = centre;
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
