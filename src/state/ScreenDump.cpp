// ScreenDump: the boxes, pages and UI elements of the screen in the state dump.
#include "state/ScreenDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/BoxCloser.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoles.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/RichText.h"
#include "state/Modules.h"

using namespace engine;

namespace {

struct Watched {
    const char* name;
    Modules::ObjectRef* field;
};

// ---- The boxes and pages the dump names ----
// To add one, put a line {"fieldName", &Modules::fieldName} into the list it belongs to: the
// field is the state holder's reference to the box or the page root. Its openings are counted
// from then on, and it shows in `open` / `active` by that name while it is active.
const Watched kBoxes[] = {
    {"mesSaveMeBox", &Modules::mesSaveMeBox},       {"mesSaveMeFullBox", &Modules::mesSaveMeFullBox},
    {"mesNotEnoughKey", &Modules::mesNotEnoughKey}, {"bonusFirstBox", &Modules::bonusFirstBox},
    {"resultOnlineBox", &Modules::resultOnlineBox}, {"mesSetting", &Modules::mesSetting},
    {"listLanguageBox", &Modules::listLanguageBox}, {"rateBox", &Modules::rateBox},
    {"shareFBBox", &Modules::shareFBBox},           {"inviteFBBox", &Modules::inviteFBBox},
    {"mesBuyHoverMore", &Modules::mesBuyHoverMore}, {"mesBuyScoreMore", &Modules::mesBuyScoreMore},
    {"mesPauseGame", &Modules::mesPauseGame},       {"mesCountTime", &Modules::mesCountTime},
};
const Watched kPages[] = {
    {"containMainGame", &Modules::containMainGame},
    {"containHeroConstruct", &Modules::containHeroConstruct},
    {"containAchievement", &Modules::containAchievement},
    {"containShopItem", &Modules::containShopItem},
    {"containHighScore", &Modules::containHighScore},
    {"containOpenBox", &Modules::containOpenBox},
    {"containWheelSpin", &Modules::containWheelSpin},
    {"containScratchCard", &Modules::containScratchCard},
    {"containRank", &Modules::containRank},
    {"containNewStuffUnlocked", &Modules::containNewStuffUnlocked},
    {"containHoverboardUnlocked", &Modules::containHoverboardUnlocked},
};
// ---- End of the table ----

// Per process, as the dump's counts are.
std::map<std::string, int>& Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

// Rides on a watched box or page root and counts each activation of it, also one that is
// undone within the same frame (a not-enough-keys box cancelled at once, say). A copy of the
// object carries a copy of the counter, which counts nothing: it is not the watched object.
class OpenCounter : public Behaviour<OpenCounter> {
  public:
    const Watched* watched = nullptr;
    void OnEnable() override {
        if (watched && watched->field->get() == gameObject()) Counts()[watched->name] += 1;
    }
};

std::function<std::optional<int>()>& CountdownSource() {
    static std::function<std::optional<int>()> source;
    return source;
}

bool Shown(GameObject* go) {
    return go && !go->isDestroyed() && go->activeInHierarchy();
}

// Puts a counter on each watched object that has none yet; one already active counts now.
template <size_t N>
void Watch(const Watched (&list)[N]) {
    for (const Watched& w : list) {
        GameObject* go = w.field->get();
        if (!go || go->isDestroyed()) continue;
        bool counted = false;
        for (const auto& c : go->components())
            if (auto* counter = dynamic_cast<OpenCounter*>(c.get()); counter && counter->watched == &w)
                counted = true;
        if (counted) continue;
        auto* counter = go->AddComponent<OpenCounter>();
        counter->watched = &w;
        // Added to an active object, the counter's OnEnable ran before it knew what it watches.
        if (go->activeInHierarchy()) Counts()[w.name] += 1;
    }
}

std::string ClassName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(raw);
}

// The first component of a box that is the game's own (not the engine's), by class.
std::string BoxClass(const GameObject* go) {
    for (const auto& c : go->components()) {
        std::string name = ClassName(*c);
        if (name.rfind("engine::", 0) != 0) return name;
    }
    return go->name();
}

std::string PathFrom(const GameObject* canvas, const GameObject* go) {
    std::string path = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
        if (t->gameObject() == canvas) break;
    }
    return path;
}

template <size_t N>
bool InTable(const Watched (&list)[N], const GameObject* go) {
    for (const Watched& w : list)
        if (w.field->get() == go) return true;
    return false;
}

void WriteBoxes(nlohmann::json& j) {
    nlohmann::json open = nlohmann::json::array();
    for (const Watched& w : kBoxes)
        if (Shown(w.field->get())) open.push_back(w.name);
    // Boxes the table does not name: any active object that closes itself like a box.
    std::function<void(Transform*)> visit = [&](Transform* t) {
        GameObject* go = t->gameObject();
        if (!Shown(go)) return;
        if (go->GetComponent<BoxCloser>() && !InTable(kBoxes, go)) open.push_back(BoxClass(go));
        for (Transform* child : t->children()) visit(child);
    };
    for (Transform* root : World::Get().roots()) visit(root);
    nlohmann::json shown = nlohmann::json::object();
    for (const Watched& w : kBoxes) shown[w.name] = Counts()[w.name];
    nlohmann::json& boxes = j["boxes"];
    boxes["open"] = open;
    boxes["shown"] = shown;
    if (CountdownSource())
        if (std::optional<int> n = CountdownSource()()) boxes["countdown"] = *n;
}

void WritePages(nlohmann::json& j) {
    nlohmann::json active = nlohmann::json::array();
    nlohmann::json opened = nlohmann::json::object();
    for (const Watched& w : kPages) {
        if (Shown(w.field->get())) active.push_back(w.name);
        opened[w.name] = Counts()[w.name];
    }
    j["pages"] = {{"active", active},
                  {"opened", opened},
                  {"nextPageOpenBox", Modules::nextPageOpenBox},
                  {"nextPageWheelSpin", Modules::nextPageWheelSpin},
                  {"nextPageScratchCard", Modules::nextPageScratchCard}};
}

bool ActsOnPointer(const Component* c) {
    return UiRoles::IsAny<Selectable, EventTrigger, IPointerDownHandler, IPointerUpHandler,
                          IPointerClickHandler, IBeginDragHandler, IDragHandler>(c);
}

void WriteUi(nlohmann::json& j) {
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json labels = nlohmann::json::array();
    int w = 0, h = 0;
    Canvas::CurrentScreen(w, h);
    std::vector<Canvas*> canvases;
    CanvasWalker::OrderedCanvases(canvases);
    for (Canvas* canvas : canvases) {
        const GameObject* root = canvas->gameObject();
        CanvasWalker::Walk(canvas, w, h, [&](const UiNode& n) {
            const GameObject* go = n.go;
            bool acts = false, interactable = n.interactable;
            nlohmann::json operations = nlohmann::json::array();
            for (const auto& c : go->components()) {
                if (!c->enabled() || !ActsOnPointer(c.get())) continue;
                acts = true;
                if (auto* s = UiRoles::As<Selectable>(c.get()))
                    interactable = interactable && s->IsInteractable();
                if (auto* b = dynamic_cast<const Button*>(c.get()))
                    for (const UiCall& call : b->onClick.calls) operations.push_back(call.operation);
                if (auto* t = dynamic_cast<const Toggle*>(c.get()))
                    for (const UiCall& call : t->onValueChanged.calls) operations.push_back(call.operation);
                if (auto* sl = dynamic_cast<const Slider*>(c.get()))
                    for (const UiCall& call : sl->onValueChanged.calls) operations.push_back(call.operation);
                if (auto* t = dynamic_cast<const EventTrigger*>(c.get()))
                    for (const auto& entry : t->triggers)
                        for (const UiCall& call : entry.callback.calls) operations.push_back(call.operation);
            }
            if (acts) {
                const Rect r = CanvasWalker::ScreenBounds(n.placement);
                const Vector2 centre = UiSystem::ScreenToCanvas({r.x + r.width / 2, r.y + r.height / 2});
                buttons.push_back({{"path", PathFrom(root, go)},
                                   {"operations", operations},
                                   {"interactable", interactable},
                                   {"x", centre.x},
                                   {"y", centre.y}});
            }
            // A label drawn fully transparent (a developer's overlay) is not on the screen.
            if (const Label* label = UiRoles::Find<Label>(go);
                label && label->enabled() && label->color.a > 0) {
                // Whether the text as laid out stays inside the label's rectangle. A text on
                // one line fits by its width and its letters' height (a script's line spacing
                // may reach past a tight box without cutting a letter); a longer one must wrap
                // into the box's height.
                bool fits = true;
                if (const auto* rt = go->GetComponent<RectTransform>()) {
                    const Rect box = rt->rect();
                    constexpr float kSlack = 1.5f;
                    const bool oneLine = label->text.find('\n') == std::string::npos &&
                                         label->preferredWidth() <= box.width + kSlack;
                    if (oneLine)
                        fits = static_cast<float>(label->fontSize) <= box.height + kSlack;
                    else
                        fits = label->horizontalOverflow == HorizontalWrapMode::Wrap &&
                               label->preferredHeight() <= box.height + kSlack;
                }
                labels.push_back({{"path", PathFrom(root, go)},
                                  {"text", RichText::Parse(label->text).plain},
                                  {"fits", fits}});
            }
        });
    }
    j["ui"] = {{"buttons", buttons}, {"labels", labels}};
}

}  // namespace

void ScreenDump::SetCountdownSource(std::function<std::optional<int>()> source) {
    CountdownSource() = std::move(source);
}

void ScreenDump::RegisterStateDump(bool countOpenings) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateDump::Register("boxes", WriteBoxes);
    StateDump::Register("pages", WritePages);
    StateDump::Register("ui", WriteUi);
    if (!countOpenings) return;
    // At the start and the end of each frame, so the objects of a scene just built carry their
    // counters before anything can open them.
    auto watch = [] {
        Watch(kBoxes);
        Watch(kPages);
    };
    World::Get().AddInputHook(watch);
    World::Get().AddRenderHook(watch);
}
