// A purchase stores the coins it spends and the item it buys together: a game killed between
// the two writes comes back with neither, never with the coins gone and the item missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/shop/ButtonBuyItem.h"
#include "menus/shop/ButtonUpgradesItem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The real store, with a process that dies the moment one key is written.
class KillingStore final : public SettingsStore {
  public:
    KillingStore(std::unique_ptr<SettingsStore> store, std::string key)
        : store_(std::move(store)), key_(std::move(key)) {}
    int GetInt(std::string_view key, int d) const override { return store_->GetInt(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override {
        return store_->GetString(key, d);
    }
    void SetInt(std::string_view key, int value) override {
        Check(key);
        store_->SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Check(key);
        store_->SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
    void DeleteKey(std::string_view key) override { store_->DeleteKey(key); }
    void DeleteAll() override { store_->DeleteAll(); }
    bool Flush() override { return store_->Flush(); }
    std::vector<std::string> Keys() const override { return store_->Keys(); }

  private:
    void Check(std::string_view key) const {
        if (key == key_) ::kill(::getpid(), SIGKILL);
    }
    std::unique_ptr<SettingsStore> store_;
    std::string key_;
};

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
    void BuyInChild(const char* killKey, void (*buy)()) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = Open();
            if (!store) ::_exit(2);
            Settings::Install(killKey ? std::make_unique<KillingStore>(std::move(store), killKey)
                                      : std::move(store));
            buy();
            Settings::Save();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (killKey) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the store was never written";
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }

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
    buy->codeItem = 2;
    buy->textCost = cost->GetComponent<Label>();
    buy->ButtonClick();
}

void BuyMagnetLevel() {
    GameObject* cost = GameObject::Create("Cost");
    cost->AddComponent<RectTransform>();
    cost->AddComponent<Label>()->text = "500";
    auto* buy = GameObject::Create("Upgrade")->AddComponent<ButtonUpgradesItem>();
    buy->codeItem = 2;
    buy->textCost = cost->GetComponent<Label>();
    buy->ButtonClick();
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
