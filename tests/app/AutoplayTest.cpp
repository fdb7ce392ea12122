// The autoplay walks the player's road: the home screen's play control (through a popup in
// front of it), each level, the win screen, and tells a forced win and a level's errors.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayReport.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelEndTestSupport.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

namespace test {

// A level whose help ends it, as a level's own solution does.
class SolvedLevel : public game::LevelBase, public game::IHelpableLevel {
public:
    engine::Task<bool> GetHelp() override {
        Win(nullptr);
        return engine::FromResult(true);
    }
    static void Describe(engine::TypeBuilder<SolvedLevel>& t) { t.Base<game::LevelBase>(); }
};

// The same, and it logs an error when it starts.
class NoisyLevel : public SolvedLevel {
public:
    void Start() override {
        SolvedLevel::Start();
        engine::Log::Error("NoisyLevel: something went wrong");
    }
    static void Describe(engine::TypeBuilder<NoisyLevel>& t) { t.Base<game::LevelBase>(); }
};

// A level won by the Space key: played by its walkthrough, its help does nothing.
class KeyLevel : public game::LevelBase {
public:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Win(nullptr);
    }
    static void Describe(engine::TypeBuilder<KeyLevel>& t) { t.Base<game::LevelBase>(); }
};

ENGINE_REGISTER_COMPONENT(KeyLevel);
ENGINE_REGISTER_COMPONENT(SolvedLevel);
ENGINE_REGISTER_COMPONENT(NoisyLevel);

}  // namespace test

namespace {

using Outcome = app::AutoplayReport::Outcome;
using How = app::AutoplayReport::How;

class AutoplayTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::Override("level_order", R"(["Intro", "Level1", "Level2", "Level3"])");
        engine::SceneManager::RegisterSceneText("Level1", test::LevelSceneWithCanvas("SolvedLevel"));
        engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("NoisyLevel"));
        // Its help does nothing: only the skip offer's fallback ends it.
        engine::SceneManager::RegisterSceneText("Level3", test::LevelSceneWithCanvas("ScriptedLevel"));
        SetRemote("rate_level_index_android", 1000);
        game::DataManager::playerData().SetCoins(500);
    }

    // Options with no walkthroughs: every level by the skip.
    static app::AutoplayOptions Unwalked() {
        app::AutoplayOptions options;
        options.walkthroughs = nullptr;
        return options;
    }
    // Options whose walkthroughs are `scripts` by scene.
    static app::AutoplayOptions Walking(std::map<std::string, std::string> scripts) {
        app::AutoplayOptions options;
        options.levelSeconds = 20;
        options.walkthroughs = [scripts = std::move(scripts)](const std::string& scene) -> std::optional<app::InputScript> {
            auto it = scripts.find(scene);
            if (it == scripts.end()) return std::nullopt;
            return app::InputScript::Parse(it->second);
        };
        return options;
    }
    // A full-screen popup in front of everything on the home screen, pressed away by a tap.
    void CoverHome() {
        engine::GameObject* popup = engine::GameObject::Create("Popup", true);
        popup->transform()->SetParent(Find("Canvas")->transform(), false);
        auto* rect = popup->GetComponent<engine::RectTransform>();
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
        popup->AddComponent<engine::Image>();
        popup->AddComponent<engine::Button>()->onClick.AddListener([popup] { popup->SetActive(false); });
    }
};

TEST_F(AutoplayTest, PlaysTheRoadFromHomeAndTellsForcedWinsAndErrors) {
    game::DataManager::playerData().SetLastReachedLevel(1);
    ASSERT_TRUE(Load("Home"));
    CoverHome();
    app::AutoplayReport report(3, false);
    app::PlayRoad(engine(), Unwalked(), report);

    ASSERT_EQ(report.rows().size(), 3u);
    EXPECT_EQ(report.rows()[0].scene, "Level1");
    EXPECT_EQ(report.rows()[0].outcome, Outcome::Won);
    EXPECT_EQ(report.rows()[0].errors, 0);
    EXPECT_EQ(report.rows()[1].scene, "Level2");
    EXPECT_EQ(report.rows()[1].outcome, Outcome::Won);
    EXPECT_EQ(report.rows()[1].errors, 1);
    EXPECT_EQ(report.rows()[1].firstError, "NoisyLevel: something went wrong");
    EXPECT_EQ(report.rows()[2].scene, "Level3");
    EXPECT_EQ(report.rows()[2].outcome, Outcome::Forced);
    EXPECT_FALSE(report.AllWon());
    EXPECT_EQ(game::DataManager::playerData().LastReachedLevel(), 4);
}

TEST_F(AutoplayTest, ALostLevelEndsTheRoadAndTheRestIsNotReached) {
    engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("PlainLevel"));
    game::DataManager::playerData().SetLastReachedLevel(1);
    ASSERT_TRUE(Load("Home"));
    app::AutoplayOptions options = Unwalked();
    options.levelSeconds = 20;
    app::AutoplayReport report(3, false);
    app::PlayRoad(engine(), options, report);
    ASSERT_EQ(report.rows().size(), 3u);
    EXPECT_EQ(report.rows()[0].outcome, Outcome::Won);
    EXPECT_NE(report.rows()[1].outcome, Outcome::Won);
    EXPECT_EQ(report.rows()[2].outcome, Outcome::NotReached);
    EXPECT_FALSE(report.AllWon());
}

// A level with a walkthrough is played by it, one without by the skip; the table tells which.
TEST_F(AutoplayTest, PlaysALevelByItsWalkthroughAndTellsHowEachWasWon) {
    engine::Resources::Override("level_order", R"(["Intro", "Level1", "Level2"])");
    engine::SceneManager::RegisterSceneText("Level1", test::LevelSceneWithCanvas("KeyLevel"));
    engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("SolvedLevel"));
    game::DataManager::playerData().SetLastReachedLevel(1);
    ASSERT_TRUE(Load("Home"));
    app::AutoplayReport report(2, false);
    app::PlayRoad(engine(), Walking({{"Level1", "wait 0.5\nkey space\nuntil NextLevelWin 10"}}), report);
    ASSERT_EQ(report.rows().size(), 2u);
    EXPECT_EQ(report.rows()[0].outcome, Outcome::Won);
    EXPECT_EQ(report.rows()[0].how, How::Walkthrough);
    EXPECT_EQ(report.rows()[1].outcome, Outcome::Won);
    EXPECT_EQ(report.rows()[1].how, How::Skip);
    EXPECT_TRUE(report.AllWon()) << report.rows()[1].firstError;
    EXPECT_EQ(report.WonBy(How::Walkthrough), 1);
}

// A walkthrough that does not win its level, or cannot run, ends the road there, naming the
// script line it had reached.
TEST_F(AutoplayTest, AWalkthroughThatDoesNotWinEndsTheRoadNamingItsLine) {
    engine::SceneManager::RegisterSceneText("Level1", test::LevelSceneWithCanvas("KeyLevel"));
    struct Case {
        const char* script;
        const char* note;
    } cases[] = {
        {"wait 0.5\nkey a\nuntil NextLevelWin 3", "line 3: \"NextLevelWin\" did not come within 3 s"},
        {"wait 0.5\nkey a", "line 2 reached, the last"},
        {"tap Canvas/nothing", "line 1: no active object \"Canvas/nothing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        game::DataManager::playerData().SetLastReachedLevel(1);
        ASSERT_TRUE(Load("Home"));
        app::AutoplayReport report(3, false);
        app::PlayRoad(engine(), Walking({{"Level1", c.script}}), report);
        ASSERT_EQ(report.rows().size(), 3u);
        EXPECT_EQ(report.rows()[0].outcome, Outcome::Stuck);
        EXPECT_EQ(report.rows()[0].how, How::Walkthrough);
        EXPECT_NE(report.rows()[0].note.find(c.note), std::string::npos) << report.rows()[0].note;
        EXPECT_EQ(report.rows()[1].outcome, Outcome::NotReached);
        EXPECT_FALSE(report.AllWon());
    }
}

// A logic turn offered on the road is played through its entry screen and both puzzles.
TEST_F(AutoplayTest, PlaysThroughALogicTurnOnItsRoad) {
    engine::Resources::Override("level_order", R"(["Intro", "Level1", "Level2"])");
    engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("SolvedLevel"));
    engine::Resources::Override("logic_places", R"({"LogicPuzzle1": 1})");
    test::AdStandIns::Start(false, true);
    game::DataManager::playerData().SetLastReachedLevel(1);
    ASSERT_TRUE(Load("Home"));
    app::AutoplayReport report(2, false);
    app::PlayRoad(engine(), Unwalked(), report);
    ASSERT_EQ(report.rows().size(), 2u);
    EXPECT_TRUE(report.AllWon());
    EXPECT_EQ(game::SceneTransitionManager::currentLogicPuzzleNo(), 2);
    EXPECT_TRUE(game::DataManager::playerData().flags.Contains("logic_2_played"));
}

// A log file gets one line per level, never a line redrawn with carriage returns.
// A level that logged an error fails the run although it was won.
TEST(AutoplayReportTest, AnErrorInAWonLevelFailsTheRun) {
    app::AutoplayReport report(1, false);
    report.Add({"Level1", Outcome::Won, 3, 10, 1, "boom"});
    EXPECT_FALSE(report.AllWon());
}

TEST(AutoplayReportTest, LineByLineProgressWritesALinePerLevel) {
    app::AutoplayReport report(2, true, true);
    testing::internal::CaptureStderr();
    report.ShowProgress("Home");
    report.Add({"Level1", Outcome::Won, 3, 10, 0, ""});
    report.ShowLevelDone();
    report.Add({"Level2", Outcome::Forced, 4, 10, 2, "boom"});
    report.ShowLevelDone();
    report.EndProgress();
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find('\r'), std::string::npos);
    EXPECT_EQ(out, "1/2 Level1 won (3.0 simulated s)\n2/2 Level2 forced (4.0 simulated s), 2 error(s): boom\n");
    EXPECT_FALSE(report.AllWon());
}

// The table says how each level was played; the last line, how many were won by input, and
// a walkthrough's failure is told under the table.
TEST(AutoplayReportTest, TheTableTellsHowEachLevelWasPlayed) {
    app::AutoplayReport report(3, false);
    app::AutoplayReport::Row walked{"Level1", Outcome::Won, 3, 10};
    walked.how = How::Walkthrough;
    app::AutoplayReport::Row skipped{"Level2", Outcome::Won, 4, 10};
    skipped.how = How::Skip;
    app::AutoplayReport::Row failed{"Level3", Outcome::Stuck, 5, 10};
    failed.how = How::Walkthrough;
    failed.note = "its walkthrough failed: line 4: no active object \"Canvas/rock\"";
    for (auto* row : {&walked, &skipped, &failed}) report.Add(*row);
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    report.PrintTable(out, 12, 6);
    std::fclose(out);
    const std::string table(text, size);
    std::free(text);
    EXPECT_NE(table.find("played by"), std::string::npos) << table;
    EXPECT_NE(table.find("Level1  won          walkthrough"), std::string::npos) << table;
    EXPECT_NE(table.find("Level2  won          skip"), std::string::npos) << table;
    EXPECT_NE(table.find("Level3: its walkthrough failed: line 4"), std::string::npos) << table;
    EXPECT_NE(table.find("2 of 3 levels won, 1 by input (their walkthroughs), 1 by the skip, 0 forced, 0 lost, 1 stuck"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("(2000x real time)\n"), std::string::npos) << table;
    EXPECT_FALSE(report.AllWon());
}

// On a terminal a log line clears the progress line first and the progress is drawn again
// below it, so the two never run together.
TEST(AutoplayReportTest, ALogLineDuringTerminalProgressGetsALineOfItsOwn) {
    app::AutoplayReport report(2, true, false);
    engine::Log::SetProblemOutputEnabled(true);
    testing::internal::CaptureStderr();
    report.ShowProgress("Home");
    engine::Log::Warning("Geolocation lookup failed: timed out");
    report.EndProgress();
    std::string out = testing::internal::GetCapturedStderr();
    engine::Log::SetProblemOutputEnabled(false);
    const std::string bar = "[------------------------------] 0/2 levels  won 0 forced 0 lost 0 stuck 0  Home";
    EXPECT_EQ(out, "\r\033[K" + bar + "\r\033[Kwarning: Geolocation lookup failed: timed out\n" + bar + "\n");
}

}  // namespace
