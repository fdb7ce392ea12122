#pragma once
// SDL_ttf, opened with the first font library rather than with the program: the functions the
// drawing of text uses, by their names without the "TTF_" prefix.
#include <string>

#include <SDL_ttf.h>

namespace app::render {

#define PUZZLE_TTF_FUNCTIONS(X)                                                                         \
    X(Init) X(Quit) X(OpenFont) X(OpenFontIndexRW) X(CloseFont) X(SetFontScriptName) X(GlyphIsProvided32) \
    X(FontHeight) X(FontAscent) X(GetFontStyle) X(SetFontStyle) X(SizeUTF8) X(RenderUTF8_Blended)

struct TtfLibrary {
#define PUZZLE_TTF_POINTER(name) decltype(&::TTF_##name) name = nullptr;
    PUZZLE_TTF_FUNCTIONS(PUZZLE_TTF_POINTER)
#undef PUZZLE_TTF_POINTER
    bool usable = false;
    std::string error;  // why it is not usable
};

// The library, opened at the first call; its functions are set only when it is usable.
const TtfLibrary& Ttf();

}  // namespace app::render
