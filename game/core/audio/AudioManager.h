#pragma once
// The one persistent player of the game's sound: a music source for the background track of
// the level being played and a pool of sound sources for short sounds and level clips. It
// owns the player's "soundOn" and "musicOn" settings and applies them to the mixer.
//
// The pool grows on demand and reuses sources that have finished; it never shrinks, so it
// holds as many sources as sounds have played at the same time at most.
//
// Scene set-up: every field may be left out. The mixer defaults to the shared "Master" mixer
// with its "Music" and "Sound" groups; a track or sound without an entry takes the clip of the
// clip table named after it ("music1_10", "click").
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class AudioManager : public engine::Behaviour {
public:
    enum class SoundType { snap, click, button, pickup, move, hint, sad, yerlestirme };
    enum class MusicType {
        music1_10, music11_22, music23_36, music37_44, music45_60, music61, musicLast, music63_72, music73_85,
        music86_91, music92_94, music95_98, music99_104, music105_106, music107_113, music114_117, music118_121,
        music122_123, music124_130, music131_133, music134, music135_140, music141, music142_143, music144,
        music145, music146, music147, music148_157, music158_159, music160_186, music187_194, music195_203,
        music204_, music_wedding
    };

    struct SoundClip {
        SoundType type = SoundType::snap;
        engine::AudioClip clip;
        static void Describe(engine::TypeBuilder<SoundClip>& t);
    };
    struct MusicClip {
        MusicType type = MusicType::music1_10;
        engine::AudioClip clip;
        static void Describe(engine::TypeBuilder<MusicClip>& t);
    };

    static constexpr std::string_view kSoundOnPref = "soundOn";
    static constexpr std::string_view kMusicOnPref = "musicOn";
    static constexpr std::string_view kMusicVolume = "musicvol";
    static constexpr std::string_view kSoundVolume = "soundvol";
    static constexpr float kOnDecibels = 0;
    static constexpr float kOffDecibels = -80;

    // Editor-set.
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::shared_ptr<engine::AudioMixerGroup> musicGroup, soundGroup;
    std::vector<MusicClip> musics;
    std::vector<SoundClip> sounds;

    // Created at creation.
    engine::Ref<engine::AudioSource> musicSource;

    // The one live manager, or null.
    static AudioManager* instance();

    // --- settings (stored as 1 or 0; an absent key counts as on) ---
    static bool SoundOn();
    static bool MusicOn();
    // Stores the value, then applies both settings to the mixer.
    static void SoundOn(bool value);
    static void MusicOn(bool value);
    // As above, only when `on` differs from the current setting.
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
    // "musicvol" and "soundvol" at 0 dB for on, -80 dB for off, on the live manager's mixer.
    static void SetSoundSettings();

    // Mutes the music source only; the settings stay.
    void MuteMusic(bool mute);

    // --- playing ---
    // Plays `clip` on a pool source; nothing for no clip. A source started with
    // stopOnSceneChange is one that StopAll stops.
    void Play(const engine::AudioClip& clip, bool stopOnSceneChange = false, bool loop = false);
    // A sound without a clip is logged as an error and plays nothing.
    void PlaySound(SoundType sound);
    static void PlaySnap();
    static void PlayClick();
    static void PlayButton();
    static void PlayPickup();
    static void PlayMove();
    static void PlayHint();
    static void PlaySad();
    static void PlayYerlestirme();
    // Stops every in-use source playing `clip`; they are recycled by the next Play.
    void Stop(const engine::AudioClip& clip);
    // Stops the in-use sources started with stopOnSceneChange and makes them available. The
    // scene change itself does this too: when the scene on screen is unloaded, the sounds meant
    // to end with it end, while the next scene's own sounds play on.
    void StopAll();

    // --- music ---
    // The track of a main level number.
    static MusicType MusicTypeForLevel(int mainLevelNo);
    // Switches to the current main level's track unless it already plays.
    void ChangeMusic();
    // Plays musicLast once on the music source.
    void PlayLastMusic();
    // Clears and stops the music source.
    void GameFinishReturnToMainMenu();

    // The clip of a track or sound; null when the tables lack it.
    const engine::AudioClip* MusicClipOf(MusicType type) const;
    const engine::AudioClip* SoundClipOf(SoundType type) const;

    // Pool state, for tests.
    const std::vector<engine::Ref<engine::AudioSource>>& inUseSources() const { return inUseSources_; }
    size_t availableSourceCount() const { return availableSources_.size(); }
    int poolSize() const { return poolSize_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AudioManager>& t);

private:
    static void PlaySoundOnInstance(SoundType sound);
    void FillDefaultClips();
    void ResolveMixer();
    engine::AudioSource* AddSource();
    void Recycle();
    bool InStopAuto(const engine::AudioSource* source) const;
    void RemoveFromStopAuto(const engine::AudioSource* source);
    void FollowSceneChanges();

    engine::Ref<engine::AudioSource> spareSource_;
    std::vector<engine::Ref<engine::AudioSource>> inUseSources_;
    std::deque<engine::Ref<engine::AudioSource>> availableSources_;
    std::vector<engine::Ref<engine::AudioSource>> stopAuto_;
    int poolSize_ = 0;
    // The scene the player sees: the last one the engine made active. Its unloading is the
    // scene change; unloading a scene behind it (the loader once the first scene shows) is not.
    engine::Scene shownScene_;
    int activeChangedListener_ = -1, unloadedListener_ = -1;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::AudioManager::SoundType, {"snap", game::AudioManager::SoundType::snap},
                  {"click", game::AudioManager::SoundType::click}, {"button", game::AudioManager::SoundType::button},
                  {"pickup", game::AudioManager::SoundType::pickup}, {"move", game::AudioManager::SoundType::move},
                  {"hint", game::AudioManager::SoundType::hint}, {"sad", game::AudioManager::SoundType::sad},
                  {"yerlestirme", game::AudioManager::SoundType::yerlestirme});

ENGINE_ENUM_NAMES(game::AudioManager::MusicType, {"music1_10", game::AudioManager::MusicType::music1_10},
                  {"music11_22", game::AudioManager::MusicType::music11_22},
                  {"music23_36", game::AudioManager::MusicType::music23_36},
                  {"music37_44", game::AudioManager::MusicType::music37_44},
                  {"music45_60", game::AudioManager::MusicType::music45_60},
                  {"music61", game::AudioManager::MusicType::music61},
                  {"musicLast", game::AudioManager::MusicType::musicLast},
                  {"music63_72", game::AudioManager::MusicType::music63_72},
                  {"music73_85", game::AudioManager::MusicType::music73_85},
                  {"music86_91", game::AudioManager::MusicType::music86_91},
                  {"music92_94", game::AudioManager::MusicType::music92_94},
                  {"music95_98", game::AudioManager::MusicType::music95_98},
                  {"music99_104", game::AudioManager::MusicType::music99_104},
                  {"music105_106", game::AudioManager::MusicType::music105_106},
                  {"music107_113", game::AudioManager::MusicType::music107_113},
                  {"music114_117", game::AudioManager::MusicType::music114_117},
                  {"music118_121", game::AudioManager::MusicType::music118_121},
                  {"music122_123", game::AudioManager::MusicType::music122_123},
                  {"music124_130", game::AudioManager::MusicType::music124_130},
                  {"music131_133", game::AudioManager::MusicType::music131_133},
                  {"music134", game::AudioManager::MusicType::music134},
                  {"music135_140", game::AudioManager::MusicType::music135_140},
                  {"music141", game::AudioManager::MusicType::music141},
                  {"music142_143", game::AudioManager::MusicType::music142_143},
                  {"music144", game::AudioManager::MusicType::music144},
                  {"music145", game::AudioManager::MusicType::music145},
                  {"music146", game::AudioManager::MusicType::music146},
                  {"music147", game::AudioManager::MusicType::music147},
                  {"music148_157", game::AudioManager::MusicType::music148_157},
                  {"music158_159", game::AudioManager::MusicType::music158_159},
                  {"music160_186", game::AudioManager::MusicType::music160_186},
                  {"music187_194", game::AudioManager::MusicType::music187_194},
                  {"music195_203", game::AudioManager::MusicType::music195_203},
                  {"music204_", game::AudioManager::MusicType::music204_},
                  {"music_wedding", game::AudioManager::MusicType::music_wedding});
