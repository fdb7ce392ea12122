#pragma once
// SDL_image, opened when the first picture is read or written rather than with the program.
// Without it Init tells so in one line and every other call fails as SDL_image's own would,
// SDL_GetError() saying why: pictures are drawn as placeholders and writing one fails.
#include <SDL.h>
#include <SDL_image.h>  // the IMG_INIT_ flags

#include "app/SdlLibrary.h"

namespace app::render::image {

// Opens the library; `flags` as IMG_Init takes them.
void Init(int flags);
void Quit();
SDL_Surface* Load(const char* file);
int SavePNG(SDL_Surface* surface, const char* file);

}  // namespace app::render::image
