// UI shortcuts, text typing that keeps markup whole, and the scene-configured TweenAnimation.
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RichText.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The tests find these objects by path, so a changed name or nesting here breaks the lookups.
const char* kUi = R"({ "scene": "Ui", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
    { "name": "panel", "rect": [0, 0, 400, 400], "components": [ { "type": "CanvasGroup" } ], "children": [
      { "name": "cover", "rect": [0, 0, 100, 100], "components": [ { "type": "Image", "color": "red" } ] },
      { "name": "label", "rect": [0, 200, 300, 100], "components": [ { "type": "Text", "text": "Hi" } ] } ] } ] } ] })";

// A failed ASSERT in SetUp keeps the test body from running, so the tests may use the objects they
// look up without checking the scene again.
class UiTweensTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Ui", kUi));
    }
};

TEST_F(UiTweensTest, FadesColoursFillsAndGroupAlphaReachTheirEnds) {
    auto* cover = Get<Image>("Canvas/panel/cover");
    auto* group = Get<CanvasGroup>("Canvas/panel");
    auto* label = Get<Text>("Canvas/panel/label");
    DOFade(cover, 0, 1).SetEase(Ease::Linear);
    DOFade(group, 0.25f, 1);
    DOFillAmount(cover, 0, 1);
    DOColor(label, Color(0, 0, 1, 0.5f), 1);
    Seconds(0.5);
    EXPECT_NEAR(cover->color().a, 0.5f, 0.01);
    cover->setColor(Color::green().WithAlpha(cover->color().a));  // a fade writes only the alpha
    Seconds(0.5);
    // The green set halfway is still there at the end, and only the alpha has gone to 0. A fade
    // that wrote the whole colour would have brought the red back.
    EXPECT_EQ(cover->color(), Color(0, 1, 0, 0));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(cover->fillAmount(), 0);
    EXPECT_EQ(label->color(), Color(0, 0, 1, 0.5f));
    // Destroying the image ends its tweens quietly.
    DOColor(cover, Color::white(), 1);
    Destroy(cover->gameObject());
    Frames(2);
    EXPECT_EQ(Tweens::Count(), 0);
    ExpectCleanLog();
}

TEST(TextTypingTest, ACutKeepsWholeTagsAndCodePoints) {
    struct Case {
        const char* text;
        int count;
        const char* expected;
    };
    // The count is of visible characters, so tags cost nothing: in the first case "Hello " takes 6
    // and the w is the seventh, and the open tag is closed after it. A sprite or a line break
    // counts as one, a two-byte letter too, and a "<" that opens no tag is plain text. A count
    // past the end gives the whole text.
    const Case cases[] = {
        {"Hello <b>world</b>!", 7, "Hello <b>w</b>"},
        {"Hello <b>world</b>!", 0, "<b></b>"},
        {"<color=#ff0000>red</color> text", 2, "<color=#ff0000>re</color>"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
        {"a<sprite=1>b", 2, "a<sprite=1>"},
        {"a < b", 3, "a <"},
        {"<b>ab</b><br>c", 3, "<b>ab</b><br>"},
        {"short", 99, "short"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextTyping::Prefix(c.text, c.count), c.expected) << c.text << " @" << c.count;
    // The two letters, the line break and the c.
    EXPECT_EQ(TextTyping::VisibleLength("<b>ab</b><br>c"), 4);
    // With markup off, tags are ordinary characters, and the first of them is cut off like any
    // other.
    EXPECT_EQ(TextTyping::Prefix("<b>ab</b>", 1, false), "<");
    EXPECT_EQ(TextTyping::CommonVisiblePrefix("Hel", "<i>Hello</i>"), 3);
}

TEST_F(UiTweensTest, TypingATextNeverShowsABrokenTag) {
    auto* label = Get<Text>("Canvas/panel/label");
    label->setText("");
    const std::string full = "Press <color=#ffcc00>here</color> to <b>win</b>";
    Tween typing = DOText(label, full, 1).SetEase(Ease::Linear);
    std::vector<std::string> seen;
    typing.OnUpdate([&] { seen.push_back(label->text()); });
    Seconds(1);
    EXPECT_EQ(label->text(), full);
    // An ASSERT, because with few or no recorded steps the loop below would pass without having
    // checked much.
    ASSERT_GT(seen.size(), 10u);
    for (const std::string& s : seen) {
        // Every step parses to a prefix of the full text's characters, with its tags balanced.
        EXPECT_EQ(RichText::Strip(full).rfind(RichText::Strip(s), 0), 0u) << s;
        // The closing tags are there from the first step on, even before the typing gets to the
        // words they enclose, because a cut keeps the tags that follow it.
        EXPECT_NE(s.find("</color>"), std::string::npos) << s;
        EXPECT_NE(s.find("</b>"), std::string::npos) << s;
    }

    label->setText("Hello <b>there</b>");
    DOTypeText(label, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // This tween leaves the text alone and raises a limit on what is shown. "Hello there" has 11
    // visible characters, and half of them, 5.5, comes out as 6.
    EXPECT_EQ(label->maxVisibleCharacters(), 6);
    Seconds(0.5);
    EXPECT_EQ(label->maxVisibleCharacters(), 11);
}

// The star goes from (100, 0) to (200, 50) and back, 0.5 s each way. The axe neither plays by
// itself nor ends its tween on completion, which the test needs to play it twice. The ship
// animates another object, by name.
const char* kAnimated = R"({ "scene": "Anim", "objects": [
  { "name": "star", "position": [100, 0], "components": [
    { "type": "TweenAnimation", "animationType": "Move", "endValue": [100, 50], "duration": 0.5,
      "ease": "Linear", "loops": -1, "loopType": "Yoyo", "relative": true, "id": "hover" } ] },
  { "name": "axe", "components": [
    { "type": "TweenAnimation", "animationType": "Rotate", "endValue": [0, 0, 90], "duration": 1, "autoPlay": false,
      "autoKill": false } ] },
  { "name": "ship", "components": [
    { "type": "TweenAnimation", "target": "star", "animationType": "Scale", "endValue": [2, 2, 1], "duration": 1 } ] } ] })";

TEST_F(UiTweensTest, ASceneTweenAnimationPlaysAwaitsAndStopsWhenRemoved) {
    ASSERT_TRUE(LoadText("Anim", kAnimated));
    Transform* star = Find("star")->transform();
    auto* axe = Get<TweenAnimation>("axe");
    Seconds(0.5);
    EXPECT_NEAR(star->position().y, 50, 2);  // relative: from 0 up by 50 (and a frame back)
    // A frame past the turn is 1/30 of the way back: 3.3 of the 100 in x and 1.7 of the 50 in y,
    // hence the tolerances of 5 and 2.
    EXPECT_NEAR(star->position().x, 200, 5);
    EXPECT_TRUE(Tweens::IsTweening("hover"));
    Seconds(0.5);
    EXPECT_EQ(star->localScale(), Vector3(2, 2, 1));  // the ship's animation targets the star

    // A prepared tween waits for Play; awaiting it ends with it; it plays again.
    Seconds(0.5);
    EXPECT_NEAR(axe->transform()->eulerAngles().z, 0, 1e-3);
    int completions = 0;
    axe->onComplete.AddListener([&] { ++completions; });
    Task<> played = axe->PlayAsync();
    Seconds(1);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_NEAR(axe->transform()->eulerAngles().z, 90, 1e-3);
    // Turned back by hand, so that reaching 90 again can only come from the second play.
    axe->transform()->setEulerAngles({});
    axe->Play();  // from its start again
    Seconds(1);
    // The listener stays attached between plays and is called once for each.
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(axe->transform()->eulerAngles().z, 90, 1e-3);

    // Removing the component stops its tween where it stands.
    auto* hover = Get<TweenAnimation>("star");
    Task<> waiting = hover->WaitAsync();
    Destroy(hover);
    Frames(1);
    // Read after the frame in which the component goes, so a tween that still ran would show as a
    // change below.
    float y = star->position().y;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(star->position().y, y);
    // The tween loops without end, so this wait can only finish because its component was removed.
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(Tweens::IsTweening("hover"));
    ExpectCleanLog();
}

TEST_F(UiTweensTest, ATweenAnimationWithNothingToAnimateSaysSo) {
    // The object has no component with something to fade. The scene still loads, and the problem
    // shows up as an error in the log.
    ASSERT_TRUE(LoadText("Bad", R"({ "scene": "Bad", "objects": [ { "name": "plain", "components": [
        { "type": "TweenAnimation", "animationType": "Fade", "endFloat": 0 } ] } ] })"));
    EXPECT_TRUE(logs().Contains("nothing that tween can animate", LogType::Error));
    std::string error = SceneLoader::Check("Worse", R"({ "scene": "Worse", "objects": [ { "name": "x", "components": [
        { "type": "TweenAnimation", "ease": "Sideways" } ] } ] })", false);
    // OutBack does not occur in the scene text, so it can only come from the message, which names
    // eases that would be valid.
    EXPECT_NE(error.find("OutBack"), std::string::npos) << error;
}

}  // namespace
