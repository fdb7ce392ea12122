#include "app/audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace app::audio {

const MixerLibrary& Mixer() {
    static const MixerLibrary mixer = [] {
        static platform::SharedLibrary library("libSDL2_mixer-2.0.so.0");
        MixerLibrary m;
#define PUZZLE_MIXER_RESOLVE(name) library.Resolve(m.name, "Mix_" #name);
        PUZZLE_MIXER_FUNCTIONS(PUZZLE_MIXER_RESOLVE)
#undef PUZZLE_MIXER_RESOLVE
        m.usable = library.usable();
        if (!m.usable) {
            m = MixerLibrary{};
            m.error = library.error();
        }
        return m;
    }();
    return mixer;
}

}  // namespace app::audio
