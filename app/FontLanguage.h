#pragma once
// The CJK forms the drawing uses follow the game's language: Korean and Traditional Chinese
// texts take their own forms, every other language the Japanese ones.
#include "app/render/FontLibrary.h"

namespace app {

void MatchFontsToLanguage(render::FontLibrary& fonts);

}  // namespace app
