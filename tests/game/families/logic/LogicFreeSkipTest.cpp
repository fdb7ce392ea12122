#include <string>

#include "LogicPlay.h"

namespace {

// Puzzle number and its place in the turn (the last of a turn opens the win screen).
struct Turn {
    int number, order;
};
void PrintTo(const Turn& t, std::ostream* os) { *os << "LogicPuzzle" << t.number << ", place " << t.order; }

class LogicFreeSkipTest : public test::LogicPlayTest, public ::testing::WithParamInterface<Turn> {};

// The help's popup skips every puzzle of the family at no cost, from a fresh scene.
TEST_P(LogicFreeSkipTest, IsPassedByItsFreeSkip) {
    auto [number, order] = GetParam();
    SetTurn(number, order);
    ASSERT_TRUE(Load("LogicPuzzle" + std::to_string(number)));
    Frames(1);
    FreeSkip();
    EXPECT_TRUE(WinScreenWithin(1));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, LogicFreeSkipTest,
                         ::testing::Values(Turn{1, 2}, Turn{2, 2}, Turn{3, 2}, Turn{4, 2}, Turn{5, 2}, Turn{6, 2},
                                           Turn{7, 2}, Turn{8, 2}, Turn{9, 2}, Turn{10, 2}, Turn{11, 2}, Turn{12, 2},
                                           Turn{13, 2}, Turn{14, 1}),
                         [](const auto& info) { return "LogicPuzzle" + std::to_string(info.param.number); });

}  // namespace
