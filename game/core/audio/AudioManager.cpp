/*
 * Runs one persistent manager, installed by Awake, that plays music on a single source and short
 * sounds on a pool. Play moves a source from availableSources_ to inUseSources_, and Recycle or
 * StopAll moves it back; stopAuto_ marks the in-use sources that end with the scene. The settings
 * live in PlayerPrefs and reach the mixer through SetSoundSettings, first called from Start. The
 * track follows SceneRouteState::currentMainLevelNo, read in Awake and at each ChangeMusic.
 */
#include "game/core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/SceneRouteState.h"

namespace game {
namespace {

using MusicType = AudioManager::MusicType;
using SoundType = AudioManager::SoundType;

// Main thread only, as all of the game's state.
engine::Ref<AudioManager>& Instance() {
    static engine::Ref<AudioManager> instance;
    return instance;
}

// The highest main level number of each track's band, in band order; 204 and above play
// music204_, and 260 (the wedding) has its own track outside the bands.
constexpr std::pair<int, MusicType> kBands[] = {
    {10, MusicType::music1_10},       {22, MusicType::music11_22},     {36, MusicType::music23_36},
    {44, MusicType::music37_44},      {60, MusicType::music45_60},     {62, MusicType::music61},
    {72, MusicType::music63_72},      {85, MusicType::music73_85},     {91, MusicType::music86_91},
    {94, MusicType::music92_94},      {98, MusicType::music95_98},     {104, MusicType::music99_104},
    {106, MusicType::music105_106},   {113, MusicType::music107_113},  {117, MusicType::music114_117},
    {121, MusicType::music118_121},   {123, MusicType::music122_123},  {130, MusicType::music124_130},
    {133, MusicType::music131_133},   {134, MusicType::music134},      {140, MusicType::music135_140},
    {141, MusicType::music141},       {143, MusicType::music142_143},  {144, MusicType::music144},
    {145, MusicType::music145},       {146, MusicType::music146},      {147, MusicType::music147},
    {157, MusicType::music148_157},   {159, MusicType::music158_159},  {186, MusicType::music160_186},
    {194, MusicType::music187_194},   {203, MusicType::music195_203},
};
constexpr int kWeddingLevel = 260;
constexpr int kLastMusicLevel = 61;

template <class E>
std::string_view NameOf(E value) {
    for (const auto& [name, e] : engine::EnumNames<E>::values)
        if (e == value) return name;
    return "?";
}

// The first entry of the type that has a clip; entries without one are passed over. The pointer
// leads into the vector, so it must not be kept across a push_back.
template <class Entry>
const engine::AudioClip* FindClip(const std::vector<Entry>& entries, decltype(Entry::type) type) {
    for (const Entry& e : entries)
        if (e.type == type && e.clip) return &e.clip;
    return nullptr;
}

// Adds a clip-table entry for every member the editor left without a clip.
template <class Entry>
void FillFromClipTable(std::vector<Entry>& entries) {
    for (const auto& [name, type] : engine::EnumNames<decltype(Entry::type)>::values) {
        if (FindClip(entries, type)) continue;
        // An editor entry without a clip stays in the list, and the one appended here is still
        // found because FindClip skips empty ones. A member the clip table lacks gets no entry.
        if (auto clip = engine::AudioClip::Find(name)) entries.push_back(Entry{type, *clip});
    }
}

bool StoredOn(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

}  // namespace

void AudioManager::SoundClip::Describe(engine::TypeBuilder<SoundClip>& t) {
    t.Field("type", &SoundClip::type).Field("clip", &SoundClip::clip);
}
void AudioManager::MusicClip::Describe(engine::TypeBuilder<MusicClip>& t) {
    t.Field("type", &MusicClip::type).Field("clip", &MusicClip::clip);
}

// The PlaySnap family is static, so it is registered through lambdas that take a manager and
// ignore it: the sound plays on instance(), whichever object the call was made on.
void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Field("masterMixer", &AudioManager::masterMixer)
        .Field("musicGroup", &AudioManager::musicGroup)
        .Field("soundGroup", &AudioManager::soundGroup)
        .Field("musics", &AudioManager::musics)
        .Field("sounds", &AudioManager::sounds)
        .Method("ChangeMusic", &AudioManager::ChangeMusic)
        .Method("PlayLastMusic", &AudioManager::PlayLastMusic)
        .Method("StopAll", &AudioManager::StopAll)
        .Method("MuteMusic", &AudioManager::MuteMusic)
        .Call("PlaySnap", [](AudioManager&) { PlaySnap(); })
        .Call("PlayClick", [](AudioManager&) { PlayClick(); })
        .Call("PlayButton", [](AudioManager&) { PlayButton(); })
        .Call("PlayPickup", [](AudioManager&) { PlayPickup(); })
        .Call("PlayMove", [](AudioManager&) { PlayMove(); })
        .Call("PlayHint", [](AudioManager&) { PlayHint(); })
        .Call("PlaySad", [](AudioManager&) { PlaySad(); })
        .Call("PlayYerlestirme", [](AudioManager&) { PlayYerlestirme(); });
}
ENGINE_REGISTER_COMPONENT(AudioManager);

AudioManager* AudioManager::instance() { return Instance().tryGet(); }

// --- creation ---

void AudioManager::Awake() {
    AudioManager* current = instance();
    // A second manager gives way to the live one. One already waiting to be destroyed does not
    // count, or the game would be left with no manager once it went.
    if (current && current != this && !current->IsDestroyPending()) {
        engine::Destroy(gameObject());
        return;
    }
    Instance() = engine::Ref<AudioManager>(this);
    engine::DontDestroyOnLoad(gameObject());

    // The groups must be resolved before the sources below are routed to them, and the clips
    // filled in before the level's track is looked up.
    ResolveMixer();
    FillDefaultClips();

    engine::AudioSource* spare = gameObject()->AddComponent<engine::AudioSource>();
    spare->setPlayOnAwake(false);
    spare->setOutputAudioMixerGroup(soundGroup);
    spareSource_ = spare;

    engine::AudioSource* music = gameObject()->AddComponent<engine::AudioSource>();
    music->setPlayOnAwake(false);
    musicSource = music;
    // Reading the level number makes the router's state (and loads the player data) if
    // nothing has yet.
    SceneRouteState::EnsureInitialised();
    // If the track has no clip the source is still set up, so a later ChangeMusic can give it one.
    if (const engine::AudioClip* track = MusicClipOf(MusicTypeForLevel(SceneRouteState::currentMainLevelNo)))
        music->setClip(*track);
    music->setLoop(true);
    music->Play();
    music->setOutputAudioMixerGroup(musicGroup);
    FollowSceneChanges();
}

void AudioManager::FollowSceneChanges() {
    // Seeds the scene on screen with the one active now; the listener only reports later changes.
    shownScene_ = engine::SceneManager::GetActiveScene();
    // The listeners hold a Ref rather than a bare this, so they can tell when the manager is gone.
    engine::Ref<AudioManager> self(this);
    activeChangedListener_ = engine::SceneManager::activeSceneChanged().AddListener([self](engine::Scene, engine::Scene next) {
        if (self) self->shownScene_ = next;
    });
    unloadedListener_ = engine::SceneManager::sceneUnloaded().AddListener([self](engine::Scene gone) {
        if (self && gone == self->shownScene_) self->StopAll();
    });
}

// A duplicate turned away in Awake never subscribed, so its tokens are still -1 and nothing is
// removed.
void AudioManager::OnDestroy() {
    if (activeChangedListener_ >= 0) engine::SceneManager::activeSceneChanged().RemoveListener(activeChangedListener_);
    if (unloadedListener_ >= 0) engine::SceneManager::sceneUnloaded().RemoveListener(unloadedListener_);
}

void AudioManager::Start() {
    // A duplicate awaiting destruction is not instance() and skips this.
    if (instance() == this) SetSoundSettings();
}

// Fills only what the editor left unset, looking the groups up on whichever mixer is in use. With
// no mixer at all, settings are still stored but SetSoundSettings has nothing to apply them to.
void AudioManager::ResolveMixer() {
    if (!masterMixer) masterMixer = engine::AudioMixer::Load("Master");
    if (!masterMixer) return;
    if (!musicGroup) musicGroup = masterMixer->FindGroup("Music");
    if (!soundGroup) soundGroup = masterMixer->FindGroup("Sound");
}

void AudioManager::FillDefaultClips() {
    FillFromClipTable(musics);
    FillFromClipTable(sounds);
}

const engine::AudioClip* AudioManager::MusicClipOf(MusicType type) const {
    const engine::AudioClip* clip = FindClip(musics, type);
    if (!clip) engine::Log::ErrorF("AudioManager: no clip for the track {}", NameOf(type));
    return clip;
}

const engine::AudioClip* AudioManager::SoundClipOf(SoundType type) const {
    const engine::AudioClip* clip = FindClip(sounds, type);
    if (!clip) engine::Log::ErrorF("AudioManager: no clip for the sound {}", NameOf(type));
    return clip;
}

// --- settings ---

bool AudioManager::SoundOn() { return StoredOn(kSoundOnPref); }
bool AudioManager::MusicOn() { return StoredOn(kMusicOnPref); }

void AudioManager::SoundOn(bool value) {
    engine::PlayerPrefs::SetInt(kSoundOnPref, value ? 1 : 0);
    SetSoundSettings();
}

void AudioManager::MusicOn(bool value) {
    engine::PlayerPrefs::SetInt(kMusicOnPref, value ? 1 : 0);
    SetSoundSettings();
}

// Avoids a needless write and mixer update. With no key stored the setting already reads as on, so
// SetSoundOn(true) stores nothing, while SetSoundOn(false) stores 0.
void AudioManager::SetSoundOn(bool on) {
    if (on != SoundOn()) SoundOn(on);
}

void AudioManager::SetMusicOn(bool on) {
    if (on != MusicOn()) MusicOn(on);
}

void AudioManager::SetSoundSettings() {
    // Without a manager the stored settings reach the mixer at its first frame.
    AudioManager* manager = instance();
    if (!manager || !manager->masterMixer) return;
    // Off only lowers the mixer volume; no source is stopped, so the track runs on unheard.
    manager->masterMixer->SetFloat(kMusicVolume, MusicOn() ? kOnDecibels : kOffDecibels);
    manager->masterMixer->SetFloat(kSoundVolume, SoundOn() ? kOnDecibels : kOffDecibels);
}

void AudioManager::MuteMusic(bool mute) {
    // This mute is on the source, apart from the mixer volume, so unmuting does not bring back
    // music the player has switched off.
    if (musicSource) musicSource->setMute(mute);
}

// --- the pool ---

bool AudioManager::InStopAuto(const engine::AudioSource* source) const {
    return std::any_of(stopAuto_.begin(), stopAuto_.end(), [source](const auto& s) { return s == source; });
}

void AudioManager::RemoveFromStopAuto(const engine::AudioSource* source) {
    std::erase_if(stopAuto_, [source](const auto& s) { return s == source; });
}

// Puts the source on the manager's own persistent object, so it outlives scene changes. The new
// source is in no list yet; the caller must add it.
engine::AudioSource* AudioManager::AddSource() {
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    source->setOutputAudioMixerGroup(soundGroup);
    ++poolSize_;
    return source;
}

void AudioManager::Recycle() {
    // Walks backwards so that erasing an entry does not shift those still to be visited. Finished
    // sources lose their stopAuto_ mark and return to the pool; a Ref whose source is gone is
    // dropped.
    for (size_t i = inUseSources_.size(); i-- > 0;) {
        engine::Ref<engine::AudioSource> source = inUseSources_[i];
        if (source && source->isPlaying()) continue;
        RemoveFromStopAuto(source.tryGet());
        inUseSources_.erase(inUseSources_.begin() + static_cast<std::ptrdiff_t>(i));
        if (source) availableSources_.push_back(source);
    }
}

void AudioManager::Play(const engine::AudioClip& clip, bool stopOnSceneChange, bool loop) {
    if (!clip) return;
    // Finished sources are collected only here, so between two calls inUseSources_ may still list
    // sounds that have ended.
    Recycle();
    // With two sounds playing and none free, a third call adds a third source; once one of them
    // ends, the next call reuses it and poolSize_ stays 3.
    if (availableSources_.empty()) availableSources_.push_back(AddSource());
    engine::Ref<engine::AudioSource> source = availableSources_.front();
    availableSources_.pop_front();
    // The mark must suit this sound, not whatever the source played before.
    if (stopOnSceneChange) {
        if (!InStopAuto(source.get())) stopAuto_.push_back(source);
    } else {
        RemoveFromStopAuto(source.get());
    }
    inUseSources_.push_back(source);
    source->setClip(clip);
    source->setLoop(loop);
    source->Play();
}

void AudioManager::PlaySound(SoundType sound) {
    // Not marked for stopping, so a click that leads to a scene change is not cut off by StopAll.
    if (const engine::AudioClip* clip = SoundClipOf(sound)) Play(*clip, false, false);
}

void AudioManager::PlaySoundOnInstance(SoundType sound) {
    if (AudioManager* manager = instance()) manager->PlaySound(sound);
}

void AudioManager::PlaySnap() { PlaySoundOnInstance(SoundType::snap); }
void AudioManager::PlayClick() { PlaySoundOnInstance(SoundType::click); }
void AudioManager::PlayButton() { PlaySoundOnInstance(SoundType::button); }
void AudioManager::PlayPickup() { PlaySoundOnInstance(SoundType::pickup); }
void AudioManager::PlayMove() { PlaySoundOnInstance(SoundType::move); }
void AudioManager::PlayHint() { PlaySoundOnInstance(SoundType::hint); }
void AudioManager::PlaySad() { PlaySoundOnInstance(SoundType::sad); }
void AudioManager::PlayYerlestirme() { PlaySoundOnInstance(SoundType::yerlestirme); }

void AudioManager::Stop(const engine::AudioClip& clip) {
    // Matches by clip, so overlapping copies of a sound stop together. The music source is outside
    // the pool and plays on even with the same clip.
    for (const auto& source : inUseSources_)
        if (source && source->isPlaying() && source->clip() == clip) source->Stop();
}

// Touches only sources marked in stopAuto_: with a marked level clip and an unmarked click in use,
// the clip is stopped and its source freed, while the click and the music play on. It walks
// backwards for the same reason as Recycle.
void AudioManager::StopAll() {
    for (size_t i = inUseSources_.size(); i-- > 0;) {
        engine::Ref<engine::AudioSource> source = inUseSources_[i];
        if (!InStopAuto(source.tryGet())) continue;
        if (source) source->Stop();
        RemoveFromStopAuto(source.tryGet());
        inUseSources_.erase(inUseSources_.begin() + static_cast<std::ptrdiff_t>(i));
        if (source) availableSources_.push_back(source);
    }
}

// --- music ---

AudioManager::MusicType AudioManager::MusicTypeForLevel(int mainLevelNo) {
    // Tested before the bands, since 260 lies past the last one and would get music204_.
    if (mainLevelNo == kWeddingLevel) return MusicType::music_wedding;
    // The first upper bound not below the level wins, so kBands must stay in ascending order.
    // Level 23 passes 10 and 22 and stops at 36, giving music23_36; 0 falls in the first band; 204
    // passes 203 and leaves the loop.
    for (const auto& [last, type] : kBands)
        if (mainLevelNo <= last) return type;
    return MusicType::music204_;
}

void AudioManager::ChangeMusic() {
    const int level = SceneRouteState::currentMainLevelNo;
    const engine::AudioClip* track = MusicClipOf(MusicTypeForLevel(level));
    // A track without a clip leaves the current music as it is.
    if (!track || !musicSource) return;
    // Going from level 11 to 12 stays in one band, so the track carries on without restarting.
    // Only the clip is compared, not whether the source is playing.
    if (musicSource->clip() == *track) return;
    // On this level PlayLastMusic's track is left in place; on other levels it is replaced.
    // FindClip is used because a missing musicLast is no error here and should not be logged.
    if (level == kLastMusicLevel) {
        const engine::AudioClip* last = FindClip(musics, MusicType::musicLast);
        if (last && musicSource->clip() == *last) return;
    }
    musicSource->Stop();
    musicSource->setClip(*track);
    // PlayLastMusic turns looping off on this same source, so it has to be set again.
    musicSource->setLoop(true);
    musicSource->Play();
}

void AudioManager::PlayLastMusic() {
    const engine::AudioClip* last = MusicClipOf(MusicType::musicLast);
    if (!last || !musicSource) return;
    musicSource->Stop();
    musicSource->setClip(*last);
    musicSource->setLoop(false);
    musicSource->Play();
}

void AudioManager::GameFinishReturnToMainMenu() {
    if (!musicSource) return;
    // Clearing the clip is what lets the music come back: if the source still held the level's
    // track, the next ChangeMusic would take it as already set and return without playing.
    musicSource->setClip(engine::AudioClip());
    musicSource->Stop();
}

}  // namespace game
