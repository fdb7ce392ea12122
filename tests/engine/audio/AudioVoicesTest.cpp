/*
 * Checks the list of voices that the audio system hands to its output. The fixture loads a mixer
 * whose groups take their volume from parameters and puts a recording output in place of a device.
 * Tests change a source or a parameter, let frames pass so that a new list is delivered, and
 * compare the latest one for gain, id and position.
 */
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* kVoicesMixer = R"({ "groups": ["Master", "Music", "Sound"], "parameters": { "mastervol": 0, "musicvol": 0, "soundvol": 0 },
                           "volumes": { "Master": "mastervol", "Music": "musicvol", "Sound": "soundvol" } })";

// What a sound device was told at the end of each frame.
class RecordingOutput : public AudioOutput {
public:
    // The voices are copied because a span does not own what it points at, and the tests read them
    // after the call.
    void Update(std::span<const AudioVoice> voices) override { frames.emplace_back(voices.begin(), voices.end()); }
    // Needs at least one recorded frame, as back() on an empty vector is undefined; tests run
    // Frames or Seconds first.
    const std::vector<AudioVoice>& last() const { return frames.back(); }
    std::vector<std::vector<AudioVoice>> frames;
};

class AudioVoicesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioMixer::RegisterText("Master", kVoicesMixer);
        mixer = AudioMixer::Load("Master");
        system()->setOutput(&output);
    }
    void TearDown() override {
        // The system was given the address of a fixture member, so it must let go of it before the
        // fixture is destroyed.
        system()->setOutput(nullptr);
        EngineTest::TearDown();
    }
    static AudioSystem* system() { return AudioSystem::Current(); }
    AudioSource* NewSource(const char* group, float length = 1.0f) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->setClip(AudioClip("beep", length));
        // A null group leaves the source without one, and its sound then passes no fader.
        if (group) s->setOutputAudioMixerGroup(mixer->FindGroup(group));
        return s;
    }

    std::shared_ptr<AudioMixer> mixer;
    RecordingOutput output;
};

// The level a device hears is the source's volume through its group's fader and the master's.
TEST_F(AudioVoicesTest, GainFollowsVolumeMuteAndTheGroupsParameters) {
    // Gain is the volume times 10^(dB/20) for the group and again for the master. -6.0206 dB is a
    // factor of 0.5, so two such faders give 0.25. -80 dB gives 0.0001, which counts as 0 within
    // the tolerance of 1e-3. A fader at +12 dB still yields 1, and a source without a group
    // ignores soundvol.
    struct Case {
        const char* group;
        float volume;
        bool mute;
        float mastervol, soundvol;
        float gain;
    } cases[] = {
        {"Sound", 1, false, 0, 0, 1},     {"Sound", 0.5f, false, 0, 0, 0.5f}, {"Sound", 1, true, 0, 0, 0},
        {"Sound", 1, false, 0, -80, 0},   {"Sound", 1, false, 0, -6.0206f, 0.5f}, {"Sound", 1, false, -6.0206f, -6.0206f, 0.25f},
        {"Music", 1, false, 0, -80, 1},   {nullptr, 0.8f, false, 0, -80, 0.8f}, {"Sound", 1, false, 0, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.group ? c.group : "no group") << " volume " << c.volume << " mute " << c.mute
                                        << " master " << c.mastervol << " dB, sound " << c.soundvol << " dB");
        // The mixer outlives each round, so both parameters are set anew; musicvol stays at its
        // default of 0.
        mixer->SetFloat("mastervol", c.mastervol);
        mixer->SetFloat("soundvol", c.soundvol);
        AudioSource* s = NewSource(c.group);
        s->setVolume(c.volume);
        s->setMute(c.mute);
        s->Play();
        Frames(1);
        ASSERT_EQ(output.last().size(), 1u);
        EXPECT_NEAR(output.last()[0].gain, c.gain, 1e-3);
        // Removing the source also lets the next round expect exactly one voice.
        Destroy(s->gameObject());
        Frames(1);
        EXPECT_TRUE(output.last().empty()) << "a source gone with its object sounds no more";
    }
}

// A device must tell a sound started again from one that goes on, and where a resumed one is.
TEST_F(AudioVoicesTest, VoicesKeepTheirIdUntilStartedAgainAndVanishWhileSilent) {
    AudioSource* s = NewSource("Sound", 2.0f);
    s->setLoop(true);
    s->Play();
    Frames(1);
    ASSERT_EQ(output.last().size(), 1u);
    const AudioVoice first = output.last()[0];
    EXPECT_TRUE(first.loop);
    Time::setTimeScale(0);  // a paused game does not hold its sounds
    // The position must advance by the full 0.5 s although the time scale is 0.
    Seconds(0.5);
    ASSERT_EQ(output.last().size(), 1u);
    EXPECT_EQ(output.last()[0].id, first.id);
    EXPECT_NEAR(output.last()[0].position, first.position + 0.5, 0.02);
    Time::setTimeScale(1);

    s->Pause();
    // A paused source leaves the list altogether instead of staying in it with a gain of 0.
    Frames(2);
    EXPECT_TRUE(output.last().empty());
    s->UnPause();
    Frames(1);
    ASSERT_EQ(output.last().size(), 1u);
    EXPECT_EQ(output.last()[0].id, first.id) << "a resumed sound goes on where it was";
    // About 0.5 s had played before the pause, so a position above 0.4 rules out a start from 0.
    EXPECT_GT(output.last()[0].position, 0.4);

    s->Play();
    Frames(1);
    ASSERT_EQ(output.last().size(), 1u);
    EXPECT_NE(output.last()[0].id, first.id) << "Play starts the clip again";
    // The one-shot gets a voice of its own, listed after the clip's. The faders stand at 0 dB, so
    // its 0.5 comes through unchanged.
    s->PlayOneShot(AudioClip("ding", 0.3f), 0.5f);
    Frames(1);
    ASSERT_EQ(output.last().size(), 2u);
    EXPECT_EQ(output.last()[1].clip.name(), "ding");
    EXPECT_FALSE(output.last()[1].loop);
    EXPECT_NEAR(output.last()[1].gain, 0.5f, 1e-3);
    // Longer than the 0.3 s ding, while the looping clip goes on and remains as the one voice.
    Seconds(0.4);
    EXPECT_EQ(output.last().size(), 1u) << "the one-shot ended with its length";

    s->setEnabled(false);
    Frames(1);
    EXPECT_TRUE(output.last().empty());
}

TEST_F(AudioVoicesTest, AVolumeOfNoGroupOrParameterIsRefused) {
    // Each case breaks one side: a group the mixer lacks, a parameter it lacks, or a number where
    // a name belongs. The messages differ, so one case's log line cannot satisfy another.
    struct Case {
        const char* volumes;
        const char* error;
    } cases[] = {
        {R"({ "Voices": "musicvol" })", "names no group of the mixer: \"Voices\""},
        {R"({ "Music": "loudness" })", "names no parameter of the mixer: \"loudness\""},
        {R"({ "Music": 3 })", "the volume of group \"Music\" is a parameter's name"},
    };
    for (const Case& c : cases) {
        // Every round registers under the same name, so Load has to work from the newest text to
        // give that round's error.
        AudioMixer::RegisterText("Odd", std::string(R"({ "groups": ["Master", "Music"], "parameters": { "musicvol": 0 }, "volumes": )") +
                                            c.volumes + " }");
        EXPECT_EQ(AudioMixer::Load("Odd"), nullptr) << c.volumes;
        EXPECT_TRUE(logs().Contains(c.error)) << c.error;
    }
}

}  // namespace
