// A spin or a scratch card is spent together with the prize it pays: a game killed at either
// write comes back with the spin or card unspent and no prize, never with one without the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RewardPageFixture.h"
#include "engine/core/Random.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/PageSpinWheel.h"
#include "support/KillingStore.h"

using namespace engine;

namespace {

// Spin and Scratch go to RunInChild as plain functions without arguments, so they reach their
// pages through these two pointers. SetUp points both at new components before each test.
PageSpinWheel* wheel = nullptr;
PageScratchCard* card = nullptr;

// The 360 steps of 1/60 s make six simulated seconds, so work that the release spreads over frames
// has time to finish before the child ends.
void Spin() {
    Modules::containWheelSpin->SetActive(true);
    wheel->CallStart();
    wheel->ButtonDown();
    wheel->ButtonUp();
    for (int i = 0; i < 6 * 60; ++i) World::Get().Step(1.0 / 60);
}

void Scratch() {
    Modules::containScratchCard->SetActive(true);
    card->CallStart();
    card->ButtonQuickScratch();
}

class PrizeKillTest : public RewardPageFixture {
  protected:
    // The process id in the directory name keeps test processes running side by side off each
    // other's files, and remove_all clears what an earlier process with the same id may have left.
    void SetUp() override {
        RewardPageFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("er-prize-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "settings.sqlite3").string();
        GameObject* camera = Camera(Modules::containWheelSpin);
        wheel = camera->AddComponent<PageSpinWheel>();
        GameObject* face = GameObject::Create("ContentWheel", camera->transform());
        wheel->contentWheel = face;
        // With the same prize on all twelve slots, the expected total does not depend on where the
        // wheel stops.
        wheel->prize.assign(12, 4);  // 2500 coins on every slot
        card = Camera(Modules::containScratchCard)->AddComponent<PageScratchCard>();
        // A single entry leaves the card only index 0 to draw, so the prize is always hoverboards
        // and SaveSkis is the key to check.
        card->listIconBonus = {nullptr};  // index 0: hoverboards
        Modules::nextPageWheelSpin = "MenuGame";
        Modules::nextPageScratchCard = "MenuGame";
    }
    // The memory store goes in first, so the installed store is no longer the one on the file when
    // the directory is deleted.
    void TearDown() override {
        Settings::Install(std::make_unique<MemorySettingsStore>());
        std::filesystem::remove_all(dir_);
        RewardPageFixture::TearDown();
    }
    // The store on disk with one spin, one card, 100 coins and 7 boards.
    void Seed() {
        Install();
        Modules::totalWheelSpin = 1;
        Modules::totalScratchCard = 1;
        Modules::totalCoin = 100;
        Modules::totalSkis = 7;
        Modules::SaveSpinWheel();
        Modules::SaveScratchCard();
        Modules::SaveCoin();
        Modules::SaveSkis();
        Settings::Save();
        Settings::Install(std::make_unique<MemorySettingsStore>());
    }
    // ASSERT_TRUE can only be used in a function returning void, so the opened store is installed
    // here instead of being returned.
    void Install() {
        std::string error;
        auto store = SqliteSettingsStore::Open(file_, &error);
        ASSERT_TRUE(store) << error;
        Settings::Install(std::move(store));
    }
    // Opens the file again, so the value comes from disk and not from the counts this process
    // still holds in Modules.
    std::string Read(const char* key) {
        Install();
        std::string value = Stored(key);
        Settings::Install(std::make_unique<MemorySettingsStore>());
        return value;
    }

    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(PrizeKillTest, AKillAtEitherWriteOfASpinKeepsTheSpinAndPaysNothing) {
    for (const char* key : {"SaveSpinWheel", "SaveCoin"}) {
        SCOPED_TRACE(key);
        // Seeding inside the loop gives each kill the same starting counts, whatever the round
        // before left in the file.
        Seed();
        RunInChild(file_, key, &Spin);
        EXPECT_EQ(Read("SaveSpinWheel"), "1");
        EXPECT_EQ(Read("SaveCoin"), "100");
    }
    Seed();
    // A null key kills at no write. This run shows that the spin does pay when left alone: 100 +
    // 2500 = 2600 coins. Without it, a spin that never wrote anything would pass the loop above.
    RunInChild(file_, nullptr, &Spin);
    EXPECT_EQ(Read("SaveSpinWheel"), "0");
    EXPECT_EQ(Read("SaveCoin"), "2600");
}

TEST_F(PrizeKillTest, AKillAtEitherWriteOfACardKeepsTheCardAndPaysNothing) {
    for (const char* key : {"SaveScratchCard", "SaveSkis"}) {
        SCOPED_TRACE(key);
        Seed();
        RunInChild(file_, key, &Scratch);
        EXPECT_EQ(Read("SaveScratchCard"), "1");
        EXPECT_EQ(Read("SaveSkis"), "7");
    }
    Seed();
    // The child draws from the same source: the one icon, then 15 to 18 boards.
    Random::InitState(3);
    RunInChild(file_, nullptr, &Scratch);
    Random::InitState(3);
    // The result is dropped, but the draw has to be made: it moves the generator past the icon
    // choice, so DrawAmount(0) below returns the same amount the child drew.
    Random::Range(0, 1);
    EXPECT_EQ(Read("SaveScratchCard"), "0");
    EXPECT_EQ(Read("SaveSkis"), std::to_string(7 + PageScratchCard::DrawAmount(0)));
}

}  // namespace
