// The task text table (see LanguageTask.h); the files are src/tasks/data/texts-<code>.txt with
// one "key<TAB>text" line per text: a field name, or "task N" for the description of task N.
#include "tasks/LanguageTask.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "texts/CurrentLanguage.h"
#include "texts/TextData.h"

#define ER_TASK_EMBED(code)                              \
    extern "C" const char er_embed_tasks_texts_##code[]; \
    extern "C" const unsigned long long er_embed_tasks_texts_##code##_size;
ER_TASK_EMBED(en)
ER_TASK_EMBED(ru)
ER_TASK_EMBED(fr)
ER_TASK_EMBED(de)
ER_TASK_EMBED(es)
ER_TASK_EMBED(pt)
ER_TASK_EMBED(ar)
ER_TASK_EMBED(ja)
ER_TASK_EMBED(ko)
ER_TASK_EMBED(zh)
ER_TASK_EMBED(vi)
#undef ER_TASK_EMBED

namespace {

constexpr int kLanguages = TextData::kLanguageCount;
constexpr int kTasks = 160;

constexpr std::array kFieldNames = {
#define ER_TASK_TEXT_NAME(name) std::string_view(#name),
    ER_TASK_TEXTS(ER_TASK_TEXT_NAME)
#undef ER_TASK_TEXT_NAME
};
constexpr int kFields = static_cast<int>(kFieldNames.size());

// The slot of a key: a field's index, kFields + id for "task id", -1 for anything else.
int SlotOf(std::string_view key) {
    for (int i = 0; i < kFields; ++i)
        if (kFieldNames[i] == key) return i;
    if (!key.starts_with("task ")) return -1;
    std::string_view digits = key.substr(5);
    int id = -1;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty() || digits.size() > 3 ||
        id < 0 || id >= kTasks)
        return -1;
    return kFields + id;
}

std::string KeyOf(int slot) {
    return slot < kFields ? std::string(kFieldNames[slot]) : "task " + std::to_string(slot - kFields);
}

const LanguageTask::Table& Game() {
    static const LanguageTask::Table table = [] {
        LanguageTask::Table t = LanguageTask::Build(LanguageTask::GameSources());
        for (const std::string& p : t.problems) std::fprintf(stderr, "task texts: %s\n", p.c_str());
        return t;
    }();
    return table;
}

}  // namespace

LanguageTask::Table LanguageTask::Build(const std::vector<Source>& languages) {
    Table t;
    const int slots = kFields + kTasks;
    std::vector<std::array<std::string, kLanguages>> texts(slots);
    std::vector<std::array<bool, kLanguages>> have(slots);
    for (int lang = 0; lang < kLanguages; ++lang) {
        if (lang >= static_cast<int>(languages.size())) {
            t.problems.push_back("no file for language " + std::string(TextData::kCodes[lang]));
            continue;
        }
        const Source& src = languages[lang];
        std::string_view text = src.text;
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        int lineNo = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty() || line.front() == '#') continue;
            const std::string where = std::string(src.origin) + ":" + std::to_string(lineNo) + ": ";
            size_t tab = line.find('\t');
            int slot = tab == std::string_view::npos ? -1 : SlotOf(line.substr(0, tab));
            if (slot < 0) {
                t.problems.push_back(where + "expected \"key<TAB>text\" with a known key");
                continue;
            }
            if (have[slot][lang]) {
                t.problems.push_back(where + KeyOf(slot) + " is given twice");
                continue;
            }
            std::string_view value = line.substr(tab + 1);
            if (value.empty() || value.find('\t') != std::string_view::npos) {
                t.problems.push_back(where + KeyOf(slot) + ": the text is empty or holds a tab");
                continue;
            }
            have[slot][lang] = true;
            texts[slot][lang] = std::string(value);
        }
    }
    for (int slot = 0; slot < slots; ++slot)
        for (int lang = 0; lang < kLanguages; ++lang)
            if (!have[slot][lang]) {
                t.problems.push_back(std::string(TextData::kCodes[lang]) + ": " + KeyOf(slot) +
                                     " is missing");
                texts[slot][lang] = texts[slot][0];
            }
    for (int slot = 0; slot < slots; ++slot) {
        List list(texts[slot].begin(), texts[slot].end());
        (slot < kFields ? t.fields : t.content).push_back(std::move(list));
    }
    return t;
}

std::vector<LanguageTask::Source> LanguageTask::GameSources() {
    std::vector<Source> s;
    auto add = [&](const char* origin, const char* data, unsigned long long size) {
        s.push_back({origin, {data, static_cast<size_t>(size)}});
    };
#define ER_TASK_SOURCE(code) \
    add("texts-" #code ".txt", er_embed_tasks_texts_##code, er_embed_tasks_texts_##code##_size);
    ER_TASK_SOURCE(en)
    ER_TASK_SOURCE(ru)
    ER_TASK_SOURCE(fr)
    ER_TASK_SOURCE(de)
    ER_TASK_SOURCE(es)
    ER_TASK_SOURCE(pt)
    ER_TASK_SOURCE(ar)
    ER_TASK_SOURCE(ja)
    ER_TASK_SOURCE(ko)
    ER_TASK_SOURCE(zh)
    ER_TASK_SOURCE(vi)
#undef ER_TASK_SOURCE
    return s;
}

const std::vector<std::string>& LanguageTask::BuildProblems() {
    return Game().problems;
}

#define ER_TASK_TEXT_DEF(name)                       \
    const LanguageTask::List& LanguageTask::name() { \
        static const int slot = SlotOf(#name);       \
        return Game().fields[slot];                  \
    }
ER_TASK_TEXTS(ER_TASK_TEXT_DEF)
#undef ER_TASK_TEXT_DEF

const std::vector<LanguageTask::List>& LanguageTask::taskContent() {
    return Game().content;
}

const std::string& LanguageTask::Text(const List& list) {
    return CurrentLanguage::Of(list);
}

const std::string& LanguageTask::TaskText(int indexTask) {
    static const std::string empty;
    const auto& content = taskContent();
    if (indexTask < 0 || indexTask >= static_cast<int>(content.size())) return empty;
    return Text(content[indexTask]);
}
