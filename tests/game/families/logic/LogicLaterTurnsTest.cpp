#include "game/core/localization/Strings.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicLaterTurnsTest : public test::LogicPlayTest {};

// Puzzles 7 to 14 in their turns: each scene holds its frame, a free skip leads from the
// first puzzle of a turn to the second and from the second to the win screen with its text.
TEST_F(LogicLaterTurnsTest, EachPairOfTheLaterPuzzlesEndsOnTheWinScreenWithItsText) {
    for (int first : {7, 9, 11, 13}) {
        SCOPED_TRACE(first);
        SetTurn(first, 1);
        ASSERT_TRUE(Load("LogicPuzzle" + std::to_string(first)));
        Frames(1);
        FreeSkip();
        ASSERT_TRUE(ScreenWithin(("LogicPuzzle" + std::to_string(first + 1)).c_str(), 1));
        Frames(1);
        FreeSkip();
        ASSERT_TRUE(WinScreenWithin(1));
        Frames(2);
        std::string key = "end_Logic" + std::to_string(first + 1);
        EXPECT_EQ(WinText(), Strings::GetCurrentCultureInfo().ToUpper(Strings::Get(key)));
    }
    // A turn that began one puzzle later ends on an odd number.
    SetTurn(7, 2);
    ASSERT_TRUE(Load("LogicPuzzle7"));
    Frames(1);
    FreeSkip();
    ASSERT_TRUE(WinScreenWithin(1));
    Frames(2);
    EXPECT_EQ(WinText(), Strings::GetCurrentCultureInfo().ToUpper(Strings::Get("end_Logic7")));
    ExpectCleanLog();
}

}  // namespace
