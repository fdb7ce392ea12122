/*
 * Keeps tests apart from the process-wide state that the save code reads: the environment
 * variable, the asset root, the preference store, the cipher key and the PlayerData hooks. SetUp
 * brings these to a known state, and TearDown restores the variable and resets the rest. A derived
 * fixture with its own SetUp must call this one before it installs hooks.
 */
#pragma once
// Shared set-up of the save store tests: a fresh in-memory preference store, the configured
// pass phrase (no environment override), no hooks, and the fixture files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Assets.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/save/Crypto.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/SaveStoreSettings.h"
#include "support/SourceDir.h"

namespace game::testing {

// Line breaks at the end are dropped, so "abc\r\n" compares equal to a generated "abc". A missing
// file fails the test but still returns empty text, so the caller goes on.
inline std::string ReadSaveFixture(const std::string& name) {
    std::ifstream in((test::SourceDir() / "tests/fixtures/save" / name), std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

class SaveStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string variable(SaveStoreSettings::PassPhraseVariable);
        // The value is copied before unsetenv, which may invalidate the pointer from getenv. The
        // optional tells a variable that was unset from one set to empty text.
        if (const char* value = std::getenv(variable.c_str())) savedPassPhrase_ = value;
        unsetenv(variable.c_str());
        engine::Assets::SetRoot({});
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        Crypto::ResetKey();
        ClearHooks();
    }
    void TearDown() override {
        const std::string variable(SaveStoreSettings::PassPhraseVariable);
        if (savedPassPhrase_) setenv(variable.c_str(), savedPassPhrase_->c_str(), 1);
        else unsetenv(variable.c_str());
        engine::Assets::SetRoot({});
        engine::PlayerPrefs::Use(nullptr);
        Crypto::ResetKey();
        ClearHooks();
    }
    static void ClearHooks() {
        PlayerData::Hooks::savePlayerData = nullptr;
        PlayerData::Hooks::coinsSpent = nullptr;
        PlayerData::Hooks::coinsEarned = nullptr;
        PlayerData::Hooks::hintUsed = nullptr;
    }
    // The cast holds only while the store installed by SetUp is in use; a test that installs
    // another kind must not call this.
    static const engine::MemoryPreferenceStore& Prefs() {
        return static_cast<const engine::MemoryPreferenceStore&>(engine::PlayerPrefs::Store());
    }

private:
    std::optional<std::string> savedPassPhrase_;
};

}  // namespace game::testing
