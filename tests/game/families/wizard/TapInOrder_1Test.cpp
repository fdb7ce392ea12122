/*
 * Presses four buttons in and out of order and checks what each press shows, counts and ends. The
 * fixture looks the buttons up once per loaded level and keeps the pointers, which the tests then
 * use for tapping and for checking buttons that have gone inactive.
 */
#include "game/families/wizard/TapInOrder_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

class TapInOrder_1Test : public test::WizardPlayTest {
protected:
    TapInOrder_1* Start() {
        auto* level = OpenPuzzle<TapInOrder_1>("TapInOrder_1");
        FindButtons();
        return level;
    }
    // A pressed button is inactive, and inactive objects are not found by name.
    void FindButtons() {
        for (int i = 0; i < 4; ++i) buttons[i] = Obj("button" + std::to_string(i));
    }
    engine::GameObject* Button(int i) { return buttons[i]; }
    engine::GameObject* buttons[4] = {};
};

TEST_F(TapInOrder_1Test, IsWonByPressingTheButtonsInOrder) {
    auto* level = Start();
    ASSERT_TRUE(Shown("remember"));
    for (int i = 0; i < 4; ++i) {
        test::Tap(Button(i));
        EXPECT_FALSE(Button(i)->activeSelf()) << i;
        EXPECT_TRUE(Shown("shine" + std::to_string(i))) << i;
        EXPECT_FALSE(Shown("remember"));
    }
    EXPECT_EQ(level->count, 4);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The first press out of order loses at once, wherever it comes; later presses do nothing.
TEST_F(TapInOrder_1Test, APressOutOfOrderLosesAndTheLevelStartsAgain) {
    // With 0 the wrong button is the very first press; with 2, buttons 0 and 1 go in order and
    // button 3 is pressed where 2 was due.
    for (int inOrder : {0, 2}) {
        auto* level = Start();
        for (int i = 0; i < inOrder; ++i) test::Tap(Button(i));
        test::Tap(Button(3));
        EXPECT_TRUE(level->HasLost()) << inOrder;
        EXPECT_TRUE(Shown("shine3"));
        // This is the button that was due, so only the loss can explain why it stays active and
        // the count does not move.
        test::Tap(Button(inOrder));
        EXPECT_TRUE(Button(inOrder)->activeSelf()) << inOrder;
        EXPECT_EQ(level->count, inOrder);
        EXPECT_TRUE(RestartsWithoutTheLoseScreen("TapInOrder_1", 5)) << inOrder;
        // The restart loaded the scene afresh, so the pointers kept from the lost level must be
        // replaced before further use.
        FindButtons();
        EXPECT_TRUE(Shown("remember") && Shown("button3"));
    }
}

TEST_F(TapInOrder_1Test, IsWonByTheSkip) {
    Start();
    test::Tap(Button(0));
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
