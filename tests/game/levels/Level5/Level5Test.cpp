#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/levels/Level5/Level5.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level5Test : public test::LevelPlayTest {
protected:
    Level5* Start() { return Open<Level5>("Level5"); }
    // An answer button can be clicked once it has popped in.
    bool PoppedIn(const std::string& choice, double seconds = 12) {
        return Until([&] { return Obj(choice)->transform()->localScale().x > 0.99f; }, seconds);
    }
    void Choose(const std::string& choice) {
        ASSERT_TRUE(PoppedIn(choice));
        test::Tap(Obj(choice));
    }
    std::string TextOf(const std::string& path) { return Obj(path)->GetComponent<engine::Text>()->text(); }
    engine::Color ColourOf(const std::string& choice) { return Obj(choice)->GetComponent<engine::Image>()->color(); }
};

const engine::Color kChosen(211 / 255.f, 129 / 255.f, 55 / 255.f, 1);
const engine::Color kFresh(249 / 255.f, 176 / 255.f, 91 / 255.f, 1);

TEST_F(Level5Test, Level5IsWonByTheKindAnswers) {
    Start();
    ASSERT_TRUE(PoppedIn("choice0"));
    EXPECT_EQ(TextOf("textEnemy/Text"), Strings::Get("dialog5_0"));
    EXPECT_EQ(TextOf("choice1/Text"), Strings::Get("dialog5_0_1"));
    Choose("choice0");
    Frames(1);
    EXPECT_EQ(Obj("choice1")->transform()->localScale().x, 0);
    EXPECT_TRUE(Shown("textLiora"));
    EXPECT_EQ(TextOf("textLiora/Text"), Strings::Get("dialog5_0_0"));
    Choose("choice0");
    EXPECT_FALSE(ScreenWithin("NextLevelLose", 4));
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

TEST_F(Level5Test, Level5IsLostAtARudeEndAndTheLoseScreenFollows) {
    auto* level = Start();
    Choose("choice1");
    Frames(1);
    EXPECT_FALSE(Shown("textEnemy"));  // answer 1 takes the opponent's line away
    EXPECT_TRUE(Until([&] { return level->IsOver(); }, 8));
    EXPECT_EQ(TextOf("textEnemy/Text"), Strings::Get("dialog5_2"));
    EXPECT_TRUE(ScreenWithin("NextLevelLose", 10));
}

TEST_F(Level5Test, Level5sHelpAnswersTrueOnceThenFalse) {
    auto* level = Start();
    engine::Task<bool> first = level->GetHelp();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    engine::Task<bool> second = level->GetHelp();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
}

TEST_F(Level5Test, Level5DrawsAnAnswerChosenBeforeInTheDarkerColour) {
    Start();
    ASSERT_TRUE(PoppedIn("choice0"));
    EXPECT_EQ(ColourOf("choice0"), kFresh);
    Choose("choice0");
    Seconds(0.5);
    ASSERT_TRUE(Load("Level5"));  // a restart in the same run
    ASSERT_TRUE(PoppedIn("choice0"));
    EXPECT_EQ(ColourOf("choice0"), kChosen);
    EXPECT_EQ(ColourOf("choice1"), kFresh);
}

TEST_F(Level5Test, Level5ShowsEveryBubbleAtOnceInArabic) {
    Strings::setCurLang(Language::AR);
    Start();
    Frames(2);
    ASSERT_TRUE(Shown("textEnemy"));
    // No typing to wait for: the answers pop in right away.
    EXPECT_TRUE(PoppedIn("choice0", 1.0));
}

}  // namespace
