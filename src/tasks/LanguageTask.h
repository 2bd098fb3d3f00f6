// LanguageTask: every text of the task pages in the 11 interface languages (the popup's title
// and notes, the toast and skip texts, one description per task), laid out like AllLanguages:
// field()[Modules::indexLanguage], taskContent()[task id][Modules::indexLanguage]. Built on first
// use from one data file per language compiled into the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class LanguageTask {
  public:
    LanguageTask() = delete;

    using List = std::vector<std::string>;

#define ER_TASK_TEXTS(X) \
    X(taskTitle)         \
    X(taskNote)          \
    X(taskMessage) X(taskSkipNote) X(taskCantSkip) X(taskNotEnough) X(taskTitleBonus) X(taskButSkip)
#define ER_TASK_TEXT_FIELD(name) static const List& name();
    ER_TASK_TEXTS(ER_TASK_TEXT_FIELD)
#undef ER_TASK_TEXT_FIELD
    static const std::vector<List>& taskContent();

    // The entry of `list` in the current language (English when the index is outside it).
    static const std::string& Text(const List& list);
    // The description of a task in the current language; empty for an id outside 0 to 159.
    static const std::string& TaskText(int indexTask);

    // One language file: `origin` labels the messages.
    struct Source {
        std::string_view origin;
        std::string_view text;
    };
    struct Table {
        std::vector<List> fields;  // in the order of ER_TASK_TEXTS
        std::vector<List> content;
        std::vector<std::string> problems;
    };
    // Reads the eleven language files (in language order). A text missing from a language takes
    // the English one; every fault in a file is named in `problems`.
    static Table Build(const std::vector<Source>& languages);
    // The files compiled into the game, in language order.
    static std::vector<Source> GameSources();
    static const std::vector<std::string>& BuildProblems();
};
