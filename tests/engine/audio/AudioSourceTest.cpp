/*
 * Checks when audio sources play, how long they last, and what the audio log records of it.
 * NewSource builds a source on a fresh object, a test starts it and lets time run with Seconds,
 * then reads isPlaying, time or the log's entries. Clips are made in place with a name and a
 * length, registered by name for scenes, or read from a clip table on disk.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public test::EngineTest {
protected:
    // The source belongs to the object made here, so the returned pointer is for use while that
    // object lives.
    AudioSource* NewSource(const AudioClip& clip) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->setClip(clip);
        return s;
    }
};

struct EndCase {
    float pitch;
    float timeScale;
    double ends;  // seconds of real time
    friend void PrintTo(const EndCase& c, std::ostream* os) {
        *os << "pitch " << c.pitch << ", time scale " << c.timeScale << ", ends after " << c.ends << " s";
    }
};

// Joins NewSource from the fixture with GetParam from the parameter interface.
class AudioSourceEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

std::string EndName(const ::testing::TestParamInfo<EndCase>& i) {
    // Indexed by the case's place in the Values list below, so a new case needs a name here at the
    // same place; without one the read runs past the array.
    const char* names[] = {"Pitch1", "Pitch1Paused", "Pitch1TimeScale3", "Pitch2", "PitchMinusHalf"};
    return names[i.index];
}

// Sounds run on the real clock: the time scale neither holds nor hurries them; pitch does.
TEST_P(AudioSourceEndTest, IsPlayingEndsAfterTheClipLength) {
    const EndCase c = GetParam();
    Time::setTimeScale(c.timeScale);
    AudioSource* s = NewSource(AudioClip("beep", 1.0f));
    s->setPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // Stops just short of the end, then steps onto it. At pitch 2 the 1 s clip is checked at 0.45
    // s, still playing, and at 0.5 s, ended.
    Seconds(c.ends - 0.05);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.05);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
}

// The end is the clip's 1 s divided by the size of the pitch: 1 / 2 = 0.5 s, and 1 / 0.5 = 2 s for
// the backwards case. The cases with time scale 0 and 3 keep 1 s.
INSTANTIATE_TEST_SUITE_P(Clocks, AudioSourceEndTest,
                         ::testing::Values(EndCase{1, 1, 1.0}, EndCase{1, 0, 1.0}, EndCase{1, 3, 1.0}, EndCase{2, 1, 0.5},
                                           EndCase{-0.5f, 1, 2.0}),
                         EndName);

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingUntilStopped) {
    AudioSource* s = NewSource(AudioClip("engine", 1.0f));
    s->setLoop(true);
    s->Play();
    Seconds(3.5);
    EXPECT_TRUE(s->isPlaying());
    // Three full rounds of the 1 s clip fit in 3.5 s, which leaves the position at 0.5.
    EXPECT_NEAR(s->time(), 0.5, 0.02);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Two entries after three rounds: going round again logs nothing. The assertion also guards
    // the indexing below.
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_EQ(AudioLog::Entries()[0].kind, AudioLogEntry::Kind::Play);
    EXPECT_TRUE(AudioLog::Entries()[0].loop);
    EXPECT_EQ(AudioLog::Entries()[1].kind, AudioLogEntry::Kind::Stop);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipWithoutSettingIsPlaying) {
    AudioSource* s = NewSource(AudioClip("music", 10.0f));
    s->PlayOneShot(AudioClip("pop", 0.5f), 0.5f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    s->Play();
    s->PlayOneShot(AudioClip("pop", 0.5f));
    // Outlasts the 0.5 s pops but not the 10 s music, so the count falls to 0 while isPlaying
    // stays true.
    Seconds(0.6);
    EXPECT_EQ(s->oneShotsPlaying(), 0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioLog::Played(), (std::vector<std::string>{"pop", "music", "pop"}));
    EXPECT_EQ(AudioLog::CountPlayed("pop"), 2);
    EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, 0.5f);
}

// A mark taken now sees only what comes after it, across a Clear, and tells when entries after
// it were dropped for the capacity.
TEST_F(AudioSourceTest, ALogMarkSeesWhatCameAfterIt) {
    AudioSource* s = NewSource(AudioClip("tick", 0.1f));
    s->PlayOneShot(AudioClip("pop", 0.1f));
    // The mark is the number of the last entry, the pop, so the pop itself does not count as
    // coming after it.
    const uint64_t mark = AudioLog::LastNumber();
    s->Play();
    EXPECT_EQ(AudioLog::PlayedSince(mark), (std::vector<std::string>{"tick"}));
    EXPECT_FALSE(AudioLog::LostSince(mark));
    AudioLog::Clear();
    // A new mark taken after the Clear does not report the loss that the older mark does.
    const uint64_t cleared = AudioLog::LastNumber();
    EXPECT_TRUE(AudioLog::LostSince(mark)) << "what came after the mark was cleared";
    s->PlayOneShot(AudioClip("pop", 0.1f));
    EXPECT_EQ(AudioLog::PlayedSince(cleared), (std::vector<std::string>{"pop"}));
    EXPECT_FALSE(AudioLog::LostSince(cleared));
    // With the pop this makes kCapacity + 1 entries after the mark, one too many, so the oldest
    // goes and the list begins with a tick.
    for (size_t i = 0; i < AudioLog::kCapacity; ++i) s->PlayOneShot(AudioClip("tick", 0.1f));
    EXPECT_TRUE(AudioLog::LostSince(cleared)) << "the pop was dropped for the capacity";
    EXPECT_EQ(AudioLog::PlayedSince(cleared).size(), AudioLog::kCapacity);
    EXPECT_EQ(AudioLog::PlayedSince(cleared).front(), "tick");
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* s = NewSource(AudioClip("speech", 1.0f));
    s->Play();
    Seconds(0.5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Twice the clip's length, so a pause that let the position run on would have ended the sound.
    Seconds(2);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // 0.5 s before the pause and 0.45 s after make 0.95 s of the 1 s clip; the next 0.1 s passes
    // the end.
    Seconds(0.45);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingSilences) {
    AudioSource* s = NewSource(AudioClip("hum", 5.0f));
    s->Play();
    s->PlayOneShot(AudioClip("tick", 1.0f));
    // No time has passed since both sounds began, so it is the disabling that silences them, not
    // their length.
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotsPlaying(), 0);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(logs().Contains("Play on a disabled audio source does nothing"));
}

TEST_F(AudioSourceTest, SceneSourcesTakeClipsFromTheTableAndPlayOnAwake) {
    // Registered before the scene loads, since the scene names this clip while the other source
    // carries its own name and length inline.
    AudioClip::Register("waves", 4.0f);
    ASSERT_TRUE(LoadText("Sea", R"({ "scene": "Sea", "objects": [
        { "name": "sea", "components": [ { "type": "AudioSource", "clip": "waves", "loop": true, "volume": 3 } ] },
        { "name": "gull", "components": [ { "type": "AudioSource", "clip": { "name": "cry", "length": 0.75 },
                                            "playOnAwake": false } ] } ] })"));
    auto* sea = Get<AudioSource>("sea");
    auto* gull = Get<AudioSource>("gull");
    EXPECT_TRUE(sea->isPlaying());
    EXPECT_FLOAT_EQ(sea->clip().length(), 4.0f);
    EXPECT_FLOAT_EQ(sea->volume(), 1.0f) << "held within 0..1";
    EXPECT_FALSE(gull->isPlaying());
    EXPECT_FLOAT_EQ(gull->clip().length(), 0.75f);
    // The gull's absence shows that playOnAwake false left it unplayed, not merely ended.
    EXPECT_EQ(AudioLog::Played(), (std::vector<std::string>{"waves"}));

    EXPECT_FALSE(LoadText("Bad", R"({ "scene": "Bad", "objects": [
        { "name": "x", "components": [ { "type": "AudioSource", "clip": "nope" } ] } ] })"));
    EXPECT_TRUE(logs().Contains("unknown audio clip \"nope\""));
}

TEST_F(AudioSourceTest, ClipTableReadsLengthsAndSkipsBadEntries) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path root = fs::temp_directory_path() / ("puzzle-audio-" + std::to_string(getpid()));
    fs::create_directories(root / "audio");
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the lookups.
    std::ofstream(root / "audio" / "clips.json") << R"({ "click": 0.25, "broken": "long", "negative": -1 })";
    Assets::SetRoot(root);
    auto click = AudioClip::Find("click");
    auto broken = AudioClip::Find("broken");
    auto negative = AudioClip::Find("negative");
    // The root is reset and the directory removed before the assertions, because a failed
    // ASSERT_TRUE leaves the test at once and would skip the cleanup.
    Assets::SetRoot({});
    fs::remove_all(root);
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    EXPECT_FALSE(broken);
    EXPECT_FALSE(negative);
    EXPECT_TRUE(logs().Contains("clip \"broken\" needs a length"));
}

}  // namespace
