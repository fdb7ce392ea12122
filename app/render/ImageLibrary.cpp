/*
 * Forwards picture loading and saving to SDL_image through a table of function pointers, filled on
 * first use and kept in one static. Load and SavePNG pass through Usable, which leaves the reason
 * in SDL's error text when the library cannot be used.
 */
#include "app/render/ImageLibrary.h"

#include <cstdio>
#include <string>

#include "app/SdlLibrary.h"
#include "platform/SharedLibrary.h"

namespace app::render::image {
namespace {

struct ImageLibrary {
    // decltype takes the signature from the header without using the function, so the program
    // needs no link to the library.
    decltype(&::IMG_Init) init = nullptr;
    decltype(&::IMG_Quit) quit = nullptr;
    decltype(&::IMG_Load) load = nullptr;
    decltype(&::IMG_SavePNG) savePng = nullptr;
    bool usable = false;
    std::string error;  // why it is not usable
};

const ImageLibrary& Library() {
    static const ImageLibrary image =
        platform::OpenFunctionTable<ImageLibrary>("libSDL2_image-2.0.so.0", [](platform::SharedLibrary& library, ImageLibrary& i) {
            library.Resolve(i.init, "IMG_Init");
            library.Resolve(i.quit, "IMG_Quit");
            library.Resolve(i.load, "IMG_Load");
            library.Resolve(i.savePng, "IMG_SavePNG");
        });
    return image;
}

// Tells why not through SDL_GetError(), as a failed call of the library would.
bool Usable() {
    if (Library().usable) return true;
    Sdl().SetError("%s", Library().error.c_str());
    return false;
}

}  // namespace

void Init(int flags) {
    if (Usable()) Library().init(flags);
    else std::fprintf(stderr, "drawing: %s; pictures are drawn as placeholders\n", Library().error.c_str());
}

void Quit() {
    // Tests the flag directly, since Usable would overwrite SDL's error text.
    if (Library().usable) Library().quit();
}

SDL_Surface* Load(const char* file) { return Usable() ? Library().load(file) : nullptr; }

int SavePNG(SDL_Surface* surface, const char* file) { return Usable() ? Library().savePng(surface, file) : -1; }

}  // namespace app::render::image
