// The conflict popup on its own: when it shows, what it shows, and that one popup makes one choice.
#include <gtest/gtest.h>

#include "game/services/CloudSaveConflictPopup.h"
#include "game/services/ProgressSnapshot.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace {

using game::CloudSaveConflictPopup;
using game::ProgressSnapshot;

// The popup outlives scene loads, so TearDown resets it before the base fixture shuts down;
// otherwise an open one could reach the next test. Both scene names must be registered before a
// test loads them.
class CloudSaveConflictPopupTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterEmptyScenes({"Elsewhere", "WatchingAdScene"});
    }
    void TearDown() override {
        CloudSaveConflictPopup::ResetForTests();
        GameTest::TearDown();
    }
    static ProgressSnapshot Progress(int reached, int coins) {
        ProgressSnapshot s = ProgressSnapshot::CreateFresh();
        s.reachedLevel = reached;
        s.coinCount = coins;
        return s;
    }
};

TEST_F(CloudSaveConflictPopupTest, ShowsOnlyOutsideTheAdSceneAndBringsEachSideWithinWhatCanBeShown) {
    ASSERT_TRUE(Load("WatchingAdScene"));
    std::vector<bool> choices;
    // The first snapshot is the device's and the second the account's. The values lie outside what
    // can be shown: level 0 appears as 1 and -4 coins as 0. The callback writes to a local vector,
    // which has to outlive the popup.
    ASSERT_TRUE(CloudSaveConflictPopup::Show(Progress(0, -4), Progress(17, 230), [&](bool keep) { choices.push_back(keep); }));
    CloudSaveConflictPopup* popup = CloudSaveConflictPopup::Current();
    Frames(3);
    // IsOpen is true although the content is hidden: it tells that a choice is pending, not that
    // the player can see the popup.
    EXPECT_TRUE(CloudSaveConflictPopup::IsOpen());
    EXPECT_FALSE(popup->_content->activeSelf()) << "hidden while the ad scene is up";
    ASSERT_TRUE(Load("Elsewhere"));
    Frames(2);
    ASSERT_TRUE(popup->_content->activeSelf()) << "kept across the scene load and shown after it";
    EXPECT_EQ(popup->_title->text(), "Choose Your Progress");
    EXPECT_EQ(popup->_device.level->text(), "Level 1") << "a reached level of 0 shows as the first";
    EXPECT_EQ(popup->_device.bulbs->text(), "0");
    EXPECT_EQ(popup->_account.level->text(), "Level 17");
    EXPECT_EQ(popup->_account.bulbs->text(), "230");
    EXPECT_EQ(popup->_account.header->text(), "Your Account");
    EXPECT_EQ(popup->_device.buttonLabel->text(), "CHOOSE");

    test::Tap(popup->_account.button->gameObject());
    Frames(1);
    // Choosing the account reports false, meaning the device's progress is not kept, and reports
    // it exactly once.
    EXPECT_EQ(choices, (std::vector<bool>{false}));
    EXPECT_FALSE(CloudSaveConflictPopup::IsOpen());
}

TEST_F(CloudSaveConflictPopupTest, ANewerPopupReplacesTheOpenOneWhoseChoiceIsNeverMade) {
    ASSERT_TRUE(Load("Elsewhere"));
    int first = 0, second = 0;
    ASSERT_TRUE(CloudSaveConflictPopup::Show(Progress(3, 50), Progress(4, 50), [&](bool) { ++first; }));
    // The second Show also succeeds while the first popup is open. It drops the first callback
    // without calling it, so that caller must not count on an answer.
    ASSERT_TRUE(CloudSaveConflictPopup::Show(Progress(5, 50), Progress(6, 50), [&](bool) { ++second; }));
    Frames(2);
    CloudSaveConflictPopup* popup = CloudSaveConflictPopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_device.level->text(), "Level 5");
    // The point is taken while the button still exists, because the first tap removes the popup.
    // The second tap then lands on the same spot and must not raise the count to 2.
    const engine::Vector2 button = test::ScreenPointOf(popup->_device.button->gameObject());
    test::Tap(button);
    test::Tap(button);  // on the same place, once the popup is gone
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
