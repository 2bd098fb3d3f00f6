// A settings store that kills its process the moment one key is written: the real store under
// it keeps what the last flush made lasting, as after a crash at that write.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"

class KillingStore final : public engine::SettingsStore {
  public:
    KillingStore(std::unique_ptr<engine::SettingsStore> store, std::string key)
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
    std::unique_ptr<engine::SettingsStore> store_;
    std::string key_;
};

// Runs `body` in a child process on the store in `file`, which dies at the write of `killKey`
// (none: the child lives on and flushes at its end).
inline void RunInChild(const std::string& file, const char* killKey, void (*body)()) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        std::unique_ptr<engine::SettingsStore> store = engine::SqliteSettingsStore::Open(file, &error);
        if (!store) ::_exit(2);
        if (killKey) store = std::make_unique<KillingStore>(std::move(store), killKey);
        engine::Settings::Install(std::move(store));
        body();
        engine::Settings::Save();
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
