// Going to the background saves the settings: a phone may end a background app unannounced.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/SaveOnPause.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Broadcasts a pause and then a resume to a world holding the saver component, and counts the
// flushes recorded by the in-memory settings store after each.
class SaveOnPauseTest : public EngineTest {};

TEST_F(SaveOnPauseTest, GoingToTheBackgroundFlushesComingBackDoesNot) {
    GameObject* saver = GameObject::Create("SaveOnPause");
    saver->AddComponent<SaveOnPause>();
    Frames(1);
    // Counts over the whole log, so an unchanged 1 after the resume means that no second flush
    // happened.
    auto flushes = [this] {
        int n = 0;
        for (const SettingsWrite& w : memoryStore->log()) n += w.kind == SettingsWrite::Kind::Flush;
        return n;
    };
    Settings::SetInt("coins", 5);
    World::Get().BroadcastApplicationPause(true);
    EXPECT_EQ(flushes(), 1);
    World::Get().BroadcastApplicationPause(false);
    EXPECT_EQ(flushes(), 1);
}

}  // namespace
