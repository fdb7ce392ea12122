/*
 * Runs an AudioManager inside the test engine and checks its mixer levels, its pool of sound
 * sources and its choice of music. Sounds play on pooled sources, seen through inUseSources(),
 * while music has a source of its own. Most tests create the manager with Manager(), which sets
 * the level first and then lets one frame pass; the static switches and shortcuts work on the one
 * instance. Engine time is moved on by Frames() and Seconds(), and that is what lets clips end.
 */
#include "game/core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/flow/SceneTransitionManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using MusicType = AudioManager::MusicType;

class AudioManagerTest : public test::GameTest {
protected:
    // A manager created at main level `level`, past its first frame.
    AudioManager* Manager(int level = 1) {
        SceneTransitionManager::EnsureInitialised();
        // Set before the component is added, because the manager picks its first track from this
        // level as it is created.
        SceneTransitionManager::currentMainLevelNo = level;
        auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Stored settings reach the mixer in the first frame, so a test that reads decibels needs
        // this frame behind it.
        Frames(1);
        return manager;
    }
    static float Decibels(AudioManager* manager, std::string_view parameter) {
        // A start value that no test expects: if the read stores nothing, the comparison in the
        // test fails too.
        float value = 1234;
        EXPECT_TRUE(manager->masterMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }
    static const engine::AudioClip& Track(AudioManager* manager, MusicType type) {
        return *manager->MusicClipOf(type);
    }
};

TEST_F(AudioManagerTest, StoredSettingsReachTheMixerAtTheFirstFrame) {
    struct Case {
        int stored;  // -1: absent
        float decibels;
    };
    // An absent setting means on, like a stored 1: both give 0 dB, and a stored 0 gives -80. Each
    // key is stored alone, so the other channel has to stay at 0 dB.
    for (const Case c : {Case{-1, 0}, Case{1, 0}, Case{0, -80}}) {
        for (std::string_view key : {"soundOn", "musicOn"}) {
            SCOPED_TRACE(std::string(key) + " stored as " + std::to_string(c.stored));
            // Removes the key stored by the round before; otherwise the other channel would not be
            // at its default.
            engine::PlayerPrefs::DeleteAll();
            if (c.stored >= 0) engine::PlayerPrefs::SetInt(key, c.stored);
            // The old manager must be gone at once, since only one may exist and a new one reads
            // the settings afresh.
            if (AudioManager* old = AudioManager::instance()) engine::DestroyImmediate(old->gameObject());
            AudioManager* manager = Manager();
            const bool sound = key == "soundOn";
            EXPECT_EQ(Decibels(manager, sound ? "soundvol" : "musicvol"), c.decibels);
            EXPECT_EQ(Decibels(manager, sound ? "musicvol" : "soundvol"), 0);
            EXPECT_EQ(sound ? AudioManager::SoundOn() : AudioManager::MusicOn(), c.decibels == 0);
        }
    }
}

TEST_F(AudioManagerTest, SwitchesStoreTheSettingAndMoveTheMixer) {
    AudioManager* manager = Manager();
    AudioManager::SetMusicOn(false);
    // The same value again must leave the music off; a switch that toggled would turn it back on
    // here.
    AudioManager::SetMusicOn(false);
    // The default of 7 is never stored, so a missing key can't pass for a saved setting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("musicOn", 7), 0);
    EXPECT_EQ(Decibels(manager, "musicvol"), -80);
    EXPECT_EQ(Decibels(manager, "soundvol"), 0);

    AudioManager::SetSoundOn(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundOn", 7), 0);
    EXPECT_EQ(Decibels(manager, "soundvol"), -80);

    AudioManager::SetMusicOn(true);
    AudioManager::SetSoundOn(true);
    EXPECT_EQ(Decibels(manager, "musicvol"), 0);
    EXPECT_EQ(Decibels(manager, "soundvol"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundOn", 7), 1);
}

TEST_F(AudioManagerTest, PoolGrowsForOverlappingSoundsAndReusesTheLastHandedOut) {
    AudioManager* manager = Manager();
    const engine::AudioClip a("a", 0.3f), b("b", 0.3f), c("c", 0.3f), d("d", 0.3f);
    // Three sounds at the same moment need three sources, so the pool grows to 3.
    manager->Play(a);
    manager->Play(b);
    manager->Play(c);
    ASSERT_EQ(manager->poolSize(), 3);
    const engine::Ref<engine::AudioSource> third = manager->inUseSources()[2];

    // Longer than the 0.3 s clips, so all three sources are free again before the next Play.
    Seconds(0.5);
    manager->Play(d);
    EXPECT_EQ(manager->poolSize(), 3);
    ASSERT_EQ(manager->inUseSources().size(), 1u);
    // The source handed out last is the first to be used again; the other two stay available,
    // which makes 1 in use and 2 free out of 3.
    EXPECT_TRUE(manager->inUseSources()[0] == third);
    EXPECT_EQ(third->clip(), d);
    EXPECT_EQ(manager->availableSourceCount(), 2u);
}

TEST_F(AudioManagerTest, StopAllStopsOnlyTheSoundsMeantToEndWithTheScene) {
    AudioManager* manager = Manager();
    const engine::AudioClip level("levelLoop", 1), kept("keptLoop", 1);
    // The second argument marks a sound that ends with the scene, the third makes it loop.
    manager->Play(level, true, true);
    manager->Play(kept, false, true);
    // Twice the length of the clips: only because they loop are both sources still in use.
    Seconds(2);
    ASSERT_EQ(manager->inUseSources().size(), 2u);

    manager->StopAll();
    ASSERT_EQ(manager->inUseSources().size(), 1u);
    EXPECT_EQ(manager->inUseSources()[0]->clip(), kept);
    EXPECT_TRUE(manager->inUseSources()[0]->isPlaying());
    EXPECT_EQ(manager->availableSourceCount(), 1u);

    // A source reused without the flag is no longer stopped by StopAll.
    manager->Play(level, false, true);
    // The source just reused carried the flag for its earlier sound. If Play did not reset it, one
    // source would be left here instead of two.
    manager->StopAll();
    EXPECT_EQ(manager->inUseSources().size(), 2u);
}

TEST_F(AudioManagerTest, LeavingTheSceneStopsItsLoopsButNotTheNextScenesOrTheKeptOnes) {
    AudioManager* manager = Manager();
    const engine::AudioClip levelLoop("levelLoop", 1), kept("keptLoop", 1), nextLoop("nextLoop", 1);
    // Looks for a source that is really playing the clip, as a source may be in the list without
    // sounding.
    auto playing = [manager](const engine::AudioClip& clip) {
        for (const auto& source : manager->inUseSources())
            if (source && source->clip() == clip && source->isPlaying()) return true;
        return false;
    };
    engine::SceneManager::RegisterSceneBuilder("Shown", [] { engine::GameObject::Create("thing"); });
    // Starts its loop while the scene is still being built, so stopping the old scene's loops must
    // not catch a sound the new scene has already begun.
    engine::SceneManager::RegisterSceneBuilder("Next", [manager, nextLoop] { manager->Play(nextLoop, true, true); });
    engine::SceneManager::RegisterSceneBuilder("Behind", [] { engine::GameObject::Create("loader"); });

    // A whole load replaces the scene on screen: its loops end, the next scene's own go on.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Shown"));
    manager->Play(levelLoop, true, true);
    manager->Play(kept, false, true);
    Seconds(1.5);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Next"));
    Frames(2);
    EXPECT_FALSE(playing(levelLoop));
    EXPECT_TRUE(playing(kept));
    EXPECT_TRUE(playing(nextLoop));

    // A scene left behind the one on screen (the loader once the first scene shows) is no
    // scene change: the shown scene's loops go on.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Behind", engine::LoadSceneMode::Additive));
    engine::SceneManager::UnloadSceneAsync("Behind");
    Frames(3);
    // Unloading is asynchronous; unless the scene is really gone by now, the next check would
    // prove nothing.
    ASSERT_FALSE(engine::SceneManager::GetSceneByName("Behind").IsValid());
    EXPECT_TRUE(playing(nextLoop));

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Shown"));
    // Checked without a frame in between: the loops have ended by the time the load returns.
    EXPECT_FALSE(playing(nextLoop));
    EXPECT_TRUE(playing(kept));
}

TEST_F(AudioManagerTest, StopEndsEveryPlayOfTheClip) {
    AudioManager* manager = Manager();
    const engine::AudioClip loop("loop", 1), other("other", 1);
    manager->Play(loop, false, true);
    manager->Play(loop, false, true);
    manager->Play(other, false, true);
    // Both plays of the clip hold a source of their own, and one call has to stop the two.
    manager->Stop(loop);
    int playing = 0;
    for (const auto& source : manager->inUseSources()) playing += source->isPlaying();
    EXPECT_EQ(playing, 1);
}

TEST_F(AudioManagerTest, TrackBands) {
    // The cases sit on the edges of the bands, such as 10 and 11. Levels below 1 take the first
    // track, and 260 is a single exception inside the last band: 259 and 261 both get music204_.
    const std::pair<int, MusicType> cases[] = {
        {-5, MusicType::music1_10},     {0, MusicType::music1_10},       {10, MusicType::music1_10},
        {11, MusicType::music11_22},    {36, MusicType::music23_36},     {61, MusicType::music61},
        {62, MusicType::music61},       {63, MusicType::music63_72},     {134, MusicType::music134},
        {141, MusicType::music141},     {147, MusicType::music147},      {148, MusicType::music148_157},
        {203, MusicType::music195_203}, {204, MusicType::music204_},     {259, MusicType::music204_},
        {260, MusicType::music_wedding}, {261, MusicType::music204_},
    };
    for (const auto& [level, type] : cases) EXPECT_EQ(AudioManager::MusicTypeForLevel(level), type) << level;
}

TEST_F(AudioManagerTest, CreationPlaysTheLevelsTrackInALoop) {
    // Level 260 has a track of its own, so the track of another level can't pass by chance.
    AudioManager* manager = Manager(260);
    EXPECT_EQ(manager->musicSource->clip(), Track(manager, MusicType::music_wedding));
    EXPECT_TRUE(manager->musicSource->loop());
    EXPECT_TRUE(manager->musicSource->isPlaying());
    EXPECT_EQ(manager->musicSource->outputAudioMixerGroup(), manager->musicGroup);
    ExpectCleanLog();
}

TEST_F(AudioManagerTest, ChangeMusicKeepsWhatAlreadyFitsTheLevel) {
    struct Case {
        int level;
        MusicType playing;
        MusicType expected;
    };
    // Level 62 keeps music61 because that is its own track, and musicLast is left to play on at
    // 61. In the other two cases the track does not fit the level and is replaced.
    const Case cases[] = {
        {62, MusicType::music61, MusicType::music61},
        {61, MusicType::musicLast, MusicType::musicLast},
        {63, MusicType::music61, MusicType::music63_72},
        {259, MusicType::music61, MusicType::music204_},
    };
    AudioManager* manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::AudioSource& music = *manager->musicSource;
        music.Stop();
        music.setClip(Track(manager, c.playing));
        // Looping is turned off by hand, so that a loop found after a change must come from
        // ChangeMusic.
        music.setLoop(false);
        music.Play();
        // Moves the position to about 0.5 s, which tells a track that was kept (beyond 0.4) from
        // one that was started anew (0).
        Seconds(0.5);
        SceneTransitionManager::currentMainLevelNo = c.level;
        manager->ChangeMusic();
        EXPECT_EQ(music.clip(), Track(manager, c.expected));
        EXPECT_TRUE(music.isPlaying());
        if (c.playing == c.expected) {
            EXPECT_GT(music.time(), 0.4f) << "restarted";
        } else {
            EXPECT_EQ(music.time(), 0.0f);
            EXPECT_TRUE(music.loop());
        }
    }
}

TEST_F(AudioManagerTest, LastMusicPlaysOnceAndGameFinishSilencesIt) {
    AudioManager* manager = Manager();
    manager->PlayLastMusic();
    engine::AudioSource& music = *manager->musicSource;
    EXPECT_EQ(music.clip(), Track(manager, MusicType::musicLast));
    EXPECT_FALSE(music.loop());
    // Just past the end of the clip: a looping track would still be playing.
    Seconds(music.clip().length() + 0.1);
    EXPECT_FALSE(music.isPlaying());

    // Played again so that there is music to silence; afterwards the source has no clip either.
    manager->PlayLastMusic();
    manager->GameFinishReturnToMainMenu();
    EXPECT_FALSE(music.clip());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioManagerTest, ShortcutsPlayTheCommonSoundsAndNeedAManager) {
    AudioManager::PlayClick();  // no manager: nothing
    AudioManager* manager = Manager();
    // Drops whatever was logged while the manager was created, so the list below holds just the
    // two shortcuts, in order.
    engine::AudioLog::Clear();
    AudioManager::PlayClick();
    AudioManager::PlayYerlestirme();
    EXPECT_EQ(engine::AudioLog::Played(), (std::vector<std::string>{"click", "yerlestirme"}));
    EXPECT_EQ(manager->inUseSources()[0]->outputAudioMixerGroup(), manager->soundGroup);

    // Muting acts on the music source and leaves the sound setting on.
    manager->MuteMusic(true);
    EXPECT_TRUE(manager->musicSource->mute());
    EXPECT_TRUE(AudioManager::SoundOn());
}

TEST_F(AudioManagerTest, OneManagerOutlivesSceneLoads) {
    const std::string scene = R"({ "objects": [ { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })";
    ASSERT_TRUE(LoadText("First", scene));
    AudioManager* first = AudioManager::instance();
    ASSERT_NE(first, nullptr);
    // This scene brings a manager of its own, which has to give way to the one from the first
    // scene.
    ASSERT_TRUE(LoadText("Second", scene));
    EXPECT_EQ(AudioManager::instance(), first);
    int managers = 0;
    // Counts over all objects of the engine, since instance() alone would not reveal a second
    // manager.
    for (auto& [go, owned] : engine().objects()) managers += go->GetComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

}  // namespace
}  // namespace game
