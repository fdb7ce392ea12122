/*
 * Exercises the static PlayerPrefs calls over a store held in memory: defaults, values of
 * different kinds, deletion and replacing the store. Use(nullptr) puts an empty memory store in
 * place, and the fixture calls it on both sides of each test so that no key leaks into the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(nullptr); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, MissingKeysAnswerTheDefault) {
    // The cast of a pointer gives null for another type, so this shows that Use(nullptr) installs
    // a memory store.
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("x", "def"), "def");
    // Asking with a default must not store it: the key is still absent after the getters above.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherKindAnswersTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 1.5f);
    // Digits on purpose: GetInt and GetFloat must answer their default and not parse the text. Nor
    // is the int 5 converted when read as a float.
    PlayerPrefs::SetString("text", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("float", -1), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("text", "d"), "12");
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("text"));
    // The last write decides the kind.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // Saving an emptied store has to go through without trouble; there is no result to compare.
    PlayerPrefs::Save();
}

TEST_F(PlayerPrefsTest, UseReplacesTheStore) {
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->Set("preset", 3);
    // Taken before the move, which leaves the unique_ptr null, and used only to compare addresses
    // while that store is installed.
    auto* raw = store.get();
    PlayerPrefs::Use(std::move(store));
    EXPECT_EQ(&PlayerPrefs::Store(), raw);
    EXPECT_EQ(PlayerPrefs::GetInt("preset"), 3);
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("preset"));
}

}  // namespace
}  // namespace engine
