// The program's start finishes a data deletion that a cut-short run left pending, before its
// first scene can read anything of the erased player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/ServicesBoot.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "kit/privacy/LocalDataWiper.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "support/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a data directory of its own with a SQLite preference store in it, plants
// preferences and a file there, runs app::BootServices, and checks what is left. The base fixture
// is set up first and torn down last, and the privacy state is reset on both sides, so that one
// test's boot does not carry into the next.
class PrivacyStartTest : public test::ServicesTest {
protected:
    // The process id and a random number keep test processes that run side by side out of each
    // other's directory, which TearDown deletes whole.
    fs::path dir = fs::temp_directory_path() /
                   ("privacy-start-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        ServicesTest::SetUp();
        kit::ZelvoPrivacy::ResetForTests();
        fs::create_directories(dir);
        engine::Application::setPersistentDataPath(dir);
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(dir / "prefs.sqlite"));
    }
    void TearDown() override {
        kit::ZelvoPrivacy::ResetForTests();
        // The store is replaced before remove_all, since its database file lies in that directory.
        engine::PlayerPrefs::Use(nullptr);
        fs::remove_all(dir);
        ServicesTest::TearDown();
    }
};

TEST_F(PrivacyStartTest, TheServicesBootErasesWhatAPendingDeletionLeft) {
    engine::PlayerPrefs::SetInt(kit::LocalDataWiper::PendingKey, 1);
    engine::PlayerPrefs::SetInt("coins", 900);
    engine::PlayerPrefs::Save();
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the boot runs.
    std::ofstream(dir / "player.save") << "progress";

    app::BootServices();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kit::LocalDataWiper::PendingKey));
    EXPECT_FALSE(fs::exists(dir / "player.save"));
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite")) << "the open store is cleared, not deleted under it";
}

TEST_F(PrivacyStartTest, WithoutAMarkTheStartKeepsEverything) {
    engine::PlayerPrefs::SetInt("coins", 900);
    std::ofstream(dir / "player.save") << "progress";
    app::BootServices();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 900);
    EXPECT_TRUE(fs::exists(dir / "player.save"));
}

}  // namespace
