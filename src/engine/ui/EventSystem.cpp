// Pointer routing: raycasts over the canvases, press/drag/click bookkeeping per pointer, and
// handler lookup up the hierarchy.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <type_traits>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {

// Maps a handler interface to the trigger kind that stands for it, at compile time. An interface
// with no matching kind, such as IInitializePotentialDragHandler, gives -1, which makes HandlerIn
// skip its trigger check.
template <class H>
constexpr int TriggerKind() {
    if constexpr (std::is_same_v<H, IPointerEnterHandler>)
        return static_cast<int>(EventTriggerType::PointerEnter);
    else if constexpr (std::is_same_v<H, IPointerExitHandler>)
        return static_cast<int>(EventTriggerType::PointerExit);
    else if constexpr (std::is_same_v<H, IPointerDownHandler>)
        return static_cast<int>(EventTriggerType::PointerDown);
    else if constexpr (std::is_same_v<H, IPointerUpHandler>)
        return static_cast<int>(EventTriggerType::PointerUp);
    else if constexpr (std::is_same_v<H, IPointerClickHandler>)
        return static_cast<int>(EventTriggerType::PointerClick);
    else if constexpr (std::is_same_v<H, IBeginDragHandler>)
        return static_cast<int>(EventTriggerType::BeginDrag);
    else if constexpr (std::is_same_v<H, IDragHandler>)
        return static_cast<int>(EventTriggerType::Drag);
    else if constexpr (std::is_same_v<H, IEndDragHandler>)
        return static_cast<int>(EventTriggerType::EndDrag);
    else
        return -1;
}

// The single test of whether a component takes an event. HasHandler uses it to choose a target and
// Execute to call it, so both agree on disabled components and on triggers.
template <class H>
H* HandlerIn(Component* c) {
    H* h = UiRoles::As<H>(c);
    if (!h || !c->isActiveAndEnabled()) return nullptr;
    // A trigger answers only for the kinds of event it has entries for.
    if constexpr (TriggerKind<H>() >= 0) {
        // EventTrigger implements all eight interfaces, so the cast alone would make it a taker of
        // every one. With entries for down and up only, it yields null for IDragHandler, and the
        // search goes on to a parent such as a scroll view.
        if (auto* t = UiRoles::As<EventTrigger>(c);
            t && !t->Handles(static_cast<EventTriggerType>(TriggerKind<H>())))
            return nullptr;
    }
    return h;
}

template <class H>
bool HasHandler(const GameObject* g) {
    for (const auto& c : g->components())
        if (HandlerIn<H>(c.get())) return true;
    return false;
}

// Searches upward from the object itself and returns the nearest one with a usable handler. A null
// start, meaning the pointer hit nothing, gives null.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* g = from; g;) {
        if (HasHandler<H>(g)) return g;
        Transform* parent = g->transform()->parent();
        g = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

GameObject* ParentOf(GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// Writes the pointer's positions in the target's canvas units, with y turned to run downward from
// the top edge. With h = 800 and a scale of 2, position (100, 600) becomes (50, 100) and delta (4,
// 6) becomes (2, -3).
void FillCanvasUnits(PointerEventData& d, const GameObject* target, int w, int h) {
    const Canvas* root = nullptr;
    // The loop doesn't stop at the first canvas: each one further up replaces the last, so nested
    // canvases end with the outermost, whose scale applies.
    for (const Transform* t = target->transform(); t; t = t->parent())
        if (auto* c = UiRoles::Find<Canvas>(t->gameObject())) root = c;
    float s = root ? root->ScaleFactorFor(w, h) : Canvas::DefaultScaleFactor(w, h);
    d.canvasScale = s;
    d.canvasPosition = {d.position.x / s, (h - d.position.y) / s};
    d.canvasPressPosition = {d.pressPosition.x / s, (h - d.pressPosition.y) / s};
    d.canvasDelta = {d.delta.x / s, -d.delta.y / s};
}

// The lists Execute collects its targets in, kept from call to call so that a drag does not
// allocate every frame. A handler may send events of its own, so each depth has its list (a
// deque does not move them as it grows).
struct TargetLists {
    std::deque<std::vector<Ref<Component>>> lists;
    size_t depth = 0;
};

TargetLists& Targets() {
    static TargetLists t;
    return t;
}

// Calls the handler on every component of the object that implements it; the components are
// collected first, since a handler may add, remove or disable components.
template <class H, class F>
void Execute(GameObject* g, PointerEventData& d, int w, int h, F&& call) {
    if (!g || g->isDestroyed() || !g->activeInHierarchy()) return;
    TargetLists& pool = Targets();
    if (pool.depth == pool.lists.size()) pool.lists.emplace_back();
    // The outermost call takes list 0, and a handler that sends an event of its own gets list 1,
    // leaving the list being iterated here untouched.
    std::vector<Ref<Component>>& targets = pool.lists[pool.depth++];
    struct Leave {
        TargetLists& pool;
        // Runs on every way out, so depth always matches the calls in progress. Clearing drops the
        // references but keeps the vector's capacity for the next event.
        ~Leave() { pool.lists[--pool.depth].clear(); }
    } leave{pool};
    for (const auto& c : g->components())
        if (HandlerIn<H>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets) {
        Component* c = r.get();
        if (!c) continue;
        // Asked again because an earlier handler in this round may have disabled the component or
        // removed the trigger entry.
        H* handler = HandlerIn<H>(c);
        if (!handler) continue;
        // Refilled before each call, since the previous handler gets the same data by reference
        // and may have changed it.
        FillCanvasUnits(d, g, w, h);
        call(*handler);
    }
}

// Tells by its sign on which side of the line from a to b the point p lies; zero means on the
// line. The size is twice the area of the triangle a, b, p.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A point is inside when it is not on opposite sides of two edges. That works for either winding,
// so mirrored elements need no special case, and a point exactly on an edge counts as inside.
bool InQuad(const Vector2 q[4], Vector2 p) {
    // A flattened element (scaled to zero, or of zero size) covers nothing; without this every
    // point would pass the side tests below.
    float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    // Written as a negated comparison so that a NaN area, from a broken transform, is rejected
    // too.
    if (!(std::fabs(area) > 1e-6f)) return false;
    bool neg = false, pos = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        if (c < 0) neg = true;
        if (c > 0) pos = true;
    }
    return !(neg && pos);
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem s;
    return s;
}

// Drops the pointers without sending up, exit or end-drag events. The screen size is kept, as the
// next raycast sets it.
void EventSystem::Reset() {
    pointers_.clear();
    held_.clear();
    anyFinished_ = false;
    hits_.clear();
    hitsFresh_ = false;
    chain_.clear();
    hasLast_ = false;
}

// Fills hits_ in drawing order, back to front, which TopmostHit depends on when it searches from
// the end.
void EventSystem::RebuildHits() {
    hits_.clear();
    CanvasWalker::OrderedCanvases(canvases_);
    for (Canvas* c : canvases_) {
        CanvasWalker::Walk(c, w_, h_, [this](const UiNode& n) {
            if (!n.blocksRaycasts) return;
            for (const auto& comp : n.go->components()) {
                auto* g = UiRoles::As<Graphic>(comp.get());
                if (!g || !comp->enabled() || !g->raycastTarget) continue;
                const Rect& r = n.placement.rect;
                Hit hit{n.go, {}, n.placement.clip, n.placement.clipRect};
                // The corners go round the perimeter, as InQuad needs: it takes consecutive ones
                // as edges. Each is transformed on its own, so a rotated element is hit by its
                // true outline and not by its bounding box.
                Vector2 corners[4] = {
                    {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
                for (int i = 0; i < 4; ++i) {
                    Vector3 s = n.placement.toScreen.MultiplyPoint({corners[i].x, corners[i].y, 0});
                    hit.quad[i] = {s.x, s.y};
                }
                hits_.push_back(hit);
                // One hit per object is enough, however many graphics it carries, since they would
                // share the same rectangle.
                break;
            }
        });
    }
}

void EventSystem::PrepareHits(int screenW, int screenH) {
    w_ = screenW;
    h_ = screenH;
    RebuildHits();
    hitsFresh_ = true;
}

void EventSystem::TakeHits(int screenW, int screenH) {
    // Handlers run after every raycast of an event, and may move anything: a list is used once.
    if (!hitsFresh_ || screenW != w_ || screenH != h_) {
        w_ = screenW;
        h_ = screenH;
        RebuildHits();
    }
    hitsFresh_ = false;
}

// The clip rectangle is tested as well as the quad, so the part of an element cut off by a mask
// lets the pointer through to what lies behind.
GameObject* EventSystem::TopmostHit(Vector2 screen) const {
    for (size_t i = hits_.size(); i-- > 0;) {
        const Hit& h = hits_[i];
        if (h.clip && !h.clipRect.Contains(screen)) continue;
        if (InQuad(h.quad, screen)) return h.go;
    }
    return nullptr;
}

GameObject* EventSystem::Raycast(Vector2 screen, int screenW, int screenH) {
    TakeHits(screenW, screenH);
    return TopmostHit(screen);
}

// A given id counts only while that pointer is held down. For -1, the held pointers are tried, and
// the last seen position is used only when none is held.
bool EventSystem::IsPointerOverUi(int pointerId, int screenW, int screenH) {
    if (pointerId != -1) {
        if (Pointer* p = Find(pointerId)) return Raycast(p->data.position, screenW, screenH) != nullptr;
        return false;
    }
    // Nothing runs between the points asked about, so one list serves them all.
    if (held_.empty() && !hasLast_) return false;
    TakeHits(screenW, screenH);
    // A released pointer stays in pointers_ until DropFinished, so it has to be passed over when a
    // handler asks in the middle of the events.
    for (Pointer& p : pointers_)
        if (!p.finished && TopmostHit(p.data.position)) return true;
    return held_.empty() && TopmostHit(lastPosition_) != nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
    auto it = held_.find(id);
    return it == held_.end() ? nullptr : &pointers_[it->second];
}

void EventSystem::Process(const std::vector<PointerEvent>& events, int screenW, int screenH) {
    // Must come before the new size is stored: TakeHits compares against w_ and h_, and would
    // otherwise accept a list prepared for the old size.
    if (screenW != w_ || screenH != h_) hitsFresh_ = false;
    w_ = screenW;
    h_ = screenH;
    for (const PointerEvent& e : events) {
        hasLast_ = true;
        lastPosition_ = e.position;
        Pointer* p = Find(e.pointerId);
        switch (e.type) {
            case PointerEvent::Type::Down:
                if (p) Up(*p, e);  // a lost release: finish the old press first
                // The index the pointer is about to get. If Up has just ended an older press with
                // this id, that entry is still in the vector but already gone from held_.
                held_[e.pointerId] = pointers_.size();
                pointers_.push_back(Pointer{});
                pointers_.back().id = e.pointerId;
                Down(pointers_.back(), e);
                break;
            case PointerEvent::Type::Drag:
                if (p) Move(*p, e);
                break;
            case PointerEvent::Type::Up:
                if (p) Up(*p, e);
                break;
        }
    }
    DropFinished();
    hitsFresh_ = false;
}

// Compacts in place. With A, B, C and B finished, C moves to index 1, its held_ entry is changed
// to 1, and the vector shrinks to two. Waiting until the events are done keeps the indices in
// held_ valid while they are handled.
void EventSystem::DropFinished() {
    if (!anyFinished_) return;
    anyFinished_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].finished) continue;
        if (kept != i) {
            pointers_[kept] = std::move(pointers_[i]);
            held_[pointers_[kept].id] = kept;
        }
        ++kept;
    }
    pointers_.resize(kept);
}

// Starts the pointer's data afresh, then sends enter, down and potential-drag events in that
// order. The press and drag targets are looked up separately, so a button may take the press while
// a scroll view around it takes the drag.
void EventSystem::Down(Pointer& p, const PointerEvent& e) {
    PointerEventData& d = p.data;
    d = PointerEventData{};
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.position;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = Raycast(e.position, w_, h_);
    UpdateHover(p, d.pointerCurrentRaycast.get());

    // The hit is read again after each round of handlers: a handler may destroy it at once.
    GameObject* press = FindHandler<IPointerDownHandler>(d.pointerCurrentRaycast.get());
    if (press)
        Execute<IPointerDownHandler>(press, d, w_, h_, [&](IPointerDownHandler& x) { x.OnPointerDown(d); });
    else
        press = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
    d.pointerPress = press;

    GameObject* drag = FindHandler<IDragHandler>(d.pointerCurrentRaycast.get());
    d.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, d, w_, h_, [&](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p, const PointerEvent& e) {
    PointerEventData& d = p.data;
    // Taken before position is overwritten, so it is the movement since this pointer's previous
    // event and not since the press.
    d.delta = e.position - d.position;
    d.position = e.position;
    d.pointerCurrentRaycast = Raycast(e.position, w_, h_);
    UpdateHover(p, d.pointerCurrentRaycast.get());

    GameObject* drag = d.pointerDrag.get();
    if (drag && !d.dragging) {
        // The distance is measured from the press point, so slow movement adds up. From (100,
        // 100), a move to (106, 108) is exactly 10 pixels and starts the drag.
        if (!d.useDragThreshold || (e.position - d.pressPosition).magnitude() >= kDragThreshold) {
            Execute<IBeginDragHandler>(drag, d, w_, h_, [&](IBeginDragHandler& x) { x.OnBeginDrag(d); });
            // Set after the handlers, so OnBeginDrag still sees dragging as false.
            d.dragging = true;
            // A drag taken by another element (a scroll view around a button) ends the press.
            GameObject* press = d.pointerPress.get();
            // When the same element has both press and drag, the press stays and a release over it
            // can still click.
            if (press != drag) {
                if (press)
                    Execute<IPointerUpHandler>(press, d, w_, h_,
                                               [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
                d.eligibleForClick = false;
                // Keeps Up from sending this element a second up event.
                d.pointerPress = nullptr;
            }
        }
    }
    // Read again because the begin-drag or up handlers may have destroyed the element. The event
    // that starts a drag also delivers its first OnDrag.
    drag = d.pointerDrag.get();
    if (d.dragging && drag) Execute<IDragHandler>(drag, d, w_, h_, [&](IDragHandler& x) { x.OnDrag(d); });
}

// Sends up, then click, then end-drag, then exit, and rereads each target from the data because
// the handler before may have destroyed it.
void EventSystem::Up(Pointer& p, const PointerEvent& e) {
    PointerEventData& d = p.data;
    d.delta = e.position - d.position;
    d.position = e.position;
    d.pointerCurrentRaycast = Raycast(e.position, w_, h_);

    GameObject* press = d.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, d, w_, h_, [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
    press = d.pointerPress.get();
    // The lookup from the release point must lead to the element that took the press. Pressing a
    // button's label and releasing on its icon clicks, since both lead up to the button.
    if (press && d.eligibleForClick &&
        FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get()) == press)
        Execute<IPointerClickHandler>(press, d, w_, h_,
                                      [&](IPointerClickHandler& x) { x.OnPointerClick(d); });
    GameObject* drag = d.pointerDrag.get();
    if (d.dragging && drag)
        Execute<IEndDragHandler>(drag, d, w_, h_, [&](IEndDragHandler& x) { x.OnEndDrag(d); });

    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    // A finger that lifts leaves whatever it was over.
    UpdateHover(p, nullptr);
    p.finished = true;
    held_.erase(p.id);
    anyFinished_ = true;
}

// Hover covers the hit object and all its parents. Moving from one child of a panel to its sibling
// sends exit to the first and enter to the second, and nothing to the panel, which is in both
// chains. A null hit empties the chain, so everything hovered gets an exit.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    chain_.clear();
    for (GameObject* g = hit; g; g = ParentOf(g)) chain_.emplace_back(g);
    auto inChain = [this](const GameObject* g) {
        return std::any_of(chain_.begin(), chain_.end(),
                           [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    for (const Ref<GameObject>& r : p.hovered) {
        GameObject* g = r.get();
        if (g && !inChain(g))
            Execute<IPointerExitHandler>(g, p.data, w_, h_,
                                         [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    }
    for (const Ref<GameObject>& r : chain_) {
        GameObject* g = r.get();
        bool was = std::any_of(p.hovered.begin(), p.hovered.end(),
                               [g](const Ref<GameObject>& h) { return h.get() == g; });
        if (g && !was)
            Execute<IPointerEnterHandler>(g, p.data, w_, h_,
                                          [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
    }
    // Stored after the events, since both loops compare against the previous chain.
    p.hovered = chain_;
}

}  // namespace engine
