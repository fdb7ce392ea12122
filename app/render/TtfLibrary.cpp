/*
 * Fills one shared table of SDL_ttf function pointers at the first call, resolving each listed
 * name with its "TTF_" prefix put back.
 */
#include "app/render/TtfLibrary.h"

#include "platform/SharedLibrary.h"

namespace app::render {

const TtfLibrary& Ttf() {
    static const TtfLibrary ttf = platform::OpenFunctionTable<TtfLibrary>("libSDL2_ttf-2.0.so.0", [](platform::SharedLibrary& library, TtfLibrary& t) {
#define PUZZLE_TTF_RESOLVE(name) library.Resolve(t.name, "TTF_" #name);
        PUZZLE_TTF_FUNCTIONS(PUZZLE_TTF_RESOLVE)
#undef PUZZLE_TTF_RESOLVE
    });
    return ttf;
}

}  // namespace app::render
