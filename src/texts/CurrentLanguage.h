// CurrentLanguage: the language the interface speaks, as an index into every per-language list
// (the state holder names it Modules::indexLanguage and stores it; it lives here so that the
// text helpers read it without reaching up to the state), and that language's entry of a list.
#pragma once

#include <string>
#include <vector>

class CurrentLanguage {
  public:
    CurrentLanguage() = delete;

    static inline int index = 0;

    // The entry at the current index, none when the index is outside the list.
    template <class T>
    static const T* Entry(const std::vector<T>& list) {
        if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
        return nullptr;
    }
    // The entry at the current index, the first when the index is outside the list (none when
    // the list is empty).
    template <class T>
    static const T* EntryOrFirst(const std::vector<T>& list) {
        if (const T* entry = Entry(list)) return entry;
        return list.empty() ? nullptr : &list.front();
    }
    // The text at the current index, the first when outside, the empty text for an empty list.
    static const std::string& Of(const std::vector<std::string>& list) {
        static const std::string empty;
        const std::string* entry = EntryOrFirst(list);
        return entry ? *entry : empty;
    }
};
