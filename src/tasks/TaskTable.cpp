// Reader of the task file (see src/tasks/data/tasks.txt for its columns).
#include "tasks/TaskTable.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

// Turns the embedded tab-separated task text into a TaskTable and gathers a message for every
// fault it meets instead of stopping at the first. Parse walks the lines once, filling the tasks
// and a list of fed tasks per event, while @order lines are set aside. Only after the last line
// are the orders checked against those lists and applied, so an @order may stand before the task
// lines it names. Game runs this once on first use and falls back to an empty table when a single
// problem was reported.
extern "C" const char er_embed_tasks_tasks[];
extern "C" const unsigned long long er_embed_tasks_tasks_size;

namespace {

// Keeps empty parts, so n separators give n + 1 parts and an empty line gives one empty part;
// cols[0] in Parse therefore exists for any line. The parts are views into the caller's text and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = line.find(sep, start);
        parts.push_back(
            line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Drops the empty parts that Split leaves between doubled, leading or trailing spaces, so " a  b"
// gives "a" and "b".
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view w : Split(text, ' '))
        if (!w.empty()) words.push_back(w);
    return words;
}

// Plain decimal digits only: no sign, no spaces, no separators.
bool ParseNumber(std::string_view s, long long& value) {
    // Ten digits reach 9999999999, which fits a long long but not an int, so callers check the
    // range before they narrow the value.
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && ptr == s.data() + s.size();
}

int EventIndex(std::string_view name) {
    for (int i = 0; i < TaskEvents::kCount; ++i)
        if (TaskEvents::kNames[i] == name) return i;
    return -1;
}

bool KindOf(std::string_view word, TaskTable::Kind& kind) {
    using Kind = TaskTable::Kind;
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"count", Kind::count}, {"save", Kind::save}, {"stay", Kind::stay}, {"less", Kind::less}};
    for (auto [name, k] : kKinds)
        if (name == word) {
            kind = k;
            return true;
        }
    return false;
}

}  // namespace

TaskTable::Result TaskTable::Parse(std::string_view text, std::string_view origin) {
    Result result;
    auto problem = [&](int lineNo, const std::string& message) {
        result.problems.push_back(std::string(origin) + ":" + std::to_string(lineNo) + ": " + message);
    };
    // Marks the ids already taken, both to refuse a second line for one task and to find the
    // missing tasks at the end.
    std::array<bool, kTaskCount> seen{};
    std::array<bool, TaskEvents::kCount> ordered{};
    struct Order {
        int line;
        int event;
        std::vector<int> ids;
    };
    std::vector<Order> orders;
    std::array<std::vector<Feed>, TaskEvents::kCount> feeds{};

    // Counts every line, comments and blanks included, so messages match an editor's numbering. A
    // closing newline adds one empty part: "a\nb\n" ends at 3.
    int lineNo = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> cols = Split(line, '\t');
        if (cols[0] == "@order") {
            // The column count is tested first because cols[1] exists only when the line was split
            // far enough.
            int event = cols.size() == 3 ? EventIndex(cols[1]) : -1;
            if (event < 0) {
                problem(lineNo, "an @order line is \"@order<TAB>event<TAB>ids\" with a known event");
                continue;
            }
            if (ordered[event]) problem(lineNo, "a second @order for " + std::string(cols[1]));
            ordered[event] = true;
            Order order{lineNo, event, {}};
            for (std::string_view w : Words(cols[2])) {
                long long id = -1;
                // Only digits pass, so an accepted id is never negative and the upper bound is the
                // one check left before the cast.
                if (!ParseNumber(w, id) || id >= kTaskCount)
                    problem(lineNo, "\"" + std::string(w) + "\" is not a task id");
                else
                    order.ids.push_back(static_cast<int>(id));
            }
            orders.push_back(std::move(order));
            continue;
        }
        if (cols.size() != 6) {
            problem(lineNo, "a task line has 6 columns (id, page, target, kind, run, events), not " +
                                std::to_string(cols.size()));
            continue;
        }
        long long id = -1, page = -1, target = -1;
        if (!ParseNumber(cols[0], id) || id >= kTaskCount) {
            problem(lineNo, "\"" + std::string(cols[0]) + "\" is not a task id (0 to 159)");
            continue;
        }
        if (seen[id]) {
            problem(lineNo, "task " + std::to_string(id) + " is listed twice");
            continue;
        }
        // Set before the other columns are checked, so a task with a bad kind or target is not
        // reported as missing too. A line dropped above for its column count or id leaves no mark.
        seen[id] = true;
        Task& t = tasks_[id];
        t.id = static_cast<int>(id);
        // The page column is only a cross-check: the stored page comes from the id, so task 37
        // must say page 3, since 37 / 10 is 3.
        if (!ParseNumber(cols[1], page) || page != id / kTasksPerPage)
            problem(lineNo,
                    "task " + std::to_string(id) + " belongs on page " + std::to_string(id / kTasksPerPage));
        t.page = static_cast<int>(id / kTasksPerPage);
        if (!ParseNumber(cols[2], target) || target < 1)
            problem(lineNo, "task " + std::to_string(id) + ": the target is a whole number above 0");
        t.target = static_cast<float>(target);
        if (!KindOf(cols[3], t.kind))
            problem(lineNo, "task " + std::to_string(id) + ": the kind is count, save, stay or less");
        if (cols[4] != "run" && cols[4] != "-")
            problem(lineNo, "task " + std::to_string(id) + ": the run column is \"run\" or \"-\"");
        t.run = cols[4] == "run";
        std::vector<std::string_view> events = Words(cols[5]);
        if (events.empty()) problem(lineNo, "task " + std::to_string(id) + " is fed by no event");
        for (std::string_view e : events) {
            // The suffix must come off before the name is looked up; an event written with "=1"
            // feeds the task a fixed 1.
            bool one = e.ends_with("=1");
            if (one) e.remove_suffix(2);
            int event = EventIndex(e);
            if (event < 0) {
                problem(lineNo, "task " + std::to_string(id) + ": unknown event \"" + std::string(e) + "\"");
                continue;
            }
            // The suffix is already gone here, so the same event with and without "=1" counts as
            // listed twice.
            if (std::any_of(feeds[event].begin(), feeds[event].end(),
                            [&](const Feed& f) { return f.task == id; }))
                problem(lineNo, "task " + std::to_string(id) + ": event " + std::string(e) + " listed twice");
            feeds[event].push_back(Feed{static_cast<int>(id), one});
        }
    }
    // Faults of the whole file have no line of their own and carry the number of the last line.
    for (int id = 0; id < kTaskCount; ++id)
        if (!seen[id]) problem(lineNo, "task " + std::to_string(id) + " is missing");

    // An order lists exactly the tasks its event feeds, each once.
    for (const Order& order : orders) {
        std::vector<Feed>& list = feeds[order.event];
        // Sorted copies are compared, so order does not matter here but repeats do: fed 2, 5
        // against given 2, 2, 5 is a fault.
        std::vector<int> fed, given = order.ids;
        for (const Feed& f : list) fed.push_back(f.task);
        std::sort(fed.begin(), fed.end());
        std::sort(given.begin(), given.end());
        if (fed != given) {
            problem(order.line, "the @order of " + std::string(TaskEvents::kNames[order.event]) +
                                    " does not list exactly the tasks it feeds");
            continue;
        }
        // Rebuilds the list in the order's sequence while each feed keeps its own flag: feeds for
        // 2, 5, 9 under the order 9 2 5 become 9, 2, 5. The check above guarantees that find_if
        // finds every id, so its result can be dereferenced. An event without an @order keeps the
        // sequence of the task lines.
        std::vector<Feed> sorted;
        for (int id : order.ids)
            sorted.push_back(
                *std::find_if(list.begin(), list.end(), [id](const Feed& f) { return f.task == id; }));
        list = std::move(sorted);
    }
    for (int e = 0; e < TaskEvents::kCount; ++e)
        if (feeds[e].empty())
            problem(lineNo, "event " + std::string(TaskEvents::kNames[e]) + " feeds no task");

    // The members are filled even when problems were found, so a caller has to look at ok before
    // using the table.
    feeds_ = std::move(feeds);
    runTasks_.clear();
    for (const Task& t : tasks_)
        if (t.run) runTasks_.push_back(t.id);
    result.ok = result.problems.empty();
    return result;
}

const TaskTable& TaskTable::Game() {
    // The static local is built on the first call and shared by all later ones, so the faults are
    // printed once at most.
    static const TaskTable table = [] {
        TaskTable t;
        Result r = t.Parse(std::string_view(er_embed_tasks_tasks, er_embed_tasks_tasks_size), "tasks.txt");
        for (const std::string& p : r.problems) std::fprintf(stderr, "task table: %s\n", p.c_str());
        // A broken table feeds nothing rather than the wrong tasks.
        if (!r.ok) t = TaskTable{};
        return t;
    }();
    return table;
}
