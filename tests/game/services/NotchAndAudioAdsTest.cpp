// The notch lift of bottom elements (tall screens and a safe area short of the top) and the
// audio ads: the cadence of due levels, the slot, the stand-in's playing state and the title
// that fades while one plays.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "game/meta/Home.h"
#include "game/services/AudioAdsController.h"
#include "game/services/CoreAccess.h"
#include "game/services/HideTextInOdeeo.h"
#include "game/services/MyAdManager.h"
#include "game/services/NotchBottomScript.h"
#include "platform/AndroidDevice.h"
#include "platform/AudioAdSdk.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"

namespace {

using game::AudioAdsController;
using game::NotchBottomScript;

class NotchAndAudioAdsTest : public test::GameTest {
protected:
    // Screen size, safe area, audio ads and Home are shared by the whole process, so they are put
    // back before the base class tears down. Otherwise the next test would start on a tall or
    // cut-out screen.
    void TearDown() override {
        engine::Screen::SetResolution(1080, 1920);
        platform::AndroidDevice::SetSafeArea(std::nullopt);
        AudioAdsController::ResetForTests();
        game::Home::ResetForTests();
        GameTest::TearDown();
    }
};

TEST_F(NotchAndAudioAdsTest, ABottomElementStandsHigherOnTallOrCutOutScreensAndFollowsChanges) {
    ASSERT_TRUE(LoadText("Bottom", R"({ "scene": "Bottom", "objects": [
        { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "CanvasScaler"} ],
          "children": [ { "name": "Row", "rect": [0, -800, 600, 120], "components": [ {"type": "NotchBottomScript"} ] } ] } ] })"));
    // With the flag unset, BannerMustBeOff() would be true for that reason alone, and the last
    // check of this test, which expects false, could not pass.
    game::MyAdManager::mainMenuStarted = true;  // before it, the banner is off anyway
    Frames(1);
    auto* row = Find("Canvas/Row")->rectTransform();
    auto* notch = Get<NotchBottomScript>("Canvas/Row");
    EXPECT_TRUE(game::MyAdManager::BannerMustBeOff());
    EXPECT_FLOAT_EQ(row->anchoredPosition().y, -800) << "1080 x 1920 with the whole screen safe";
    // The lift is 60 screen pixels, turned into canvas units by this scale: at 0.5 it would be 120
    // units, from -800 to -680. It is a divisor below, hence the check that it is above 0.
    float scale = notch->scale;
    ASSERT_GT(scale, 0);

    engine::Screen::SetResolution(1080, 2340);  // narrower than 1 : 2
    Frames(1);
    EXPECT_FLOAT_EQ(row->anchoredPosition().y, -800 + 60 / scale);
    // The lift is measured from the laid-out position and not added to the current one, so going
    // back to a normal screen gives exactly -800 again.
    engine::Screen::SetResolution(1080, 1920);
    Frames(1);
    EXPECT_FLOAT_EQ(row->anchoredPosition().y, -800);
    // The safe area ends 1920 - 1840 = 80 pixels below the top, but the lift is the same 60 as on
    // a tall screen: the cut-out only switches it on and does not set its size.
    platform::AndroidDevice::SetSafeArea(engine::Rect(0, 0, 1080, 1840));  // a cut-out at the top
    Frames(1);
    EXPECT_FLOAT_EQ(row->anchoredPosition().y, -800 + 60 / scale);

    Find("Canvas/Row")->SetActive(false);
    EXPECT_FALSE(game::MyAdManager::BannerMustBeOff());
}

TEST_F(NotchAndAudioAdsTest, AudioAdsComeAtTheirLevelsInTheirSlotAndFadeTheTitleWhilePlaying) {
    SetRemote("first_odeeo_level", int64_t{4});
    SetRemote("odeeo_ratio", int64_t{6});
    SetRemote("odeeo_duration", int64_t{30});
    platform::AudioAdSdk::SetFill(true);
    // 10 s of ad inside a slot of 30 s keeps the end of the ad and the end of the slot apart, so
    // each can be checked alone.
    platform::AudioAdSdk::SetLengthSeconds(10);
    // The title starts inactive, so its script is not yet on screen when the ad begins. It has to
    // find out about the running ad when it is opened later.
    ASSERT_TRUE(LoadText("Win", R"({ "scene": "Win", "objects": [
        { "name": "Audio", "components": [ {"type": "AudioAdsController"} ] },
        { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "CanvasScaler"} ],
          "children": [ { "name": "Title", "rect": [0, 700, 800, 120], "active": false,
                          "components": [ {"type": "Text"}, {"type": "HideTextInOdeeo", "textToHide": "Canvas/Title"} ] } ] } ] })"));
    Frames(1);
    AudioAdsController* audio = AudioAdsController::instance();
    ASSERT_NE(audio, nullptr);
    struct Case { int level; bool due; };
    // Level 0 is a multiple of the ratio 6 but lies below the first level, 4, as does 3. Level 13
    // is far enough but falls between two due levels.
    for (const Case& c : {Case{3, false}, Case{13, false}, Case{0, false}}) {
        game::CoreAccess::SetCurrentLevel(c.level);
        audio->ShowAudioAd();
        EXPECT_FALSE(audio->slotRunning()) << c.level;
    }
    // Levels that are not due must not even ask the SDK for an ad.
    EXPECT_EQ(platform::AudioAdSdk::Requests(), 0);

    int started = 0, finished = 0;
    AudioAdsController::OnAdStarted.AddListener([&] { ++started; });
    AudioAdsController::OnAdFinished.AddListener([&] { ++finished; });
    game::CoreAccess::SetCurrentLevel(12);
    audio->ShowAudioAd();
    EXPECT_TRUE(audio->slotRunning());
    // The slot opens at once, but the ad itself may start a little later, so this waits up to 2 s
    // for it.
    ASSERT_TRUE(Until([] { return AudioAdsController::AdPlaying(); }, 2));
    EXPECT_EQ(started, 1);

    engine::GameObject* title = test::FindInactive("Canvas/Title");
    title->SetActive(true);  // the screen opens while the ad plays
    Seconds(1);
    EXPECT_FALSE(Get<game::HideTextInOdeeo>("Canvas/Title")->isVisible);
    EXPECT_NEAR(Get<engine::Text>("Canvas/Title")->color().a, 0, 1e-3);
    // Up to 12 s, enough for what is left of the 10 s ad.
    ASSERT_TRUE(Until([] { return !AudioAdsController::AdPlaying(); }, 12));
    EXPECT_EQ(finished, 1);
    Seconds(1);
    EXPECT_NEAR(Get<engine::Text>("Canvas/Title")->color().a, 1, 1e-3);
    EXPECT_TRUE(audio->slotRunning()) << "the slot lasts its 30 s";
    // About 10 s of ad, 1 s of fading and these 20 s make at least 31 s since the slot opened,
    // just over its 30.
    Seconds(20);
    EXPECT_FALSE(audio->slotRunning());
    // The events are static and the listeners refer to this test's local counters, so they have to
    // go before the counters do.
    AudioAdsController::OnAdStarted.RemoveAllListeners();
    AudioAdsController::OnAdFinished.RemoveAllListeners();
}

}  // namespace
