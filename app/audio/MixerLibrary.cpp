/*
 * Fills the table once, at the first call, looking up each listed name with its prefix back on, so
 * Playing is resolved as "Mix_Playing".
 */
#include "app/audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace app::audio {

const MixerLibrary& Mixer() {
    static const MixerLibrary mixer = platform::OpenFunctionTable<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](platform::SharedLibrary& library, MixerLibrary& m) {
#define PUZZLE_MIXER_RESOLVE(name) library.Resolve(m.name, "Mix_" #name);
        PUZZLE_MIXER_FUNCTIONS(PUZZLE_MIXER_RESOLVE)
#undef PUZZLE_MIXER_RESOLVE
    });
    return mixer;
}

}  // namespace app::audio
