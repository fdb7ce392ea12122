#pragma once
// SDL_mixer, opened at the window's first sound rather than with the program: the functions
// the window's sound plays and reads its state with, by their names without the "Mix_" prefix.
#include <string>

#include <SDL_mixer.h>

namespace app::audio {

#define PUZZLE_MIXER_FUNCTIONS(X)                                                                        \
    X(OpenAudioDevice) X(CloseAudio) X(Init) X(Quit) X(QuerySpec) X(AllocateChannels) X(PlayChannel)    \
    X(HaltChannel) X(Playing) X(GetChunk) X(Volume) X(Pause) X(Resume) X(LoadWAV) X(QuickLoad_RAW)     \
    X(FreeChunk) X(LoadMUS) X(FreeMusic) X(MusicDuration) X(PlayMusic) X(HaltMusic) X(PauseMusic)      \
    X(ResumeMusic) X(SetMusicPosition) X(VolumeMusic) X(PlayingMusic) X(PausedMusic)

struct MixerLibrary {
#define PUZZLE_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    PUZZLE_MIXER_FUNCTIONS(PUZZLE_MIXER_POINTER)
#undef PUZZLE_MIXER_POINTER
    bool usable = false;
    std::string error;  // why it is not usable
};

// The library, opened at the first call; its functions are set only when it is usable.
const MixerLibrary& Mixer();

}  // namespace app::audio
