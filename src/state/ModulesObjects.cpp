// The state holder's object helpers: layer and renderer switches over subtrees, the depth-first
// child look-up, the share-reward check, the gear icon look-ups and typed reads from a loosely
// typed map.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "state/Modules.h"

using namespace engine;

// Calls itself for each child with the flag set, so the whole subtree is reached. A null parent is
// ignored.
void Modules::SetLayer(GameObject* parent, std::string_view layerName, bool includeChildren) {
    if (!parent) return;
    const int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) return;  // callers pass known names; an unknown one changes nothing
    parent->layer = layer;
    if (!includeChildren) return;
    for (Transform* child : parent->transform()->children()) SetLayer(child->gameObject(), layerName, true);
}

// A branch is searched to its end before the next sibling. If the first child A contains a B and
// the second child is also named B, the one inside A is returned.
GameObject* Modules::GetChildGameObject(GameObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    for (Transform* child : obj->transform()->children()) {
        GameObject* go = child->gameObject();
        if (go->name() == name) return go;
        if (GameObject* deep = GetChildGameObject(go, name)) return deep;
    }
    return nullptr;
}

// A child named in nameStop is skipped with everything below it, but the starting transform is
// never compared with the list. Only the renderer component is switched, so the objects stay
// active.
void Modules::SetAllRenderer(Transform* tran, const TextList& nameStop, bool status) {
    if (!tran) return;
    if (auto* r = tran->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(status);
    for (Transform* child : tran->children()) {
        const std::string& n = child->gameObject()->name();
        if (std::find(nameStop.begin(), nameStop.end(), n) != nameStop.end()) continue;
        SetAllRenderer(child, nameStop, status);
    }
}

// There is no separate flag for the reward: owning the hero codeHeroReward is the record of it.
bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

// Gives null when no row has the code, and callers need a fallback for that.
SpritePtr Modules::ChangeIconHoverboard(const std::string& code) {
    const std::string& use = !code.empty() ? code : !codeSkisTrying.empty() ? codeSkisTrying : codeSkisUse;
    for (const IconHoverBuy& entry : listIcon)
        if (entry.code == use) return entry.icon;
    return nullptr;
}

// The code passed in is not used: the jetpack being tried comes first, then the chosen one. Null
// means no row matches.
SpritePtr Modules::ChangeIconJetpack(const std::string&) {
    Debug::Log("codeJetpackUse " + codeJetpackUse);
    Debug::Log("codeJetpackTrying " + codeJetpackTrying);
    const std::string& use = !codeJetpackTrying.empty() ? codeJetpackTrying : codeJetpackUse;
    for (const IconHoverBuy& entry : listIconJetpacks)
        if (entry.code == use) return entry.icon;
    return nullptr;
}

namespace {

// Leaves the output untouched on failure. Texts are copied as they are, and truth values are
// matched exactly, without trimming blanks.
template <class T>
bool FromText(const std::string& text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // The comma expression stores the value and then returns true for success, which is why
        // the false case also ends in true.
        if (text == "true" || text == "True" || text == "TRUE") return out = true, true;
        if (text == "false" || text == "False" || text == "FALSE") return out = false, true;
        return false;
    } else {
        // The whole text must be the number, allowing blanks around it as general
        // conversions do.
        size_t b = text.find_first_not_of(" \t\r\n");
        size_t e = text.find_last_not_of(" \t\r\n");
        // An empty or all-blank text has no number in it.
        if (b == std::string::npos) return false;
        const char* first = text.data() + b;
        const char* last = text.data() + e + 1;
        // from_chars does not accept a leading plus, so it is stepped over first.
        if (*first == '+') ++first;
        T v{};
        auto [p, ec] = std::from_chars(first, last, v);
        // Both tests are needed: the error code catches a bad or too large number, the end
        // position catches leftovers. " 42 " gives 42, but "12.5" read as an integer stops at the
        // point and fails.
        if (ec != std::errc() || p != last) return false;
        // from_chars also reads texts such as "inf" and "nan", which are refused here.
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(v)) return false;
        out = v;
        return true;
    }
}

template <class T, class N>
bool FromNumber(N n, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::to_string(n);
        // to_string writes a float with six decimals, so 0.5 would come out as "0.500000"; this
        // replaces it with "0.5".
        if constexpr (std::is_floating_point_v<N>) {
            // The shortest text that reads back as the value, as a general conversion gives.
            char buf[64];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, n);
            if (ec == std::errc()) out.assign(buf, p);
        }
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = n != 0;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        double d = static_cast<double>(n);
        if constexpr (std::is_floating_point_v<N>) {
            if (!std::isfinite(d)) return false;
            // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives
            // 4. The text "2.5" is refused for an integer instead.
            d = std::nearbyint(d);
        }
        // The range is checked before the cast, because casting a floating value that does not fit
        // is undefined. A float of 3e9 is refused for an int.
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(d);
        return true;
    } else {
        out = static_cast<T>(n);
        return true;
    }
}

}  // namespace

template <class T>
bool Modules::DictionaryExtensions::TryGetValue(const Dictionary* dict, const std::string& key, T& value) {
    // Cleared first, so every early return leaves the default value rather than what the caller
    // had there.
    value = T{};
    if (!dict) return false;
    auto it = dict->find(key);
    if (it == dict->end()) return false;
    const Arg& a = it->second;
    T out{};
    bool ok = false;
    if (std::holds_alternative<std::monostate>(a)) {
        ok = false;
    } else if (const auto* s = std::get_if<std::string>(&a)) {
        ok = FromText(*s, out);
    } else if (const auto* i = std::get_if<int>(&a)) {
        ok = FromNumber(*i, out);
    } else if (const auto* f = std::get_if<float>(&a)) {
        ok = FromNumber(*f, out);
    } else if (const auto* b = std::get_if<bool>(&a)) {
        // Truth values become words here; through FromNumber they would read "1" and "0".
        if constexpr (std::is_same_v<T, std::string>) {
            out = *b ? "True" : "False";
            ok = true;
        } else {
            ok = FromNumber(*b ? 1 : 0, out);
        }
    }
    // The result is built in a local and copied only on success, which keeps the default in place
    // after a failed conversion.
    if (ok) value = out;
    return ok;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new type needs a line of its own.
template bool Modules::DictionaryExtensions::TryGetValue<int>(const Dictionary*, const std::string&, int&);
template bool Modules::DictionaryExtensions::TryGetValue<long long>(const Dictionary*, const std::string&,
                                                                    long long&);
template bool Modules::DictionaryExtensions::TryGetValue<float>(const Dictionary*, const std::string&,
                                                                float&);
template bool Modules::DictionaryExtensions::TryGetValue<double>(const Dictionary*, const std::string&,
                                                                 double&);
template bool Modules::DictionaryExtensions::TryGetValue<bool>(const Dictionary*, const std::string&, bool&);
template bool Modules::DictionaryExtensions::TryGetValue<std::string>(const Dictionary*, const std::string&,
                                                                      std::string&);
