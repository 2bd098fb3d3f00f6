// The task table as the game ships it: which tasks each event feeds, in which order, with which
// targets and kinds; and the parser's refusal of a broken file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tasks/TaskTable.h"

namespace {

using Kind = TaskTable::Kind;

// One row of expectations for an event. Both tests of the shipped table walk these rows, and the
// loops run over the rows rather than over the events, so a new event is compared only once it has
// a row in Table().
struct Expected {
    TaskEvent event;
    // The position in this list is compared too: the same ids in another order fail. A task fed by
    // several events repeats its target in each row, as task 69 does with 200 under both
    // rollGroundTrain and rollMonoTrain.
    std::vector<std::pair<int, float>> tasks;  // id, target, in feeding order
    // Only a value other than count is compared with the tasks of the row. A row whose tasks have
    // mixed kinds therefore stays at count: challengeDone holds 17, 95 and 114, and their kinds
    // are checked one by one in the kinds test.
    Kind kind = Kind::count;
    bool one = false;  // the tasks take 1 whatever the amount
};

// The six tasks that count coins paid out. They form the whole coinsSpent row and the start of the
// shopWheelSpin row, so a target changed here changes both expectations.
std::vector<std::pair<int, float>> Spend() {
    return {{53, 50000}, {64, 80000}, {94, 2000000}, {124, 400000}, {135, 800000}, {156, 900000}};
}

// Builds the rows anew on each call. The two shop rows are put together first because they share
// tasks with coinsSpent.
std::vector<Expected> Table() {
    // Written out in full because the box tasks are interleaved with the spending ones: 20 comes
    // before 53, and 61 sits between 53 and 64. Appending to Spend() could not give that order, so
    // a spending target changed in Spend() has to be changed here as well.
    auto shopBox = std::vector<std::pair<int, float>>{
        {20, 1},       {53, 50000},   {61, 3}, {64, 80000}, {94, 2000000}, {124, 400000},
        {135, 800000}, {156, 900000}, {73, 6}, {131, 3},    {145, 6}};
    auto shopSpin = Spend();
    // Here the purchase's own tasks, 100 and 144, come after all six spending tasks, so appending
    // gives the right order.
    shopSpin.insert(shopSpin.end(), {{100, 1}, {144, 20}});
    return {
        {TaskEvent::coinPickup, {{0, 100}, {12, 200}, {18, 500}, {45, 400}, {70, 15000}}},
        {TaskEvent::magnetCoin,
         {{0, 100},
          {12, 200},
          {18, 500},
          {28, 50},
          {41, 200},
          {45, 400},
          {62, 250},
          {70, 15000},
          {106, 4000},
          {117, 6000},
          {132, 240}}},
        {TaskEvent::coinLoss,
         {{0, 100},
          {12, 200},
          {18, 500},
          {28, 50},
          {41, 200},
          {45, 400},
          {62, 250},
          {70, 15000},
          {106, 4000}}},
        {TaskEvent::jetpackCoin, {{10, 100}}},
        {TaskEvent::boatCoin, {{104, 20000}, {113, 500}, {120, 1000}}},
        {TaskEvent::powerUpPickup, {{2, 2}, {34, 12}, {86, 50}, {110, 120}, {128, 25}}},
        {TaskEvent::keyPickup, {{57, 2}}},
        {TaskEvent::sneakerPickup,
         {{5, 2}, {38, 5}, {50, 3}, {65, 4}, {92, 100}, {116, 500}, {122, 30}, {136, 30}, {152, 15}}},
        {TaskEvent::magnetPickup, {{21, 3}, {42, 5}, {130, 20}}},
        {TaskEvent::jetpackPickup, {{25, 2}, {48, 5}, {67, 15}, {137, 300}}},
        {TaskEvent::mysteryBoxPickup, {{31, 2}, {43, 5}, {68, 8}, {118, 4}, {138, 80}}},
        {TaskEvent::barrelHit, {{7, 5}, {49, 10}, {76, 15}, {87, 200}, {101, 500}}},
        {TaskEvent::barrelPassed, {{37, 10}, {40, 30}, {97, 200}}},
        {TaskEvent::challengeDone, {{17, 1}, {95, 5}, {114, 20}}},
        {TaskEvent::scoreGained,
         {{1, 1000},
          {8, 2000},
          {16, 6000},
          {47, 100000},
          {52, 50000},
          {58, 250000},
          {71, 500000},
          {78, 250000},
          {85, 50000},
          {109, 80000},
          {123, 50000},
          {140, 120000},
          {142, 500000},
          {148, 1500000},
          {157, 2000000}}},
        {TaskEvent::boatScore, {{98, 60000}}},
        {TaskEvent::laneStay,
         {{11, 6}, {22, 8}, {46, 10}, {79, 25}, {83, 25}, {154, 20}, {159, 30}},
         Kind::stay},
        {TaskEvent::scoreNoCoin,
         {{13, 500}, {36, 1000}, {72, 1500}, {81, 2000}, {111, 4000}, {143, 12000}},
         Kind::stay},
        {TaskEvent::scoreNoJump, {{82, 5000}, {102, 10000}, {134, 15000}, {158, 25000}}, Kind::stay},
        {TaskEvent::scoreNoPowerUp, {{153, 120000}}, Kind::stay},
        {TaskEvent::friendPassed, {{80, 1}, {105, 2}}},
        {TaskEvent::caught, {{29, 10}, {108, 5}}, Kind::less},
        {TaskEvent::jump, {{3, 20}, {19, 30}, {91, 2000}, {99, 300}, {151, 70}}},
        {TaskEvent::boatJump, {{141, 10}}},
        {TaskEvent::roll, {{6, 10}, {9, 30}, {44, 40}, {93, 3000}, {107, 250}, {119, 100}, {150, 1000}}},
        {TaskEvent::rollCentre, {{112, 500}}},
        {TaskEvent::rollLeft, {{139, 200}}},
        {TaskEvent::rollRight, {{147, 300}}},
        {TaskEvent::rollGroundTrain, {{51, 30}, {69, 200}}},
        {TaskEvent::rollMonoTrain, {{54, 30}, {69, 200}}},
        {TaskEvent::landBarrier, {{23, 2}, {60, 15}, {77, 25}}},
        {TaskEvent::landGroundTrain, {{35, 10}, {129, 50}}},
        {TaskEvent::landMonoTrain, {{33, 10}, {129, 50}}},
        {TaskEvent::leaveTrain, {{15, 20}}},
        {TaskEvent::barrierPassed, {{14, 20}, {63, 80}, {133, 80}, {149, 100}}},
        {TaskEvent::trainPassed, {{115, 4000}}},
        {TaskEvent::trainBounce, {{55, 6}, {125, 8}, {155, 12}}},
        {TaskEvent::bounceFinished, {{27, 3}}},
        {TaskEvent::hoverboardUsed, {{4, 1}, {74, 15}, {127, 5000}}},
        {TaskEvent::hoverboardNoCrash, {{30, 1}, {32, 3}, {56, 3}, {75, 5}, {126, 10}, {146, 24}}},
        {TaskEvent::boatRide, {{84, 1}, {90, 10}}},
        {TaskEvent::droneCaught, {{88, 10}}},
        {TaskEvent::templeChest, {{89, 5}, {96, 15}}},
        {TaskEvent::scoreBoosterUsed, {{26, 7}, {39, 4}}},
        {TaskEvent::highScorePage, {{24, 1}}},
        {TaskEvent::wheelSpin, {{103, 10}}},
        {TaskEvent::coinsSpent, Spend()},
        {TaskEvent::shopMysteryBox, shopBox},
        {TaskEvent::shopWheelSpin, shopSpin},
        {TaskEvent::jetpackUnlocked, {{59, 1}}},
        {TaskEvent::hoverboardUnlocked, {{66, 1}}},
        {TaskEvent::boatUnlocked, {{121, 6}}},
    };
}

}  // namespace

// Walks the rows and compares each feed with the expected id and target at the same index, then
// uses the ids it has met to show that no task is left without an event.
TEST(TaskTable, EveryEventFeedsItsTasksInOrderWithTheirTargets) {
    const TaskTable& table = TaskTable::Game();
    // A set, because one task may hang on several events: task 0 is fed by coinPickup, magnetCoin
    // and coinLoss but must count once in the total at the end.
    std::set<int> fed;
    for (const Expected& e : Table()) {
        const auto& feeds = table.feeds(e.event);
        // Adds the event's name to each failure reported in the rest of this pass. The name is
        // looked up by the enum's integer value, so kNames has to keep the order of TaskEvent.
        SCOPED_TRACE(std::string(TaskEvents::kNames[static_cast<int>(e.event)]));
        // Must stop the test rather than just report: the loop below uses one index for both
        // lists, and a longer feeds list would read past the end of e.tasks.
        ASSERT_EQ(feeds.size(), e.tasks.size());
        for (size_t i = 0; i < feeds.size(); ++i) {
            // A feed holds only the task's id, while target, page and kind belong to the task
            // itself. That is why the target has to agree in all rows that name the same task.
            const TaskTable::Task& task = table.task(feeds[i].task);
            EXPECT_EQ(feeds[i].task, e.tasks[i].first);
            EXPECT_EQ(task.id, e.tasks[i].first);
            // Ten tasks to a page by integer division: tasks 0 to 9 are on page 0, task 53 is on
            // page 5 and task 159 is on page 15.
            EXPECT_EQ(task.page, task.id / 10);
            EXPECT_FLOAT_EQ(task.target, e.tasks[i].second);
            fed.insert(task.id);
        }
    }
    // Repeats across rows have been folded by the set, so this counts distinct ids.
    EXPECT_EQ(fed.size(), 160u);  // every task is fed by some event
}

// Covers what the feeding test leaves out: how a task counts, which feeds of a box purchase count
// one, and which tasks are listed as run tasks.
TEST(TaskTable, KindsOnesAndRunTasksAreAsTheTasksAreWorded) {
    const TaskTable& table = TaskTable::Game();
    for (const Expected& e : Table())
        if (e.kind != Kind::count) {
            // The id is streamed because several tasks share this line, and without it a failure
            // would not say which one has the wrong kind.
            for (auto [id, target] : e.tasks) EXPECT_EQ(table.task(id).kind, e.kind) << id;
        }
    // The two stored challenge counters; task 17 counts only in memory.
    EXPECT_EQ(table.task(95).kind, Kind::save);
    EXPECT_EQ(table.task(114).kind, Kind::save);
    EXPECT_EQ(table.task(17).kind, Kind::count);
    // Samples from rows left at count, which the loop above skips.
    for (int id : {0, 17, 53, 121}) EXPECT_EQ(table.task(id).kind, Kind::count);

    // In a shop purchase the item bought counts 1, the coins count the price.
    for (const auto& f : table.feeds(TaskEvent::shopMysteryBox)) {
        // These five are the ids of the shopMysteryBox row that are not in Spend().
        const bool box = f.task == 20 || f.task == 61 || f.task == 73 || f.task == 131 || f.task == 145;
        // Compares in both directions: the five box tasks must have the flag, and the six spending
        // tasks must not.
        EXPECT_EQ(f.one, box) << f.task;
    }

    // Compares whole vectors, so the ids must come in ascending order as well as be the right
    // ones. A task that becomes or stops being a run task needs its id added or removed here.
    EXPECT_EQ(table.runTasks(),
              (std::vector<int>{1,   7,   8,   12,  16,  18,  19,  25,  26,  27,  42,  43,  44,  45,
                                49,  50,  52,  55,  65,  74,  76,  78,  85,  99,  107, 109, 119, 120,
                                122, 123, 125, 130, 136, 140, 148, 149, 151, 152, 155, 157}));
}

// Feeds the parser small texts, each with one deliberate fault, and looks for a fragment of the
// message that names it. The file name given to Parse is just a label here, as the text itself is
// passed in.
TEST(TaskTable, ParserNamesEveryFault) {
    // The columns are separated by tabs: id, page, target, kind, run mark and events. Most cases
    // below are this row with a single column spoiled, so the message can be tied to that column.
    const std::string good = "0\t0\t100\tcount\t-\tcoinPickup\n";
    struct Case {
        // Held without the line break, which is added when the text is parsed.
        std::string line;
        // A fragment of the message, not all of it, so the rest of the wording may change freely.
        std::string fault;
    } cases[] = {
        {"0\t1\t100\tcount\t-\tcoinPickup", "belongs on page 0"},
        {"0\t0\t-5\tcount\t-\tcoinPickup", "target"},
        {"0\t0\t100\tsometimes\t-\tcoinPickup", "kind"},
        {"0\t0\t100\tcount\tyes\tcoinPickup", "run column"},
        {"0\t0\t100\tcount\t-\tcoinPickupp", "unknown event"},
        {"0\t0\t100\tcount\t-\t", "fed by no event"},
        {"160\t16\t1\tcount\t-\tjump", "not a task id"},
        {"0\t0\t100\tcount", "6 columns"},
        {"@order\tjump\t3 19", "does not list exactly"},
    };
    // Each case gets a fresh table, so rows parsed for one case cannot cause problems in the next.
    for (const Case& c : cases) {
        TaskTable table;
        TaskTable::Result r = table.Parse(c.line + "\n", "t.txt");
        // This alone proves little, because a text of one line lacks nearly all tasks and is
        // refused for that as well. The search through the problems below shows that the intended
        // fault was noticed.
        EXPECT_FALSE(r.ok) << c.line;
        bool named = false;
        for (const std::string& p : r.problems) named = named || p.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << c.line << " should name: " << c.fault;
    }
    TaskTable table;
    TaskTable::Result twice = table.Parse(good + good, "t.txt");
    // Looks at the first problem only, so the repeated row has to be reported ahead of the tasks
    // that are absent.
    EXPECT_NE(twice.problems.front().find("listed twice"), std::string::npos);
    // Missing tasks and events that feed nothing are faults too.
    EXPECT_GT(twice.problems.size(), 150u);
}
