/*
 * Checks how text is found by name under the asset root, how overrides take its place, which paths
 * are refused and how the root is chosen. The fixture writes a small tree and makes its "game"
 * folder the root; Resources looks in the "Resources" folder below that, while Assets takes paths
 * from the root itself. Root and overrides are static, so they are cleared after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "support/SourceDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("puzzle-assets-" + std::to_string(getpid()));
        fs::remove_all(root_);
        Write("Resources/level_order.json", "[\"Level1\"]");
        Write("Resources/level_order.txt", "txt loses to json");
        Write("Resources/notes.txt", "notes");
        Write("Resources/plain", "no ending");
        Write("Resources/Localization/strings_tr.json", "{\"hello\":\"merhaba\"}");
        Write("Resources/a..b.json", "dots inside a name are fine");
        // Inside the asset root but beside Resources, so Assets may read it and Resources may not.
        Write("secret.txt", "outside Resources");
        Assets::SetRoot(root_ / "game");
    }
    void TearDown() override {
        // An empty path drops the set root, and the environment or the source tree decides again.
        Assets::SetRoot({});
        Resources::ClearOverrides();
        fs::remove_all(root_);
    }
    // Makes the parent folders first, as ofstream creates none. The temporary stream closes at the
    // end of its statement, so the file is complete on return.
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = root_ / "game" / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(ResourcesTest, LooksUpJsonThenTxtThenThePathItself) {
    EXPECT_EQ(Resources::LoadText("level_order"), "[\"Level1\"]");
    EXPECT_EQ(Resources::LoadText("notes"), "notes");
    EXPECT_EQ(Resources::LoadText("plain"), "no ending");
    EXPECT_EQ(Resources::LoadText("Localization/strings_tr"), "{\"hello\":\"merhaba\"}");
    EXPECT_EQ(Resources::LoadText("a..b"), "dots inside a name are fine");
    EXPECT_TRUE(Resources::Exists("level_order"));
    EXPECT_TRUE(Resources::Exists("plain"));

    // A missing name is an ordinary answer here: no value, and no error in the log.
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("missing").has_value());
    EXPECT_FALSE(Resources::Exists("missing"));
    EXPECT_FALSE(Resources::LoadText("Localization").has_value());  // a folder is no text
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourcesTest, OverridesWinUntilCleared) {
    Resources::Override("level_order", "[\"Level9\"]");
    // An override needs no file behind it, and Exists counts it as well.
    Resources::Override("only/in/tests", "x");
    EXPECT_EQ(Resources::LoadText("level_order"), "[\"Level9\"]");
    EXPECT_EQ(Resources::LoadText("only/in/tests"), "x");
    EXPECT_TRUE(Resources::Exists("only/in/tests"));
    Resources::ClearOverrides();
    EXPECT_EQ(Resources::LoadText("level_order"), "[\"Level1\"]");
    EXPECT_FALSE(Resources::Exists("only/in/tests"));
}

TEST_F(ResourcesTest, PathsNeverLeaveTheRoot) {
    // Backslashes count as separators even where the system takes them as plain characters, and
    // "a/.." is refused although it would only lead back to the root.
    const char* refused[] = {"", "/etc/passwd", "../secret.txt", "Resources/../../outside", "a/..", "..",
                             "..\\secret.txt", "a\\..\\..\\x"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // A new capture for each path, so an error logged for one cannot pass the check of the
        // next.
        LogCapture log;
        EXPECT_FALSE(Assets::ReadText(path).has_value());
        EXPECT_FALSE(Assets::Resolve(path).has_value());
        EXPECT_GE(log.Count(LogType::Error), 1);
    }
    LogCapture log;
    // Seen from Resources, this name with .txt added is the real secret.txt, so the refusal comes
    // from the path and not from a missing file.
    EXPECT_FALSE(Resources::LoadText("../secret").has_value());
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_TRUE(log.Contains("../secret", LogType::Error));
    // The length 12 covers the ten characters of the name, the NUL and the x. Cut at the NUL, it
    // would name a file that exists.
    EXPECT_FALSE(Assets::ReadText(std::string_view("secret.txt\0x", 12)).has_value());
    EXPECT_EQ(Assets::ReadText("secret.txt"), "outside Resources");
    EXPECT_EQ(Assets::ReadText("./Resources/notes.txt"), "notes");
}

// The order is a root set by hand, then PUZZLE_ASSETS, then the assets folder of the source tree.
TEST(AssetsRootTest, EnvironmentThenSourceTree) {
    const char* old = std::getenv("PUZZLE_ASSETS");
    // Copied because setenv may invalidate the pointer; afterwards old only tells whether the
    // variable was set.
    std::string saved = old ? old : "";
    Assets::SetRoot({});
    setenv("PUZZLE_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(Assets::Root(), fs::path("/somewhere/assets"));
    EXPECT_EQ(Assets::RootText(), "/somewhere/assets");
    Assets::SetRoot("/set/root");
    EXPECT_EQ(Assets::Root(), fs::path("/set/root"));
    EXPECT_EQ(Assets::RootText(), "/set/root");
    Assets::SetRoot({});
    unsetenv("PUZZLE_ASSETS");
    EXPECT_EQ(Assets::Root(), test::SourceDir() / "assets");
    EXPECT_EQ(Assets::RootText(), (test::SourceDir() / "assets").native());
    // If it was unset at the start, the unsetenv above has already restored that.
    if (old) setenv("PUZZLE_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
