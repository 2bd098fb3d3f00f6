// Small scene builders and a contact recorder shared by the physics tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace physics_test {

using namespace engine;

// Records every contact callback its object gets, by the other object's name.
class ContactLog : public Behaviour<ContactLog> {
  public:
    struct Entry {
        std::string what;   // "enter", "exit", "trigger-enter", "trigger-exit"
        std::string other;  // the other object's name
        Vector3 point;
        int contactCount = 0;
        Vector3 contactMean;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider* o) override {
        entries.push_back({"trigger-enter", o->gameObject()->name(), {}, 0, {}});
    }
    void OnTriggerExit(Collider* o) override {
        entries.push_back({"trigger-exit", o->gameObject()->name(), {}, 0, {}});
    }

    int Count(const std::string& what, const std::string& other) const {
        int n = 0;
        for (const Entry& e : entries)
            if (e.what == what && e.other == other) ++n;
        return n;
    }

  private:
    void Add(const char* what, const Collision& c) {
        Entry e{what, c.gameObject->name(), c.point, c.contactCount(), {}};
        for (const ContactPoint& p : c.contacts)
            e.contactMean += p.point / static_cast<float>(c.contacts.size());
        entries.push_back(e);
    }
};

// A box-shaped object: its transform's scale is the box size.
inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 scale, Vector3 euler = {},
                           bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->transform()->localRotation = Quaternion::Euler(euler);
    go->AddComponent<BoxCollider>()->isTrigger = trigger;
    return go;
}

// The hero's arrangement: a root with the body and a contact log, and a child carrying the
// 1 x 2 x 1 body collider, so the body's box spans y 0..2 above the root's feet point.
struct Hero {
    GameObject* root;
    GameObject* collider;
    Rigidbody* body;
    ContactLog* log;
};

inline Hero MakeHero(Vector3 feet, bool gravity = true) {
    Hero h;
    h.root = GameObject::Create("Hero");
    h.root->transform()->localPosition = feet;
    h.body = h.root->AddComponent<Rigidbody>();
    h.body->useGravity = gravity;
    h.log = h.root->AddComponent<ContactLog>();
    h.collider = GameObject::Create("HeroCollider", h.root->transform());
    h.collider->transform()->localPosition = {0, 1, 0};
    h.collider->transform()->localScale = {1, 2, 1};
    h.collider->AddComponent<BoxCollider>();
    return h;
}

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Physics::ResetSettings();
    }
    void TearDown() override {
        World::Reset();
        Physics::ResetSettings();
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
};

}  // namespace physics_test
