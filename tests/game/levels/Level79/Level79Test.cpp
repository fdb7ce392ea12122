/*
 * Plays Level79 in English and in Czech, where a word can be placed only once Liora has the
 * balloon. Both tests go through Solve, which makes the two drags in that order. Each then checks
 * how the word sits in the balloon and waits for the win screen.
 */
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level79/Level79.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level79Test : public test::OneLevelTest<Level79> {
protected:
    Level79Test() : OneLevelTest("Level79") {}
    engine::GameObject* Word(const std::string& code) { return Obj("Words/witch_" + code); }
    // Gives Liora the balloon, then drops the word into it.
    void Solve(const std::string& code) {
        test::DragTo(Obj("looseBalloon"), Obj("liora"));
        // A failed ASSERT here leaves only Solve, not the calling test, whose later checks still
        // run.
        ASSERT_TRUE(level_->isBalloonDone());
        test::DragTo(Word(code), Obj("balloon"));
    }
};

TEST_F(Level79Test, Level79IsWonByGivingLioraTheBalloonThenTheWord) {
    Start();
    for (auto* word : Obj("Words")->transform()->children())
        EXPECT_EQ(word->gameObject()->activeSelf(), word->gameObject()->name() == "witch_en");
    // The balloon is not hers yet: the word glides back and can be dragged again.
    test::DragTo(Word("en"), Obj("liora"));
    Seconds(1.1);
    EXPECT_TRUE(Word("en")->GetComponent<DraggableItem>()->enabled());

    Solve("en");
    EXPECT_FALSE(Word("en")->GetComponent<DraggableItem>()->enabled());
    // The word must land exactly on textPos, though the drag aimed at the balloon itself.
    EXPECT_EQ(test::ScreenPointOf(Word("en")), test::ScreenPointOf(Obj("balloon/textPos")));
    EXPECT_EQ(Word("en")->transform()->localScale().x, 1);
    EXPECT_TRUE(Shown("mouth"));
    // Two waits bracket the witch's entry: still hidden 0.9 s after the drop, there by 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(Shown("witch"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("witch"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level79Test, Level79InCzechShrinksThePlacedWord) {
    Strings::setCurLang(Language::CZ);
    Start();
    EXPECT_FALSE(level_->witch_en->gameObject()->activeSelf());
    Solve("cz");
    EXPECT_FLOAT_EQ(Word("cz")->transform()->localScale().x, 0.6f);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
