// A purchase stores the coins it spends and the item it buys together: a game killed between
// the two writes comes back with neither, never with the coins gone and the item missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/run/GearModels.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/shop/ButtonBuyItem.h"
#include "menus/shop/ButtonUpgradesItem.h"
#include "menus/pages/PageConstructHero.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/EngineTest.h"
#include "support/KillingStore.h"

using namespace engine;

namespace {

class PurchaseKillTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        dir_ = std::filesystem::temp_directory_path() / ("er-purchase-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "settings.sqlite3").string();
    }
    void TearDown() override {
        Settings::Install(std::make_unique<MemorySettingsStore>());
        std::filesystem::remove_all(dir_);
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }

    std::unique_ptr<SettingsStore> Open() {
        std::string error;
        auto store = SqliteSettingsStore::Open(file_, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // The stored coins and the stored item, through the tamper-checked reads.
    std::pair<std::string, std::string> Stored(const char* itemKey) {
        Settings::Install(Open());
        auto out = std::make_pair(SaveLoadData::LoadData("SaveCoin"), SaveLoadData::LoadData(itemKey));
        Settings::Install(std::make_unique<MemorySettingsStore>());
        return out;
    }

    // Runs `buy` in a child whose store dies at the write of `killKey` (none: lives on).
    void BuyInChild(const char* killKey, void (*buy)()) { RunInChild(file_, killKey, buy); }

    void Seed(int coins) {
        Settings::Install(Open());
        Modules::totalCoin = coins;
        Modules::SaveCoin();
        Modules::SaveSkis();
        Modules::SaveLevelMagnet();
        Settings::Install(std::make_unique<MemorySettingsStore>());
    }

    std::filesystem::path dir_;
    std::string file_;
};

void BuyHoverboard() {
    GameObject* cost = GameObject::Create("Cost");
    cost->AddComponent<RectTransform>();
    cost->AddComponent<Label>()->text = "500";
    auto* buy = GameObject::Create("Buy")->AddComponent<ButtonBuyItem>();
    buy->codeItem = ShopItem::hoverboard;
    buy->textCost = cost->GetComponent<Label>();
    buy->ButtonClick();
}

void BuyMagnetLevel() {
    GameObject* cost = GameObject::Create("Cost");
    cost->AddComponent<RectTransform>();
    cost->AddComponent<Label>()->text = "500";
    auto* buy = GameObject::Create("Upgrade")->AddComponent<ButtonUpgradesItem>();
    buy->codeItem = UpgradeItem::magnet;
    buy->textCost = cost->GetComponent<Label>();
    buy->ButtonClick();
}

// The gear page's buy button on board 002 (5000 coins).
void BuyBoard() {
    GearModels::Publish();
    auto* page = GameObject::Create("GearPage")->AddComponent<PageConstructHero>();
    page->codeSkisChoose = "002";
    page->ButtonCoinSkisClick();
}

}  // namespace

TEST_F(PurchaseKillTest, AKillBetweenTheWritesOfAHoverboardPurchaseKeepsTheCoins) {
    Seed(1000);
    // The coins are written first; the game dies as the board count is written.
    BuyInChild("SaveSkis", &BuyHoverboard);
    EXPECT_EQ(Stored("SaveSkis"), std::make_pair(std::string("1000"), std::string("5")));
    BuyInChild(nullptr, &BuyHoverboard);
    EXPECT_EQ(Stored("SaveSkis"), std::make_pair(std::string("500"), std::string("6")));
}

TEST_F(PurchaseKillTest, AKillBetweenTheWritesOfAnUpgradeKeepsTheCoins) {
    Seed(1000);
    BuyInChild("SaveLevelMagnet", &BuyMagnetLevel);
    EXPECT_EQ(Stored("SaveLevelMagnet"), std::make_pair(std::string("1000"), std::string("0")));
    BuyInChild(nullptr, &BuyMagnetLevel);
    EXPECT_EQ(Stored("SaveLevelMagnet"), std::make_pair(std::string("500"), std::string("1")));
}

TEST_F(PurchaseKillTest, AKillDuringAGearPurchaseKeepsTheCoinsAndTheBoardTogether) {
    Seed(6000);
    // The coins are written before the unlock list; the game dies at the unlock list.
    BuyInChild("SaveSkisUnlock", &BuyBoard);
    EXPECT_EQ(Stored("SaveSkisUnlock"), std::make_pair(std::string("6000"), std::string("")));
    BuyInChild(nullptr, &BuyBoard);
    EXPECT_EQ(Stored("SaveSkisUnlock"), std::make_pair(std::string("1000"), std::string("001;002")));
    EXPECT_EQ(Stored("SaveSkisHero"), std::make_pair(std::string("1000"), std::string("002")));
}
