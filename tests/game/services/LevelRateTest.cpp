// The rating screen: offered once at the remote level position; ratings above three open the
// in-app review (the store page without a ticket), lower ones nothing; the send button works
// once and the game goes on to what follows the finished level 1.5 s later. The update popup
// is hidden when its scene starts and its button opens the store page.
#include <string>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/meta/LevelStart.h"
#include "game/services/LevelRate.h"
#include "platform/AndroidDevice.h"
#include "platform/InAppReview.h"
#include "platform/StandIns.h"
#include "support/FindInactive.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using game::LevelRate;
using platform::InAppReview;
using STM = game::SceneTransitionManager;

class LevelRateTest : public test::ScreensTest {
protected:
    // The identifier is part of the store addresses the tests compare with, so it is fixed here.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Application::setIdentifier("com.studio.puzzle");
    }
    // Finishes the level at `position` as the win screen's next button does.
    void FinishLevelAt(int position) {
        game::LevelStart::OpenLevelAt(position);
        Frames(1);
        STM::OpenNextLevel();
        Frames(2);
    }
    LevelRate* Screen() { return Get<LevelRate>("Canvas"); }
    // Zero means that no star is tapped, which sends the screen unrated. The star objects are
    // numbered from 1, unlike the stars array, which starts at 0.
    void RateAndSend(int starsTapped) {
        if (starsTapped > 0) test::Tap(Find("Canvas/Stars/Star" + std::to_string(starsTapped)));
        test::Tap(Find("Canvas/SendButton"));
    }
};

// With the remote position at 3, finishing position 2 leads straight to Level3 and finishing
// position 3 leads to the rating screen. The checks at 1.2 s and 1.7 s after sending enclose the
// 1.5 s delay. Finishing position 3 again goes directly to the bonus turn, since the shown mark is
// already saved.
TEST_F(LevelRateTest, OfferedOnceAtTheRemotePositionAndGoingOnToWhatFollows) {
    SetRemote("rate_level_index_android", int64_t{3});
    FinishLevelAt(2);
    EXPECT_EQ(SettledScene(), "Level3");
    FinishLevelAt(3);
    ASSERT_EQ(SettledScene(), "Rate");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelRate::RateShownKey, 0), 1) << "written before the screen opens";
    Frames(2);
    ASSERT_TRUE(Screen()->IsReviewReadyToLunch);
    RateAndSend(4);
    EXPECT_EQ(InAppReview::LaunchCount(), 1);
    EXPECT_TRUE(platform::AndroidDevice::OpenedUrls().empty());
    Seconds(1.2);
    EXPECT_EQ(ActiveScene(), "Rate");
    Seconds(0.5);
    EXPECT_EQ(SettledScene(), "BonusMain") << "the bonus turn that the screen stood in for";
    FinishLevelAt(3);
    EXPECT_EQ(SettledScene(), "BonusMain") << "never offered again";
}

TEST_F(LevelRateTest, OnlyRatingsAboveThreeOpenTheReviewOrTheStorePage) {
    struct Case { int stars; bool ticket; int launches; bool storePage; };
    // Three stars is the highest rating that opens nothing and four the lowest that launches the
    // review. Five stars without a ticket shows the fallback to the store page.
    for (const Case& c : {Case{0, true, 0, false}, Case{3, true, 0, false}, Case{4, true, 1, false}, Case{5, false, 0, true}}) {
        // Clears the launches and opened pages recorded by the case before; otherwise the launch
        // of the four-star case would still count in the five-star one. The identifier is set anew
        // after the reset.
        platform::StandIns::ResetForTests();
        engine::Application::setIdentifier("com.studio.puzzle");
        // Readiness is checked before a tap is made, so the refusal has to be in place before the
        // screen loads.
        if (!c.ticket) InAppReview::SetRequestAnswer(InAppReview::ReviewErrorCode::PlayStoreNotFound);
        engine::PlayerPrefs::SetInt(LevelRate::RateShownKey, 0);
        game::LevelStart::OpenLevelAt(1);
        Frames(1);
        // Loads the rating screen directly, without the offer after a win. The level opened at
        // position 1 still decides where the screen goes on to, which is Level2.
        ASSERT_TRUE(Load("Rate"));
        Frames(2);
        EXPECT_EQ(Screen()->IsReviewReadyToLunch, c.ticket);
        RateAndSend(c.stars);
        EXPECT_EQ(Screen()->curStar, c.stars);
        EXPECT_EQ(InAppReview::LaunchCount(), c.launches) << c.stars;
        if (c.storePage) EXPECT_EQ(platform::AndroidDevice::OpenedUrls(), std::vector<std::string>{"market://details?id=com.studio.puzzle"});
        else EXPECT_TRUE(platform::AndroidDevice::OpenedUrls().empty()) << c.stars;
        Seconds(2);
        EXPECT_EQ(SettledScene(), "Level2") << c.stars;
    }
}

// A later tap replaces the earlier choice, also downwards: after 5 and then 2, the stars at
// indexes 0 and 1 are full and the other three are empty.
TEST_F(LevelRateTest, StarsShowTheChosenRatingAndTheSendButtonWorksOnce) {
    game::LevelStart::OpenLevelAt(1);
    Frames(1);
    ASSERT_TRUE(Load("Rate"));
    Frames(2);
    LevelRate* rate = Screen();
    test::Tap(Find("Canvas/Stars/Star5"));
    test::Tap(Find("Canvas/Stars/Star2"));
    EXPECT_EQ(rate->curStar, 2);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(rate->stars[j]->gameObject()->GetComponent<engine::Image>()->sprite, j < 2 ? rate->starFull : rate->starEmpty) << j;
    test::Tap(Find("Canvas/Stars/Star5"));
    // Submit is called directly and twice within one frame, so the rule of sending once must hold
    // in the method itself and cannot rest on the button being disabled.
    rate->Submit();
    rate->Submit();
    EXPECT_EQ(InAppReview::LaunchCount(), 1);
    Seconds(2);
    EXPECT_EQ(SettledScene(), "Level2");
}

// The thanks on sending is drawn: a graphic of a canvas, at the third star's place.
TEST_F(LevelRateTest, SendingDrawsTheThanksAtTheThirdStar) {
    game::LevelStart::OpenLevelAt(1);
    Frames(1);
    ASSERT_TRUE(Load("Rate"));
    Frames(2);
    // Two stars are enough here: the thanks appears even for a rating that opens neither the
    // review nor the store page.
    RateAndSend(2);
    Frames(1);
    const engine::Vector3 third = Find("Canvas/Stars/Star3")->transform()->position();
    int drawn = 0;
    // Searching the draw order proves that the sparkles belong to a canvas and are really drawn;
    // an object that merely exists in the scene would not be found. The Thanks object itself is
    // passed over, so the one match must be a separate image.
    for (engine::Graphic* g : engine::GraphicRaycaster::DrawOrder()) {
        auto* image = dynamic_cast<engine::Image*>(g);
        if (!image || image->gameObject() == test::FindInactive("Canvas/Thanks")) continue;
        if (image->sprite.name != "sparkles") continue;
        ++drawn;
        EXPECT_NEAR(image->transform()->position().x, third.x, 1);
        EXPECT_NEAR(image->transform()->position().y, third.y, 1);
    }
    EXPECT_EQ(drawn, 1) << "the sparkles are drawn once";
}

// The popup is inactive after the start, hence the lookup that also finds inactive objects. The
// test activates it by hand to reach its button, which opens the web form of the store page,
// unlike the market form used by the rating screen.
TEST_F(LevelRateTest, TheUpdatePopupIsHiddenAtItsStartAndOpensTheStorePage) {
    ASSERT_TRUE(Load("Home"));
    Frames(1);
    engine::GameObject* popup = test::FindInactive("UpdateCanvas/UpdatePopup");
    EXPECT_FALSE(popup->activeSelf());
    popup->SetActive(true);
    Frames(1);
    test::Tap(Find("UpdateCanvas/UpdatePopup/Window/UpdateButton"));
    EXPECT_EQ(platform::AndroidDevice::OpenedUrls(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.studio.puzzle"});
}

}  // namespace
