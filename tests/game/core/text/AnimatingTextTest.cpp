/*
 * Plays a speech bubble of 40 characters and checks how long its pop-in and typing take, which
 * sounds get logged, when a press hides it and how a play ends early. Bubble() loads a small
 * canvas scene, keeps the object in bubble_ and returns its AnimatingText; a test then starts a
 * play, steps time with Seconds or Frames, and reads the label or awaits the task. The expected
 * times build on half a second of pop-in and 15 ms a character, so a full play takes 0.5 + 40 *
 * 0.015 = 1.1 s.
 */
#include "game/core/text/AnimatingText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace game {
namespace {

constexpr const char* kForty = "Forty characters of speech, typed out!!!";
// Times and counts below are worked from exactly 40 characters, so an edit that changes the length
// stops the build instead of shifting them.
static_assert(std::char_traits<char>::length(kForty) == 40);

class AnimatingTextTest : public test::GameTest {
protected:
    // Each call loads the scene afresh and points bubble_ at the new object. The text goes into
    // the JSON as it is, so it must hold no quote or backslash.
    AnimatingText* Bubble(bool bounceFirst = true, const std::string& text = kForty) {
        // A doubled brace comes out of fmt::format as one literal brace. The two single pairs take
        // bounceFirst, printed as true or false and so valid JSON, and the text.
        const std::string scene = fmt::format(R"({{ "objects": [
            {{ "name": "Canvas", "components": [ {{ "type": "Canvas" }} ], "children": [
              {{ "name": "Bubble", "rect": [0, 500, 600, 200],
                 "components": [ {{ "type": "Image" }},
                                 {{ "type": "AudioSource", "clip": "typing", "loop": true, "playOnAwake": false }},
                                 {{ "type": "AnimatingText", "textField": "Canvas/Bubble/Text", "typeAudio": "Canvas/Bubble",
                                    "popAudio": "pop", "bounceFirst": {} }} ],
                 "children": [ {{ "name": "Text", "rect": [0, 0, 560, 160],
                                  "components": [ {{ "type": "Text", "text": "{}" }} ] }} ] }} ] }} ] }})",
                                              bounceFirst, text);
        EXPECT_TRUE(LoadText("Bubble", scene));
        bubble_ = engine::GameObject::Find("Canvas/Bubble");
        return bubble_->GetComponent<AnimatingText>();
    }
    engine::Text* Label() { return bubble_->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>(); }
    // The label's reveal limit, not its length: it may exceed the text, as the Arabic test
    // expects.
    int Visible() { return Label()->maxVisibleCharacters(); }
    // This clock ignores setTimeScale, so a play can be timed while the game is paused.
    static double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }
    // Real seconds until the task completes.
    double Await(const engine::Task<>& task) {
        const double start = Now();
        // A task that never completes fails at this limit instead of hanging the run.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 10));
        return Now() - start;
    }

    engine::GameObject* bubble_ = nullptr;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(AnimatingTextTest, PopsInThenTypesFifteenMillisecondsACharacter) {
    engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    AnimatingText* text = Bubble();
    EXPECT_EQ(Visible(), 0);
    // Drops what was logged during loading, so the counts at the end cover this play alone.
    engine::AudioLog::Clear();

    const double start = Now();
    engine::Task<> play = text->Play();
    EXPECT_TRUE(bubble_->activeSelf());
    EXPECT_TRUE(text->isPlaying());
    // No frame has run since Play, so the call itself must have set the zero scale.
    EXPECT_EQ(bubble_->transform()->localScale(), engine::Vector3(0, 0, 0));

    Seconds(0.5);
    EXPECT_EQ(bubble_->transform()->localScale(), engine::Vector3(1, 1, 1));
    // The pop-in has just used up its 0.5 s, so typing has barely begun.
    EXPECT_LE(Visible(), 1);
    engine::AudioSource* typing = bubble_->GetComponent<engine::AudioSource>();
    Seconds(0.3);
    // 0.3 s at 15 ms a character makes 20 characters; the accepted 19 to 23 leaves room for whole
    // frames.
    EXPECT_NEAR(Visible(), 21, 2);
    EXPECT_TRUE(typing->isPlaying());

    const double total = (Now() - start) + Await(play);
    EXPECT_NEAR(total, 0.5 + 40 * 0.015, 2 * kFrame);
    EXPECT_EQ(Visible(), 40);
    EXPECT_FALSE(text->isPlaying());
    EXPECT_FALSE(typing->isPlaying());
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 1);
    // The clip loops, so it is started once for the whole text and not once a character.
    EXPECT_EQ(engine::AudioLog::CountPlayed("typing"), 1);
    ExpectCleanLog();
}

TEST_F(AnimatingTextTest, TypingRunsOnRealTime) {
    struct Case {
        const char* name;
        bool bounceFirst;
        bool slower;
        // Counted from where the wait begins: 40 * 0.015 = 0.6, or twice that for PlaySlower. The
        // pop-in case has spent its first 0.5 s before the wait.
        double typingSeconds;
    };
    for (const Case& c : {Case{"no pop-in", false, false, 0.6}, Case{"slower", false, true, 1.2},
                          Case{"paused after the pop-in", true, false, 0.6}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves time stopped, which would carry over into the next.
        engine::Time::setTimeScale(1);
        AnimatingText* text = Bubble(c.bounceFirst);
        if (!c.slower && !c.bounceFirst) engine::Time::setTimeScale(0);
        engine::Task<> play = c.slower ? text->PlaySlower() : text->Play();
        if (c.bounceFirst) {
            Seconds(0.5);
            engine::Time::setTimeScale(0);
        }
        EXPECT_NEAR(Await(play), c.typingSeconds, 2 * kFrame);
        EXPECT_EQ(Visible(), 40);
        // PlaySlower must not leave its slower pace behind on the component.
        EXPECT_FLOAT_EQ(text->characterSeconds(), AnimatingText::kDefaultCharacterSeconds);
    }
}

TEST_F(AnimatingTextTest, HidesAtThePressAfterTyping) {
    AnimatingText* text = Bubble();
    engine::Task<> play = text->Play();
    Seconds(0.8);
    // This press comes 0.3 s into the 0.6 s of typing, too early to hide the bubble.
    engine::PointerHandle press = test::Press(engine::Vector2(100, 100));
    test::Release(press);
    EXPECT_TRUE(bubble_->activeSelf()) << "a press while typing";

    Await(play);
    Frames(2);
    EXPECT_TRUE(bubble_->activeSelf());
    press = test::Press(engine::Vector2(100, 100));
    // Checked before the release, so it is the press that hides.
    EXPECT_FALSE(bubble_->activeSelf());
    test::Release(press);
}

TEST_F(AnimatingTextTest, AShownBubbleThatWasNotPlayedHidesAtThePress) {
    Bubble();
    engine::PointerHandle press = test::Press(engine::Vector2(100, 100));
    EXPECT_FALSE(bubble_->activeSelf());
    test::Release(press);

    AnimatingText* kept = Bubble();
    kept->hideOnInput = false;
    press = test::Press(engine::Vector2(100, 100));
    EXPECT_TRUE(bubble_->activeSelf());
    test::Release(press);
}

TEST_F(AnimatingTextTest, DisabledBubbleCompletesAtOnceAndShowsNothing) {
    AnimatingText* text = Bubble();
    bubble_->SetActive(false);
    text->setEnabled(false);
    engine::Task<> play = text->Play();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(bubble_->activeSelf());
    EXPECT_EQ(Visible(), 0);
}

TEST_F(AnimatingTextTest, PlayAndHideResumesAfterTypingAndHidesLater) {
    AnimatingText* text = Bubble();
    engine::Task<> play = text->PlayAndHide(2);
    EXPECT_NEAR(Await(play), 1.1, 2 * kFrame);
    EXPECT_TRUE(bubble_->activeSelf());
    // With input ruled out, the hiding can only come from the 2 s delay: still up after 1.9 s,
    // gone after 2.1 s.
    text->hideOnInput = false;
    Seconds(1.9);
    EXPECT_TRUE(bubble_->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(bubble_->activeSelf());
}

// Hidden while it types, the bubble stays hidden and nothing is scheduled on it.
TEST_F(AnimatingTextTest, PlayAndHideOfABubbleHiddenMeanwhileLeavesItHidden) {
    AnimatingText* text = Bubble();
    engine::Task<> play = text->PlayAndHide(1);
    Seconds(0.6);
    bubble_->SetActive(false);
    // Carries the play to 1.6 s, past the 1.1 s at which typing would have ended.
    Seconds(1);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(bubble_->activeSelf());
    ExpectCleanLog();
}

TEST_F(AnimatingTextTest, PlayingAgainStartsAfreshAndEndsTheEarlierPlay) {
    AnimatingText* text = Bubble();
    // The delay is short so that a hide left over from this play would fall within the waits
    // below.
    engine::Task<> first = text->PlayAndHide(0.1f);
    Seconds(0.8);
    engine::Task<> second = text->Play();
    EXPECT_EQ(Visible(), 0);
    Frames(1);
    // A replaced play ends as a success, so code awaiting it carries on without an error.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(text->isPlaying());
    EXPECT_LE(Visible(), 1);

    EXPECT_NEAR(Await(second), 1.1, 3 * kFrame);
    EXPECT_EQ(Visible(), 40);
    Seconds(0.5);
    EXPECT_TRUE(bubble_->activeSelf()) << "the replaced play hides nothing";
}

TEST_F(AnimatingTextTest, ArabicShowsTheWholeTextWithoutTyping) {
    Strings::setCurLang(Language::AR);
    AnimatingText* text = Bubble();
    EXPECT_GT(Visible(), 40);
    engine::AudioLog::Clear();
    engine::Task<> play = text->Play();
    // Only the pop-in takes time here, as no character is typed.
    EXPECT_NEAR(Await(play), 0.5, 2 * kFrame);
    EXPECT_GE(Label()->visibleCharacterCount(), 40);
    EXPECT_EQ(engine::AudioLog::CountPlayed("typing"), 0);
}

TEST_F(AnimatingTextTest, DestroyingTheBubbleFailsThePlay) {
    AnimatingText* text = Bubble();
    engine::Task<> play = text->Play();
    Seconds(0.7);
    engine::Destroy(bubble_);
    EXPECT_TRUE(Until([&] { return play.IsCompleted(); }, 1));
    // The task completes with an error which Result rethrows, so whoever awaits the play is not
    // left waiting.
    EXPECT_THROW(play.Result(), engine::MissingReferenceError);
}

}  // namespace
}  // namespace game
