// Operations published by name, so buttons, animation events, delayed calls and messages can
// call a component's public operation from data ("CallRun", "NextButtonClick").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;

// The one optional argument of an operation: none, int, float, bool or text.
using Arg = std::variant<std::monostate, int, float, bool, std::string>;

int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
bool ArgToBool(const Arg& a);
std::string ArgToString(const Arg& a);

using OperationFn = std::function<void(Component*, const Arg&)>;

// The transparent marker, together with std::equal_to<>, lets the map be searched with a
// string_view without building a std::string for each lookup.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class OperationTable {
  public:
    // Adding a name again replaces the earlier function, so the last binding wins.
    void Add(std::string name, OperationFn fn) { ops_[std::move(name)] = std::move(fn); }
    // Returns null for an unknown name. The pointer survives later additions, since unordered_map
    // keeps its elements in place when it grows, but it must not outlive the table.
    const OperationFn* Find(std::string_view name) const {
        auto it = ops_.find(name);
        return it == ops_.end() ? nullptr : &it->second;
    }
    bool empty() const { return ops_.empty(); }

  private:
    std::unordered_map<std::string, OperationFn, StringHash, std::equal_to<>> ops_;
};

// Used in a component's `static void BindOperations(Operations<T>& ops)`.
template <class T>
class Operations {
  public:
    explicit Operations(OperationTable& t) : table_(t) {}
    // The method's signature selects the overload, and with it the conversion applied to the
    // argument. This one ignores the argument.
    void Bind(std::string name, void (T::*fn)()) {
        // The cast is unchecked, so the function must be called with a component that really is a
        // T. The lambda captures just fn and does not depend on this binder.
        table_.Add(std::move(name), [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); });
    }
    void Bind(std::string name, void (T::*fn)(int)) {
        table_.Add(std::move(name),
                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgToInt(a)); });
    }
    void Bind(std::string name, void (T::*fn)(float)) {
        table_.Add(std::move(name),
                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgToFloat(a)); });
    }
    void Bind(std::string name, void (T::*fn)(bool)) {
        table_.Add(std::move(name),
                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgToBool(a)); });
    }
    // The converted text is a temporary that ends with the call, so a method that needs it later
    // must copy it.
    void Bind(std::string name, void (T::*fn)(const std::string&)) {
        table_.Add(std::move(name),
                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgToString(a)); });
    }
    void Bind(std::string name, void (T::*fn)(std::string)) {
        table_.Add(std::move(name),
                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgToString(a)); });
    }

  private:
    // Held by reference, so the table must outlive the binder.
    OperationTable& table_;
};

}  // namespace engine
