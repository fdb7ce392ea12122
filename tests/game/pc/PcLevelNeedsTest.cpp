// Desktop detection, the level needs table and the first-use flags.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "game/pc/PcFirstUse.h"
#include "game/pc/PcLevelNeeds.h"
#include "game/pc/PcPlatform.h"
#include "platform/AndroidDevice.h"
#include "support/GameTest.h"

namespace {

using game::PcLevelNeeds;
using Need = PcLevelNeeds::Need;

// Holds the needs table against the level order resource and a set of chosen rows, then checks how
// PcPlatform and PcFirstUse remember their answers. The platform answer and the preference store
// are shared by the whole process, so the tests that touch them reset or swap them in between to
// imitate a new run.
class PcLevelNeedsTest : public test::GameTest {};

TEST_F(PcLevelNeedsTest, EveryLevelOfTheOrderIsListedOnce) {
    auto order = nlohmann::json::parse(*engine::Resources::LoadText("level_order"));
    const auto& table = PcLevelNeeds::ByScene();
    // Checks one direction only: a scene in the table that is not part of the order is accepted.
    for (const auto& entry : order) {
        std::string scene = entry.get<std::string>();
        EXPECT_TRUE(table.count(scene)) << scene << " is in level_order.json but not in game/pc/PcLevelNeeds.cpp: add "
                                        << "the line {\"" << scene << "\", Need::...} (see its header comment)";
    }
}

TEST_F(PcLevelNeedsTest, NoSceneIsListedTwice) {
    // The map keeps the first of two lines; a second line with another need would be lost.
    std::set<std::string> seen;
    // Reads the raw lines, since ByScene has already merged duplicates and could not show them.
    // insert(...).second is false for a name seen before.
    for (const auto& [scene, need] : PcLevelNeeds::Lines()) EXPECT_TRUE(seen.insert(scene).second) << scene;
}

TEST_F(PcLevelNeedsTest, NeedsAreLookedUpByExactName) {
    struct Case {
        const char* scene;
        Need need;
    } cases[] = {
        {"LevelTricky1", Need::TurnRight}, {"LevelTricky11", Need::UpsideDown}, {"LevelTricky12", Need::Pinch},
        {"Borrick_4", Need::Shake},        {"LogicPuzzle14", Need::ByHand},     {"Level133", Need::Together},
        // Both hands of its player are needed at once: one mouse holds one and drags the other.
        {"Level229", Need::Together},      {"Level3333", Need::TurnRight},      {"Level3", Need::None},
        {"leveltricky1", Need::None},      {"Level1", Need::None},              {"NoSuchScene", Need::None},
    };
    // Near misses give None: another letter case, a shorter number such as Level3 beside
    // Level3333, or an unknown scene. LevelTricky1 and LevelTricky11 keep separate needs although
    // one name begins with the other.
    for (const Case& c : cases) EXPECT_EQ(PcLevelNeeds::Of(c.scene), c.need) << c.scene;
}

TEST_F(PcLevelNeedsTest, PhoneAndMouseNeedsSplitTheValues) {
    // Walks the numeric values, so a need inserted in the middle of the enum shows up here. 1 to 5
    // belong to the phone, 6 and 7 to the mouse, and 0 to neither.
    for (int v = 0; v <= 7; ++v) {
        Need n = static_cast<Need>(v);
        EXPECT_EQ(PcLevelNeeds::IsPhone(n), v >= 1 && v <= 5) << v;
        EXPECT_EQ(PcLevelNeeds::IsMouse(n), v == 6 || v == 7) << v;
    }
}

TEST_F(PcLevelNeedsTest, DetectionAsksForTheDesktopFeatureOnceAndAFailureMeansAPhone) {
    platform::AndroidDevice::SetSystemFeature(game::PcPlatform::PcFeature, true);
    EXPECT_TRUE(game::PcPlatform::IsPc());
    platform::AndroidDevice::SetSystemFeature(game::PcPlatform::PcFeature, false);
    EXPECT_TRUE(game::PcPlatform::IsPc()) << "kept for the run";

    // Drops the remembered answer, so the next IsPc asks the device again.
    game::PcPlatform::SetForTests(std::nullopt);
    platform::AndroidDevice::SetSystemFeature(game::PcPlatform::PcFeature, true);
    platform::AndroidDevice::SetSystemFeatureQueryFails(true);
    EXPECT_FALSE(game::PcPlatform::IsPc());
    platform::AndroidDevice::SetSystemFeatureQueryFails(false);
    EXPECT_FALSE(game::PcPlatform::IsPc()) << "a failed detection is not tried again";
    int exceptions = 0;
    for (auto& e : logs().Entries()) exceptions += e.type == engine::LogType::Exception;
    // One entry for two IsPc calls: the failure is logged and then remembered as a phone, so the
    // second call does not ask.
    EXPECT_EQ(exceptions, 1);
}

TEST_F(PcLevelNeedsTest, FirstUseFlagsAreExactlyOneAndOutliveARestart) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and the directory is cleared first in case
    // an earlier run left one behind.
    fs::path dir = fs::temp_directory_path() / ("pc-first-use-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto open = [&] { engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(dir / "prefs.sqlite")); };
    open();
    EXPECT_FALSE(game::PcFirstUse::Done(game::PcFirstUse::Phone));
    // Only the value 1 counts as done; another non-zero number such as 2 does not.
    engine::PlayerPrefs::SetInt(game::PcFirstUse::MouseIntro, 2);
    EXPECT_FALSE(game::PcFirstUse::Done(game::PcFirstUse::MouseIntro));
    game::PcFirstUse::Mark(game::PcFirstUse::Phone);
    EXPECT_TRUE(game::PcFirstUse::Done(game::PcFirstUse::Phone));
    // Lets go of the store before opening a new one on the same file, so the flag has to come from
    // disk.
    engine::PlayerPrefs::Use(nullptr);
    open();
    EXPECT_TRUE(game::PcFirstUse::Done(game::PcFirstUse::Phone));
    EXPECT_FALSE(game::PcFirstUse::Done(game::PcFirstUse::MouseNeeded));
    // The store is released before its directory is deleted beneath it.
    engine::PlayerPrefs::Use(nullptr);
    fs::remove_all(dir);
}

}  // namespace
