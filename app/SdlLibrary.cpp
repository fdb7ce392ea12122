/*
 * Fills one table of SDL function pointers at the first call and returns that same table from then
 * on.
 */
#include "app/SdlLibrary.h"

#include "platform/SharedLibrary.h"

namespace app {

const SdlLibrary& Sdl() {
    static const SdlLibrary sdl = platform::OpenFunctionTable<SdlLibrary>("libSDL2-2.0.so.0", [](platform::SharedLibrary& library, SdlLibrary& s) {
// For CreateWindow this looks up "SDL_CreateWindow".
#define PUZZLE_SDL_RESOLVE(name) library.Resolve(s.name, "SDL_" #name);
        PUZZLE_SDL_FUNCTIONS(PUZZLE_SDL_RESOLVE)
#undef PUZZLE_SDL_RESOLVE
    });
    return sdl;
}

}  // namespace app
