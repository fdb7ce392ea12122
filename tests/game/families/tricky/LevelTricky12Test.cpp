/*
 * Pinches the power word until it is more than three times its size, which wins the level, and
 * checks that the word shown matches the interface language.
 */
#include "game/core/localization/Strings.h"
#include "game/families/tricky/LevelTricky12.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky12Test : public test::LevelPlayTest {
protected:
    LevelTricky12* Start() { return Open<LevelTricky12>("LevelTricky12"); }
    engine::GameObject* Word(const char* code = "en") { return Obj(std::string("Words/power_") + code); }
};

TEST_F(LevelTricky12Test, IsWonByPinchingTheWordToMoreThanThreeTimesItsSize) {
    auto* level = Start();
    test::Pinch(Word(), 100, 300);  // exactly three times: not yet
    EXPECT_FLOAT_EQ(Word()->transform()->localScale().x, 3);
    EXPECT_FALSE(level->isDone());
    // The circle grows along with the word, but more slowly.
    EXPECT_FLOAT_EQ(Obj("circle")->transform()->localScale().x, 1.375f);
    // A new pinch multiplies the size already reached: 3 times 1.01 gives 3.03, just over the
    // limit.
    test::Pinch(Word(), 100, 101);
    EXPECT_TRUE(level->isDone());
    EXPECT_TRUE(Shown("parts"));
    EXPECT_FALSE(Shown("shine"));
    // Once won, the word no longer takes pinches.
    EXPECT_FALSE(level->word()->enabled());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(LevelTricky12Test, ShowsTheWordOfTheInterfaceLanguage) {
    for (auto [language, code] : {std::pair{Language::TR, "tr"}, {Language::CNT, "cnt"}, {Language::EN, "en"}}) {
        // The language is set before the level opens, as the word is looked up for the scene just
        // started. English comes last and stays set.
        Strings::setCurLang(language);
        auto* level = Start();
        EXPECT_EQ(level->word()->gameObject(), Word(code));
        int shown = 0;
        // Each active child adds 1, so a second word left visible would make the sum 2.
        for (auto* child : Obj("Words")->transform()->children()) shown += child->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1) << code;
    }
}

}  // namespace
