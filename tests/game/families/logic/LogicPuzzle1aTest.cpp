/*
 * Plays the keypad puzzle through its real keys and reads the display to follow the typed text.
 * The puzzle is opened as second of its turn, so a right answer ends on the win screen; a wrong
 * one leaves the same scene open for another try.
 */
#include "engine/ui/Text.h"
#include "game/families/logic/LogicPuzzle1a.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle1aTest : public test::LogicPlayTest {
protected:
    LogicPuzzle1a* Start() { return OpenPuzzle<LogicPuzzle1a>(1); }
    void Type(const std::string& keys) {
        // Each character picks the key object of that name, so "07" taps Key0 and then Key7; an
        // empty string taps nothing.
        for (char k : keys) test::Tap(Find(std::string("Canvas/Keypad/Key") + k));
    }
    void Confirm() { test::Tap(Find("Canvas/Keypad/KeyConfirm")); }
    std::string Input() { return Get<engine::Text>("Canvas/Display/InputText")->text(); }
};

TEST_F(LogicPuzzle1aTest, IsSolvedBySevenTypedAndConfirmed) {
    auto* puzzle = Start();
    Type("7");
    EXPECT_EQ(Input(), "7");
    Confirm();
    EXPECT_TRUE(puzzle->isClosing());
    EXPECT_TRUE(CorrectMarkShown());
    // The win screen comes about one second after the right answer: not yet at 0.9 s, but within
    // the next 0.3 s.
    Seconds(0.9);
    EXPECT_EQ(ActiveScene(), "LogicPuzzle1");
    EXPECT_TRUE(WinScreenWithin(0.3));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle1aTest, AnyOtherAnswerShowsTheWrongMarkAndClearsTheInput) {
    // The answer is compared as typed, so "07" is wrong although its number is 7, and confirming
    // an empty input counts as a wrong answer too.
    for (const char* typed : {"", "07", "77", "1"}) {
        auto* puzzle = Start();
        Type(typed);
        Confirm();
        EXPECT_TRUE(WrongMarkShown()) << typed;
        // The typed text stays visible as long as the wrong mark does; both are gone after 1.1 s.
        EXPECT_EQ(Input(), typed);
        Seconds(1.1);
        EXPECT_FALSE(WrongMarkShown()) << typed;
        EXPECT_EQ(Input(), "");
        EXPECT_FALSE(puzzle->isClosing());
    }
    // The puzzle can still be solved after a wrong answer.
    Type("7");
    Confirm();
    EXPECT_TRUE(WinScreenWithin(1.5));
}

TEST_F(LogicPuzzle1aTest, TheClearKeyEmptiesTheInput) {
    Start();
    Type("123");
    test::Tap(Find("Canvas/Keypad/KeyCancel"));
    EXPECT_EQ(Input(), "");
}

}  // namespace
