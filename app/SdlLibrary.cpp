#include "app/SdlLibrary.h"

#include "platform/SharedLibrary.h"

namespace app {

const SdlLibrary& Sdl() {
    static const SdlLibrary sdl = [] {
        static platform::SharedLibrary library("libSDL2-2.0.so.0");
        SdlLibrary s;
#define PUZZLE_SDL_RESOLVE(name) library.Resolve(s.name, "SDL_" #name);
        PUZZLE_SDL_FUNCTIONS(PUZZLE_SDL_RESOLVE)
#undef PUZZLE_SDL_RESOLVE
        s.usable = library.usable();
        if (!s.usable) {
            s = SdlLibrary{};
            s.error = library.error();
        }
        return s;
    }();
    return sdl;
}

}  // namespace app
