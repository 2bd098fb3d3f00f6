// The life cycle where game code pushes on it: objects added, destroyed or switched while the
// engine is walking its lists, copies of partly inactive templates, execution order and scene loads
// asked for at awkward moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Plants an action inside a chosen hook, steps the world by whole frames and then checks which
// hooks ran, how often and in what order. Hooked carries the actions as replaceable callbacks,
// while its hooks and those of Early and Late append "id.Hook" strings to this shared log, so the
// vector is the observed call order. SetUp empties it for each test, and several tests empty it
// again after a warm-up frame, so that the comparison covers just the frame of interest. Where a
// table of cases is walked, each round starts from a reset world.
std::vector<std::string> g_log;

// Logs its hooks and runs an optional action inside one of them.
class Hooked : public Behaviour<Hooked> {
  public:
    // Read when a hook runs, so an entry logged before the id is assigned carries the default "h".
    std::string id = "h";
    // Empty unless a test sets one; Run tests for that before calling.
    std::function<void(Hooked*)> onAwake, onEnable, onStart, onUpdate, onLate, onDisable, onDestroy, onCall;
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void Call() { Run("Call", onCall); }
    static void BindOperations(Operations<Hooked>& ops) { ops.Bind("Call", &Hooked::Call); }
    // The callback is taken by value because the coroutine outlives the call: a reference
    // parameter would dangle after the first suspension. The second wait gives a routine whose
    // owner was destroyed by f a chance to resume wrongly, which would show up as an AfterRoutine
    // entry.
    Routine Later(std::function<void(Hooked*)> f) {
        co_await NextFrame();
        f(this);
        co_await NextFrame();
        g_log.push_back(id + ".AfterRoutine");
    }

  private:
    // The entry is written before the action runs, so a hook that destroys its own object is still
    // on record. Nothing of the object is read after f returns, since f may have ended it.
    void Run(const char* hook, const std::function<void(Hooked*)>& f) {
        g_log.push_back(id + "." + hook);
        if (f) f(this);
    }
};

// A type that declares it runs before everything else.
class Early : public Behaviour<Early> {
  public:
    std::string id = "early";
    // Below the order of a Hooked, which keeps the default, so both Start and Update of this type
    // come ahead of it, even if the component was added later.
    int ExecutionOrder() const override { return -100; }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
};

// The counterpart to Early: it sorts behind a Hooked whatever the order of creation.
class Late : public Behaviour<Late> {
  public:
    int ExecutionOrder() const override { return 100; }
    void Start() override { g_log.push_back("late.Start"); }
    void Update() override { g_log.push_back("late.Update"); }
};

// Holds handles to objects, to components and to its own object, so one copy shows which handles
// are redirected into the copy and which stay. The counter shows whether the copy woke exactly
// once.
class Links : public Behaviour<Links> {
  public:
    std::vector<Ref<GameObject>> parts;
    std::vector<Ref<Hooked>> hooks;
    Ref<GameObject> self;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

class LifeCycleEdgesTest : public EngineTest {
  protected:
    // The log is a global and would otherwise carry entries over from the previous test.
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    // Outside a build, Awake and OnEnable run inside AddComponent, before the id is set, and are
    // logged as "h.Awake" and "h.OnEnable". Inside a build or a scene builder they wait, and so
    // carry the id.
    static Hooked* Make(const std::string& id, Transform* parent = nullptr) {
        auto* h = GameObject::Create(id, parent)->AddComponent<Hooked>();
        h->id = id;
        return h;
    }
    // Matches whole entries, so counting "child.OnDestroy" does not pick up "child2.OnDestroy".
    static size_t Count(const std::string& entry) {
        return static_cast<size_t>(std::count(g_log.begin(), g_log.end(), entry));
    }
};

TEST_F(LifeCycleEdgesTest, ExecutionOrderRunsLowerFirstAndAComponentAddedMidPhaseWaitsForItsStart) {
    auto* a = Make("a");
    GameObject::Create("late")->AddComponent<Late>();
    // Uses up the first steps, so that the next frame holds nothing but updates and what they
    // cause.
    Frames(1);
    g_log.clear();
    // An early-ordered component added during Update goes to the front of the list; neither it nor
    // the component that added it may run twice or be skipped in that frame.
    a->onUpdate = [](Hooked* self) {
        if (!self->GetComponent<Early>()) self->gameObject()->AddComponent<Early>();
    };
    Frames(1);
    // Early sorts in front of a, but a's Update is already running when it is added. Its Start
    // therefore comes after the remaining updates and before LateUpdate, and its first Update
    // waits for the next frame. Late still gets its turn although the list grew in front of it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "late.Update", "early.Start", "a.LateUpdate"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.Update", "a.Update", "late.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycleEdgesTest, ASwitchDuringUpdateCountsForThoseLaterInTheOrderThatSameFrame) {
    // a, b, c and d, started; in the next frame a's (or c's) Update switches one of the others.
    // Those after the switcher follow the switch in that very frame, those before it from the
    // next; nobody runs twice or is skipped because the phase's list changed under it.
    struct Case {
        const char* what;
        // Prepares the state between the warm-up frame and the observed one; left empty when all
        // four should begin enabled.
        std::function<void(Hooked*, Hooked*, Hooked*, Hooked*)> before;  // a, b, c, d
        std::function<void(Hooked*, Hooked*, Hooked*, Hooked*)> during;  // from the switcher
        // With c as the switcher there are objects on both sides of it: a and b have had their
        // turn, d has not.
        bool switcherIsC;
        // The ids expected to update in the observed frame, in order.
        std::vector<std::string> updates;
    };
    using H = Hooked*;
    // Take "c enables b, before it": b is off when the frame begins, a runs, then c switches b on.
    // The walk has already passed b's place, so b waits a frame and the result is a, c, d. In "a
    // enables c again" the place is still ahead, so c runs in the same frame.
    const Case cases[] = {
        {"a disables c", {}, [](H, H, H c, H) { c->SetEnabled(false); }, false, {"a", "b", "d"}},
        {"a enables c again",
         [](H, H, H c, H) { c->SetEnabled(false); },
         [](H, H, H c, H) { c->SetEnabled(true); },
         false,
         {"a", "b", "c", "d"}},
        {"a deactivates d's object",
         {},
         [](H, H, H, H d) { d->gameObject()->SetActive(false); },
         false,
         {"a", "b", "c"}},
        {"a activates c's object again",
         [](H, H, H c, H) { c->gameObject()->SetActive(false); },
         [](H, H, H c, H) { c->gameObject()->SetActive(true); },
         false,
         {"a", "b", "c", "d"}},
        {"c enables b, before it",
         [](H, H b, H, H) { b->SetEnabled(false); },
         [](H, H b, H, H) { b->SetEnabled(true); },
         true,
         {"a", "c", "d"}},
        {"c disables and enables b and a",
         {},
         [](H a, H b, H, H) {
             // Both have already updated in this frame. Leaving and re-entering the list, in the
             // opposite order too, must not earn them a second turn or cost d its own.
             a->SetEnabled(false);
             b->SetEnabled(false);
             b->SetEnabled(true);
             a->SetEnabled(true);
         },
         true,
         {"a", "b", "c", "d"}},
        {"a disables itself and d",
         {},
         [](H a, H, H, H d) {
             // The switcher still appears in the result, because its entry was logged before this
             // action ran.
             a->SetEnabled(false);
             d->SetEnabled(false);
         },
         false,
         {"a", "b", "c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        World::Reset();
        Hooked* a = Make("a");
        Hooked* b = Make("b");
        Hooked* c = Make("c");
        Hooked* d = Make("d");
        Frames(1);
        // Calling an empty std::function throws, so cases without preparation must be passed over.
        if (k.before) k.before(a, b, c, d);
        Hooked* switcher = k.switcherIsC ? c : a;
        bool done = false;
        // Captures the locals of this round by reference. That holds because the single frame
        // below runs before they go out of scope, and the next round resets the world first.
        switcher->onUpdate = [&](Hooked*) {
            if (done) return;
            done = true;
            k.during(a, b, c, d);
        };
        g_log.clear();
        Frames(1);
        // Keeps the update entries and strips the seven characters of ".Update", so "a.Update"
        // becomes "a". The dot matters: the last seven characters of "a.LateUpdate" are "eUpdate",
        // which does not match. The length test comes first because the unsigned subtraction would
        // wrap on a shorter entry.
        std::vector<std::string> updates;
        for (const std::string& e : g_log)
            if (e.size() > 7 && e.compare(e.size() - 7, 7, ".Update") == 0)
                updates.push_back(e.substr(0, e.size() - 7));
        EXPECT_EQ(updates, k.updates);
    }
}

// The objects are made in the order late, plain, early, so a list in creation order would fail
// here.
TEST_F(LifeCycleEdgesTest, StartsOfOneBatchFollowExecutionOrder) {
    GameObject::Create("l")->AddComponent<Late>();
    Make("a");
    GameObject::Create("e")->AddComponent<Early>();
    g_log.clear();
    Frames(1);
    // The same frame goes on to log updates, so only the first three entries are compared.
    EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 3),
              (std::vector<std::string>{"early.Start", "a.Start", "late.Start"}));
}

TEST_F(LifeCycleEdgesTest, DestroyingAtOnceDuringAPhaseSkipsNobodyAndFreesNothingInUse) {
    auto* a = Make("a");
    auto* b = Make("b");
    Make("c");
    Frames(1);
    g_log.clear();
    // A handle rather than the raw pointer, because it can still be asked about the object after
    // the object is gone.
    Ref<GameObject> aRef = a->gameObject();
    // b removes a, which already ran, and then itself; c must still get its Update.
    b->onUpdate = [aRef](Hooked* self) {
        // Removing a shortens the list in front of the running element, and removing b takes out
        // the running element itself. A walk by plain index would then step over c. The callback
        // is also stored in b, so b's memory has to last until this call returns.
        World::Get().DestroyImmediate(aRef.get());
        World::Get().DestroyImmediate(self->gameObject());
    };
    Frames(1);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(Count("c.Update"), 1u);
    EXPECT_EQ(Count("b.Update"), 1u);
    EXPECT_EQ(Count("a.OnDestroy"), 1u);
    EXPECT_EQ(Count("b.OnDestroy"), 1u);
    // b was destroyed between the two phases, so it must be gone from the later one as well.
    EXPECT_EQ(Count("b.LateUpdate"), 0u);
    EXPECT_EQ(World::Get().objectCount(), 1u);
}

TEST_F(LifeCycleEdgesTest, AnObjectMayDestroyItselfFromAnyOfItsHooks) {
    using Setter = std::function<void(Hooked*, std::function<void(Hooked*)>)>;
    // Each setter puts the same destroying action in a different place. Most hooks just need the
    // callback assigned, but Call and Routine have to be scheduled too: the first by the name
    // bound in BindOperations, the second as a coroutine that acts a frame later.
    const std::pair<const char*, Setter> hooks[] = {
        {"Awake", [](Hooked* h, auto f) { h->onAwake = f; }},
        {"OnEnable", [](Hooked* h, auto f) { h->onEnable = f; }},
        {"Start", [](Hooked* h, auto f) { h->onStart = f; }},
        {"Update", [](Hooked* h, auto f) { h->onUpdate = f; }},
        {"LateUpdate", [](Hooked* h, auto f) { h->onLate = f; }},
        {"OnDisable", [](Hooked* h, auto f) { h->onDisable = f; }},
        {"Call",
         [](Hooked* h, auto f) {
             h->onCall = f;
             h->Invoke("Call", 0.0f);
         }},
        {"Routine", [](Hooked* h, auto f) { h->StartRoutine(h->Later(f)); }},
    };
    // Eight places times two ways of destroying gives sixteen rounds, each in a fresh world
    // between two bystanders.
    for (bool immediate : {false, true}) {
        for (const auto& [hook, set] : hooks) {
            World::Reset();
            g_log.clear();
            Make("before");
            World::Get().BeginBuild();  // so that Awake sees the action
            auto* self = Make("self");
            set(self, [immediate](Hooked* h) {
                if (immediate)
                    World::Get().DestroyImmediate(h->gameObject());
                else
                    Destroy(h->gameObject());
            });
            World::Get().EndBuild();
            Make("after");
            Ref<Hooked> ref = self;
            Frames(1);
            // Nothing in an ordinary frame disables the object, so this case has to be set off by
            // hand, after a first frame in which self is still alive.
            if (std::string(hook) == "OnDisable") self->gameObject()->SetActive(false);
            Frames(2);
            const std::string what = std::string(hook) + (immediate ? " at once" : " at the frame's end");
            EXPECT_FALSE(ref) << what;
            // Exactly one: an object destroyed from inside OnDisable must not be torn down a
            // second time by the switch that was already under way.
            EXPECT_EQ(Count("self.OnDestroy"), 1u) << what;
            EXPECT_EQ(Count("self.AfterRoutine"), 0u) << what;
            // One frame plus two more makes three updates. A bystander with fewer was skipped, and
            // one with more was run twice, when self left the list.
            EXPECT_EQ(Count("before.Update"), 3u) << what;
            EXPECT_EQ(Count("after.Update"), 3u) << what;
            EXPECT_EQ(World::Get().objectCount(), 2u) << what;
        }
    }
}

TEST_F(LifeCycleEdgesTest, DestroyCascadesFromHooks) {
    struct Case {
        const char* name;
        bool immediateFromHook;  // the child's hook destroys its parent at once, or at the frame's end
    };
    for (const Case& k : {Case{"deferred", false}, Case{"immediate", true}}) {
        World::Reset();
        g_log.clear();
        auto* parent = Make("parent");
        auto* child = Make("child", parent->transform());
        // A second component on the same object, without an action. It shows that the remaining
        // components still get their hooks after the first one has destroyed the parent.
        child->gameObject()->AddComponent<Hooked>()->id = "child2";
        Ref<GameObject> parentRef = parent->gameObject();
        // The parent's subtree contains the child that is being destroyed at this moment, so the
        // teardown re-enters an object it is already working on.
        child->onDestroy = [parentRef, k](Hooked*) {
            if (k.immediateFromHook)
                World::Get().DestroyImmediate(parentRef.get());
            else
                Destroy(parentRef.get());
        };
        Destroy(child->gameObject());
        // One frame is enough for the deferred case too: a destroy requested while the frame's end
        // is being processed is still carried out in that frame.
        Frames(1);
        EXPECT_FALSE(parentRef) << k.name;
        for (const char* e : {"child.OnDisable", "child.OnDestroy", "child2.OnDisable", "child2.OnDestroy",
                              "parent.OnDisable", "parent.OnDestroy"})
            EXPECT_EQ(Count(e), 1u) << k.name << " " << e;
        EXPECT_EQ(World::Get().objectCount(), 0u) << k.name;
    }
}

TEST_F(LifeCycleEdgesTest, DestroyOfASubtreeDisablesEverythingBeforeDestroyingAnything) {
    auto* parent = Make("p");
    Make("c", parent->transform());
    Frames(1);
    g_log.clear();
    Destroy(parent->gameObject());
    Frames(1);
    ASSERT_GE(g_log.size(), 4u);
    // The frame may log updates first, so the last four entries are taken. Parent comes before
    // child in both passes, and c is already disabled when p gets its OnDestroy, so a hook there
    // finds no half-running children.
    EXPECT_EQ(std::vector<std::string>(g_log.end() - 4, g_log.end()),
              (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifeCycleEdgesTest, AnObjectDestroyedInItsCreationStepNeverStarts) {
    // A second copy of a singleton removes itself in Awake, as the game's singletons do.
    for (bool inScene : {false, true}) {
        World::Reset();
        g_log.clear();
        World::Get().RegisterScene("S", [] {
            auto* h = GameObject::Create("dup")->AddComponent<Hooked>();
            h->id = "dup";
            // Destroy takes effect at the end of the frame, so the object still exists when the
            // first frame begins. The pending request alone has to keep Start and Update away.
            h->onAwake = [](Hooked* self) { Destroy(self->gameObject()); };
        });
        if (inScene)
            World::Get().LoadSceneNow("S");
        else {
            World::Get().BeginBuild();
            auto* h = GameObject::Create("dup")->AddComponent<Hooked>();
            h->id = "dup";
            // This route hands over the component itself, while the scene route hands over its
            // object; the expected counts are the same.
            h->onAwake = [](Hooked* self) { Destroy(self); };
            World::Get().EndBuild();
        }
        Frames(2);
        EXPECT_EQ(Count("dup.Start"), 0u) << inScene;
        EXPECT_EQ(Count("dup.Update"), 0u) << inScene;
        EXPECT_EQ(Count("dup.OnDestroy"), 1u) << inScene;
    }
}

TEST_F(LifeCycleEdgesTest, ACopyMadeInACreationStepDoesNotWakeLaterObjectsOfTheSameBuild) {
    // Stays inactive under the template root, so it logs nothing itself and the exact list below
    // shows the copy alone.
    auto* templ = GameObject::Create("T", World::Get().TemplateRoot())->AddComponent<Hooked>();
    templ->id = "copy";
    Ref<GameObject> t = templ->gameObject();
    World::Get().RegisterScene("S", [t] {
        auto* a = GameObject::Create("a")->AddComponent<Hooked>();
        a->id = "a";
        a->onAwake = [t](Hooked*) {
            Instantiate(t.get());
            g_log.push_back("a.AwakeEnds");
        };
        GameObject::Create("b")->AddComponent<Hooked>()->id = "b";
    });
    World::Get().LoadSceneNow("S");
    // The copy goes through Awake and OnEnable inside the Instantiate call, before a's Awake has
    // ended. b belongs to the outer build and must keep waiting until a has had its OnEnable; a
    // nested step that woke everything pending would put b ahead of "a.AwakeEnds".
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "copy.Awake", "copy.OnEnable", "a.AwakeEnds",
                                               "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifeCycleEdgesTest, AHookThatSwitchesTheObjectBackStopsTheRestOfTheSweep) {
    auto* go = GameObject::Create("x");
    auto* first = go->AddComponent<Hooked>();
    first->id = "first";
    go->AddComponent<Hooked>()->id = "second";
    // Static so that the lambda can use it without a capture, and therefore set again below on
    // every run.
    static bool once;
    once = true;
    first->onDisable = [](Hooked* self) {
        // The flag is cleared before SetActive is called, so a nested OnDisable cannot switch the
        // object back over and over.
        if (std::exchange(once, false)) self->gameObject()->SetActive(true);
    };
    g_log.clear();
    go->SetActive(false);
    // Whatever the interleaving, the object ends active and every component ends enabled.
    EXPECT_TRUE(go->activeInHierarchy());
    // Every component was enabled when the log was cleared, so equal counts mean it ended enabled.
    // Zero of each also passes: the sweep may stop before it reaches the second component.
    EXPECT_EQ(Count("second.OnDisable"), Count("second.OnEnable"));
    EXPECT_EQ(Count("first.OnDisable"), Count("first.OnEnable"));
}

TEST_F(LifeCycleEdgesTest, CopiesOfPartlyInactiveTemplatesWakeOnlyWhatIsActive) {
    auto* templ = GameObject::Create("Piece", World::Get().TemplateRoot());
    auto* links = templ->AddComponent<Links>();
    auto* on = GameObject::Create("On", templ->transform());
    auto* off = GameObject::Create("Off", templ->transform());
    // Active itself, but held inactive by Off above it, which is the case where waking must be put
    // off.
    auto* under = GameObject::Create("Under", off->transform());
    off->SetActive(false);
    links->parts = {on, off, under};
    links->self = templ;
    for (GameObject* g : {on, under}) {
        auto* h = g->AddComponent<Hooked>();
        h->id = g->name();
        links->hooks.push_back(h);
    }
    auto* outside = GameObject::Create("Outside");
    // The fourth entry lies outside the template, so copying must leave this one handle alone.
    links->parts.push_back(outside);
    g_log.clear();

    GameObject* copy = Instantiate(templ);
    auto* cl = copy->GetComponent<Links>();
    Transform* ct = copy->transform();
    ASSERT_EQ(cl->parts.size(), 4u);
    EXPECT_EQ(cl->parts[0].get(), ct->Find("On")->gameObject());
    EXPECT_EQ(cl->parts[1].get(), ct->Find("Off")->gameObject());
    EXPECT_EQ(cl->parts[2].get(), ct->Find("Off/Under")->gameObject());
    EXPECT_EQ(cl->parts[3].get(), outside);
    // A handle to the template's root becomes a handle to the copy's root, not just those to
    // children.
    EXPECT_EQ(cl->self.get(), copy);
    EXPECT_EQ(cl->hooks[0].get(), ct->Find("On")->gameObject()->GetComponent<Hooked>());
    EXPECT_EQ(cl->hooks[1].get(), ct->Find("Off/Under")->gameObject()->GetComponent<Hooked>());
    EXPECT_EQ(links->parts[0].get(), on);  // the template keeps its own

    EXPECT_FALSE(ct->Find("Off")->gameObject()->activeSelf());
    EXPECT_FALSE(ct->Find("Off/Under")->gameObject()->activeInHierarchy());
    // The template never woke, so its counter was still zero when copied, and the copy's own Awake
    // makes it one.
    EXPECT_EQ(cl->awakeCount, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"On.Awake", "On.OnEnable"}));
    ct->Find("Off")->gameObject()->SetActive(true);
    // Under gets its postponed Awake on its first activation, while On, already awake, gets
    // nothing more.
    EXPECT_EQ(g_log, (std::vector<std::string>{"On.Awake", "On.OnEnable", "Under.Awake", "Under.OnEnable"}));
}

TEST_F(LifeCycleEdgesTest, SceneLoadsWaitForTheFrameEndAndTheLastRequestWins) {
    std::vector<std::string> built;
    // The name is captured by value because the loop variable is gone by the time a builder runs.
    for (const char* n : {"A", "B", "C"})
        World::Get().RegisterScene(n, [&built, n] {
            built.push_back(n);
            GameObject::Create(std::string("in") + n);
        });
    World::Get().LoadSceneNow("A");
    // Asked outside a frame (a scripted press): nothing is replaced under the caller's feet.
    World::Get().LoadScene("B");
    World::Get().LoadScene("C");
    EXPECT_EQ(World::Get().activeScene(), "A");
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    Frames(1);
    EXPECT_EQ(World::Get().activeScene(), "C");
    // B is absent: the later request replaced it before its builder was ever called.
    EXPECT_EQ(built, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
}

TEST_F(LifeCycleEdgesTest, ASceneBuilderThatAsksForAnotherSceneFinishesFirst) {
    World::Get().RegisterScene("First", [] {
        GameObject::Create("f1");
        // The request arrives while First is still being built. Acting on it at once would tear
        // the scene down under its own builder, so f2 has to appear and First stays active until
        // the frame ends.
        World::Get().LoadScene("Second");
        GameObject::Create("f2");
    });
    World::Get().RegisterScene("Second", [] { GameObject::Create("s"); });
    World::Get().LoadSceneNow("First");
    EXPECT_EQ(World::Get().activeScene(), "First");
    EXPECT_NE(GameObject::Find("f2"), nullptr);
    Frames(1);
    EXPECT_EQ(World::Get().activeScene(), "Second");
    EXPECT_EQ(GameObject::Find("f1"), nullptr);
}

TEST_F(LifeCycleEdgesTest, WhatAnUnloadingObjectMakesDoesNotLeakIntoTheNextScene) {
    // Debris is created while A is being unloaded, after the point where a simple list of A's
    // objects would have been taken, yet it has to go with A.
    World::Get().RegisterScene("A",
                               [] { Make("a")->onDestroy = [](Hooked*) { GameObject::Create("Debris"); }; });
    World::Get().RegisterScene("B", [] {});
    World::Get().LoadSceneNow("A");
    World::Get().LoadSceneNow("B");
    EXPECT_EQ(GameObject::Find("Debris"), nullptr);
    EXPECT_EQ(World::Get().objectCount(), 0u);
}

TEST_F(LifeCycleEdgesTest, KeepingAChildAcrossLoadsKeepsItsWholeTree) {
    World::Get().RegisterScene("A", [] {
        auto* root = GameObject::Create("Root");
        auto* child = GameObject::Create("Child", root->transform());
        // Called on a child, not on a root. Finding the path "Root/Child" afterwards shows that
        // the parent was kept as well and that the child still hangs from it.
        DontDestroyOnLoad(child);
        GameObject::Create("Other");
    });
    World::Get().RegisterScene("B", [] {});
    World::Get().LoadSceneNow("A");
    World::Get().LoadSceneNow("B");
    EXPECT_NE(GameObject::Find("Root/Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

TEST_F(LifeCycleEdgesTest, NothingJoinsAnObjectThatIsGoing) {
    auto* dying = Make("dying");
    auto* other = GameObject::Create("other");
    Ref<GameObject> made;
    // Tries three ways in: moving an existing object under the dying one, creating a child there,
    // and adding a component. The two objects survive without a parent, and the component never
    // wakes.
    dying->onDestroy = [other, &made](Hooked* self) {
        other->transform()->SetParent(self->transform());
        made = GameObject::Create("late", self->transform());
        self->gameObject()->AddComponent<Hooked>()->id = "added";
    };
    Destroy(dying->gameObject());
    Frames(1);
    // Neither is left pointing at a freed parent.
    EXPECT_EQ(other->transform()->parent(), nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    // One more frame, in case the added component had merely been queued to wake later.
    Frames(1);
    EXPECT_EQ(Count("added.Awake"), 0u);
}

}  // namespace
