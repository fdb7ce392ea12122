#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/Level49/Level49.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level49Test : public test::OneLevelTest<Level49> {
protected:
    Level49Test() : OneLevelTest("Level49") {}
    // Once her opening text has ended and the arrow shows.
    Level49* Start() {
        OneLevelTest::Start();
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
        return level_;
    }
    std::string Word() {
        std::string w;
        for (const auto& l : level_->letters) w += l->text();
        return w;
    }
    void PressLetter(int i, int times) {
        for (int n = 0; n < times; ++n) test::Tap(Obj("scene/button" + std::to_string(i)));
    }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 10));
        return task.IsCompleted() && task.Result();
    }
};

// The letters do nothing until the display is on; then "MARS" takes 1, 2, 2 and 1 presses.
TEST_F(Level49Test, Level49IsWonBySwitchingOnAndSpellingMars) {
    auto* level = Start();
    PressLetter(0, 1);
    EXPECT_EQ(level->indexes[0], 0);
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 10));
    test::Tap(Obj("scene/startButton"));
    EXPECT_TRUE(level->IsDisplayOn());
    EXPECT_TRUE(Shown("scene/letter0"));
    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));

    const int presses[] = {1, 2, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(level->over) << Word();
        PressLetter(i, presses[i]);
    }
    EXPECT_EQ(Word(), "MARS");
    EXPECT_TRUE(level->over);
    for (const auto& b : level->buttons) EXPECT_FALSE(b->interactable);
    EXPECT_EQ(level->screen->sprite.name, level->screenGreen.name);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Three presses bring a letter back; other words, or the right letters in lower case, do not win.
TEST_F(Level49Test, Level49OnlyTheExactWordWins) {
    auto* level = Start();
    EXPECT_TRUE(Help());  // the display on, seen from the right screen
    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    PressLetter(1, 3);
    EXPECT_EQ(level->letters[1]->text(), "O");
    EXPECT_EQ(level->indexes[1], 0);
    level->letters[0]->setText("m");
    PressLetter(1, 2);
    PressLetter(2, 2);
    PressLetter(3, 1);
    EXPECT_EQ(Word(), "mARS");
    EXPECT_FALSE(level->over);
    PressLetter(0, 1);
    EXPECT_EQ(Word(), "MARS");
    EXPECT_TRUE(level->over);
}

// Two steps, switch on and spell; then false.
TEST_F(Level49Test, Level49sHelpSwitchesOnThenSpells) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_TRUE(level->IsDisplayOn());
    EXPECT_TRUE(Help());
    EXPECT_FALSE(level->isOnRight);
    EXPECT_EQ(Word(), "MARS");
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
