// The component life cycle and scene model the game relies on: creation and first steps,
// activation hooks, scene loads, handles, copies and finding objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Checks the regular rules of the component model: when each hook fires, what switching and
// destroying do, how a copy's handles are redirected, and how lookup and re-parenting behave.
// Probe appends its hooks to this shared log, which SetUp empties, and tests compare the whole
// list after stepping frames or switching objects. Spawner and Singleton instead act inside a
// hook, one copying a template in Start, the other claiming a static slot in Awake. Templates sit
// under the template root, where they stay inactive, so it is their copies that wake.
std::vector<std::string> g_log;

class Probe : public Behaviour<Probe> {
  public:
    std::string tagName = "p";
    // Stays -1 until Start has run; the tests give value nothing but 0 or 42, so -1 cannot be
    // mistaken for a reading.
    int seenAtStart = -1;
    int value = 0;
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override {
        // Takes a snapshot of the field, which tells whether the code that made the object had
        // finished setting it by then.
        seenAtStart = value;
        g_log.push_back(tagName + ".Start");
    }
    void Update() override { g_log.push_back(tagName + ".Update"); }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
};

// Makes a copy of its template in its own first step and sets a field on it at once.
class Spawner : public Behaviour<Spawner> {
  public:
    Ref<GameObject> templ;
    Ref<GameObject> spawned;
    bool startRanInsideInstantiate = false;
    void Start() override {
        GameObject* go = Instantiate(templ.get());
        auto* p = go->GetComponent<Probe>();
        // Checked before the field is set. If Start ran inside Instantiate, it would have read 0
        // and this would be true; if it waits until the call is over, it reads the 42 set below.
        startRanInsideInstantiate = p->seenAtStart != -1;
        p->value = 42;
        spawned = go;
    }
};

class Singleton : public Behaviour<Singleton> {
  public:
    // A handle, so it reads empty once the object it names is destroyed. Being static, it is
    // shared by all scenes and outlasts a single test.
    static inline Ref<Singleton> Instance;
    void Awake() override {
        if (Instance && Instance.get() != this) {
            Destroy(gameObject());
            // Destroy does not end the object at once, so without this return the duplicate would
            // go on to take the slot and mark itself to be kept.
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

// One handle to a child, one to a component on that child and one to an object outside the tree,
// which are the three cases a copy has to tell apart.
class LinkHolder : public Behaviour<LinkHolder> {
  public:
    Ref<GameObject> child;
    Ref<Probe> probe;
    Ref<GameObject> outside;
};

class LifeCycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // Emptied so that an instance from an earlier test cannot make the first singleton of this
        // one destroy itself.
        Singleton::Instance = nullptr;
    }
};

TEST_F(LifeCycleTest, EveryAwakeOfASceneRunsBeforeAnyStart) {
    World::Get().RegisterScene("A", [] {
        for (const char* n : {"a", "b"}) {
            auto* go = GameObject::Create(n);
            go->AddComponent<Probe>()->tagName = n;  // the builder sets fields before Awake
        }
    });
    World::Get().LoadSceneNow("A");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Frames(1);
    // The log was not cleared, so the list is cumulative. Awake and OnEnable come in pairs per
    // object, but both Starts run before the first Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifeCycleTest, StartOfACopyComesAfterTheCallThatMadeItAndSeesItsFields) {
    auto* templ = GameObject::Create("T", World::Get().TemplateRoot());
    templ->AddComponent<Probe>();
    auto* spawner = GameObject::Create("S")->AddComponent<Spawner>();
    // Set after AddComponent, which is early enough because only Start reads it.
    spawner->templ = templ;
    // The first frame runs the spawner's Start, which makes the copy; the second leaves room for
    // the copy's own Start.
    Frames(2);
    ASSERT_TRUE(spawner->spawned);
    EXPECT_FALSE(spawner->startRanInsideInstantiate);
    EXPECT_EQ(spawner->spawned->GetComponent<Probe>()->seenAtStart, 42);
}

TEST_F(LifeCycleTest, ActivationCallsEnableAndDisableOnTheSubtree) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>()->tagName = "c";
    g_log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch is untouched; it is inactive only through its parent, and so comes
    // back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    child->GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));

    // Awake waits for the first activation.
    g_log.clear();
    auto* hidden = GameObject::Create("hidden");
    // Switched off before the component is added, so Awake is held back and the tag set on the
    // next line is already in place when it runs.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>()->tagName = "h";
    EXPECT_TRUE(g_log.empty());
    hidden->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(LifeCycleTest, DisabledOrInactiveComponentsGetNoUpdate) {
    auto* go = GameObject::Create("x");
    auto* p = go->AddComponent<Probe>();
    Frames(1);
    g_log.clear();
    p->SetEnabled(false);
    Frames(1);
    p->SetEnabled(true);
    // Enabling logged an OnEnable, and this takes it back before any frame can pass. The three
    // entries without an Update show that both ways of switching off keep the component quiet.
    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.OnDisable"}));
}

TEST_F(LifeCycleTest, SceneLoadHappensAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    World::Get().RegisterScene("A", [] {
        GameObject::Create("Keeper")->AddComponent<Singleton>();
        GameObject::Create("Plain")->AddComponent<Probe>();
    });
    World::Get().RegisterScene("B", [] {});
    World::Get().LoadSceneNow("A");
    Ref<GameObject> keeper = GameObject::Find("Keeper");
    Ref<GameObject> plain = GameObject::Find("Plain");
    ASSERT_TRUE(keeper && plain);

    class Loader : public Behaviour<Loader> {
      public:
        // The loader belongs to scene A and is not kept, so it disappears with the load it asked
        // for and cannot ask again.
        void Update() override { World::Get().LoadScene("B"); }
    };
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    (void)loader;
    Frames(1);  // Start
    Frames(1);  // Update asks for the load; it happens after the frame
    EXPECT_EQ(World::Get().activeScene(), "B");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(plain);

    // Loading A again makes a second singleton, which destroys itself.
    World::Get().LoadSceneNow("A");
    // The second Keeper is only marked in its Awake; this frame's end removes it, and without it
    // the count below would still include it.
    Frames(1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);  // Keeper and the new Plain
    EXPECT_EQ(Singleton::Instance->gameObject(), keeper.get());
}

TEST_F(LifeCycleTest, HandlesReadEmptyAfterDestroyAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("x");
    auto* child = GameObject::Create("y", go->transform());
    Ref<Probe> p = child->AddComponent<Probe>();
    Ref<GameObject> ref = go;
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(p);
    EXPECT_EQ(ref.get(), nullptr);
    // The last entry comes from the child's component: destroying the parent took the whole
    // subtree along.
    EXPECT_EQ(g_log.back(), "p.OnDestroy");

    // Destroy after a delay counts game time.
    auto* later = GameObject::Create("later");
    Ref<GameObject> laterRef = later;
    Destroy(later, 0.5f);
    // After 29 frames the half second is not yet over, and after 31 it is, which fits a step of
    // about 1/60 s. The 30th frame is left unchecked, so rounding in the summed time does not
    // decide the result.
    Frames(29);
    EXPECT_TRUE(laterRef);
    Frames(2);
    EXPECT_FALSE(laterRef);
}

TEST_F(LifeCycleTest, CopyIsNamedCloneAndItsHandlesPointIntoTheCopy) {
    auto* outside = GameObject::Create("outside");
    auto* templ = GameObject::Create("Coin", World::Get().TemplateRoot());
    auto* inner = GameObject::Create("Inner", templ->transform());
    auto* holder = templ->AddComponent<LinkHolder>();
    holder->child = inner;
    holder->probe = inner->AddComponent<Probe>();
    holder->outside = outside;
    templ->transform()->localPosition = {1, 2, 3};

    GameObject* copy = Instantiate(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Coin(Clone)");
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "Inner");
    EXPECT_TRUE(copy->activeInHierarchy());
    // The copy has no parent, so the template's local position becomes its world position.
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
    auto* h = copy->GetComponent<LinkHolder>();
    EXPECT_EQ(h->child.get(), copy->transform()->GetChild(0)->gameObject());
    // A handle to a component is redirected as well, to the matching component in the copied
    // child.
    EXPECT_EQ(h->probe.get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
    EXPECT_EQ(h->outside.get(), outside);
    // The template is untouched.
    EXPECT_EQ(holder->child.get(), inner);
    EXPECT_FALSE(templ->activeInHierarchy());
}

TEST_F(LifeCycleTest, FindByPathAndByNameDepthFirst) {
    auto* root = GameObject::Create("ContainGameMain");
    auto* cam = GameObject::Create("CamContent", root->transform());
    auto* main = GameObject::Create("MainCamera", cam->transform());
    auto* other = GameObject::Create("Other", root->transform());
    // Both objects named Target lie at the same depth, so what decides is that cam was added to
    // root before other.
    auto* deep = GameObject::Create("Target", cam->transform());
    GameObject::Create("Target", other->transform());

    EXPECT_EQ(GameObject::Find("ContainGameMain/CamContent/MainCamera"), main);
    EXPECT_EQ(GameObject::Find("ContainGameMain/Nope"), nullptr);
    EXPECT_EQ(root->transform()->Find("CamContent/MainCamera"), main->transform());
    EXPECT_EQ(root->transform()->FindDeep("Target"), deep->transform());  // pre-order: CamContent first

    // Switches off a middle link of the path: MainCamera's own switch stays on, yet the global
    // search no longer reaches it.
    cam->SetActive(false);
    EXPECT_EQ(GameObject::Find("ContainGameMain/CamContent/MainCamera"), nullptr);   // active only
    EXPECT_EQ(root->transform()->Find("CamContent/MainCamera"), main->transform());  // children: any
}

TEST_F(LifeCycleTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto* a = GameObject::Create("a");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->localScale = {2, 2, 2};
    auto* b = GameObject::Create("b");
    b->transform()->localPosition = {12, 0, 0};
    b->transform()->SetParent(a->transform());
    // World placement is kept by default, so the local value is worked out from the parent: (12 -
    // 10) / 2 = 1.
    EXPECT_NEAR(b->transform()->localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->transform()->position().x, 12.0f, 1e-5f);
    auto* c = GameObject::Create("c");
    c->transform()->localPosition = {1, 0, 0};
    // With false the local values are kept instead, and the object moves in the world: 10 + 2 * 1
    // = 12.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 0.0f, 1e-4f);

    a->transform()->SetEulerAngles({0, 270, 0});
    EXPECT_NEAR(a->transform()->eulerAngles().y, 270.0f, 1e-3f);
    a->transform()->SetEulerAngles({0, -90, 0});
    EXPECT_NEAR(a->transform()->eulerAngles().y, 270.0f, 1e-3f);  // read back in [0, 360)
}

}  // namespace
