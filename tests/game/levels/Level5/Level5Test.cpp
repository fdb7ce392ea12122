/*
 * Plays the dialogue level from its opening to its win or lose screen by tapping answer buttons
 * and comparing the shown texts with the localized strings. Each tap first waits for the button to
 * have grown to nearly full size, since the answers pop in after the opponent's line. Other cases
 * render a frame in software to measure the bubble's brightness, and check the help, the colour of
 * answers already chosen and the Arabic start.
 */
#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/levels/Level5/Level5.h"
#include "support/LevelPlay.h"
#include "support/ScreenBox.h"

using namespace game;

namespace {

class Level5Test : public test::LevelPlayTest {
protected:
    Level5* Start() { return Open<Level5>("Level5"); }
    // An answer button can be clicked once it has popped in.
    bool PoppedIn(const std::string& choice, double seconds = 12) {
        // Scale shows whether an answer is there: 0 is hidden, 1 fully grown. The 0.99 limit
        // avoids asking for exactly 1 at the end of the growth.
        return Until([&] { return Obj(choice)->transform()->localScale().x > 0.99f; }, seconds);
    }
    // The assertion leaves only this helper: on a timeout the failure is recorded, no tap is made,
    // and the calling test runs on.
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
    EXPECT_EQ(TextOf("textGrumpy/Text"), Strings::Get("dialog5_0"));
    EXPECT_EQ(TextOf("choice1/Text"), Strings::Get("dialog5_0_1"));
    Choose("choice0");
    Frames(1);
    EXPECT_EQ(Obj("choice1")->transform()->localScale().x, 0);
    EXPECT_TRUE(Shown("textLiora"));
    EXPECT_EQ(TextOf("textLiora/Text"), Strings::Get("dialog5_0_0"));
    Choose("choice0");
    // The lose screen is ruled out first, so the win may still appear in the 8 seconds after this
    // check.
    EXPECT_FALSE(ScreenWithin("NextLevelLose", 4));
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// The two lines of talk as the screen shows them: the grumpy man's bubble is light under its
// black words, and Liora's answer sits above her face and below his line.
TEST_F(Level5Test, Level5sLinesAreReadableAndLeaveLiorasFaceFree) {
    Start();
    ASSERT_TRUE(PoppedIn("choice0"));
    ASSERT_TRUE(Shown("textGrumpy"));
    auto box = [&](const std::string& path) { return test::DrawnBox(Obj(path), path).value_or(test::Box{}); };
    const test::Box grumpy = box("textGrumpy");

    app::render::FontLibrary fonts;
    app::render::SoftwareTarget target(1080, 1920);
    app::render::Renderer(target.renderer(), fonts).Draw(app::render::Viewport::Fit(1080, 1920));
    target.Present();
    int light = 0, all = 0;
    // Samples every third pixel both ways, about one in nine, and stays 4 pixels inside the box to
    // keep its edges out.
    for (int y = static_cast<int>(grumpy.y0) + 4; y < static_cast<int>(grumpy.y1) - 4; y += 3)
        for (int x = static_cast<int>(grumpy.x0) + 4; x < static_cast<int>(grumpy.x1) - 4; x += 3) {
            // The box counts y upwards and the target's rows run downwards, so y 100 reads row
            // 1820.
            app::render::Rgba p = target.Pixel(x, 1920 - y);
            // Weighted brightness: 200, 150, 100 gives about 159.3 and is not counted as light.
            light += 0.299f * p.r + 0.587f * p.g + 0.114f * p.b > 160 ? 1 : 0;
            ++all;
        }
    // If no pixel was sampled, both counts are 0 and the check fails, so an empty box cannot pass.
    EXPECT_GT(light, all * 3 / 4) << "the grumpy man's bubble is dark under black words";

    Choose("choice0");
    Seconds(0.5);
    ASSERT_TRUE(Shown("textLiora"));
    const test::Box answer = box("textLiora"), face = box("liora/Rig/Face");
    EXPECT_FALSE(answer.Overlaps(face)) << "Liora's answer " << answer << " covers her face " << face;
    EXPECT_FALSE(answer.Overlaps(grumpy)) << answer << " and " << grumpy;
}

TEST_F(Level5Test, Level5IsLostAtARudeEndAndTheLoseScreenFollows) {
    auto* level = Start();
    Choose("choice1");
    Frames(1);
    EXPECT_FALSE(Shown("textGrumpy"));  // answer 1 takes the opponent's line away
    EXPECT_TRUE(Until([&] { return level->IsOver(); }, 8));
    EXPECT_EQ(TextOf("textGrumpy/Text"), Strings::Get("dialog5_2"));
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
    // The choice must outlast the reload, and only for the answer taken: choice1 keeps the fresh
    // colour.
    ASSERT_TRUE(Load("Level5"));  // a restart in the same run
    ASSERT_TRUE(PoppedIn("choice0"));
    EXPECT_EQ(ColourOf("choice0"), kChosen);
    EXPECT_EQ(ColourOf("choice1"), kFresh);
}

TEST_F(Level5Test, Level5ShowsEveryBubbleAtOnceInArabic) {
    // Set before the level opens, so that its first line already starts in Arabic.
    Strings::setCurLang(Language::AR);
    Start();
    Frames(2);
    ASSERT_TRUE(Shown("textGrumpy"));
    // No typing to wait for: the answers pop in right away.
    EXPECT_TRUE(PoppedIn("choice0", 1.0));
}

}  // namespace
