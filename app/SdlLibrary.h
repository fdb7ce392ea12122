#pragma once
// SDL, opened when the window or a picture first needs it rather than with the program: it and
// the libraries it brings (X11, Wayland, PulseAudio and more) are some forty, and the headless
// runs use none of them. The functions the window, the drawing and the sound use, by their
// names without the "SDL_" prefix.
#include <string>

#include <SDL.h>

namespace app {

#define PUZZLE_SDL_FUNCTIONS(X)                                                                          \
    X(Init) X(InitSubSystem) X(QuitSubSystem) X(Quit) X(GetError) X(SetError) X(SetHint) X(malloc) X(free) \
    X(GetCurrentVideoDriver) X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(GetWindowPixelFormat)   \
    X(PollEvent) X(WaitEventTimeout) X(CreateRenderer) X(CreateSoftwareRenderer) X(DestroyRenderer)      \
    X(GetRendererInfo) X(GetRendererOutputSize) X(RenderClear) X(RenderCopy) X(RenderFillRectF)          \
    X(RenderFlush) X(RenderGeometryRaw) X(RenderPresent) X(RenderReadPixels) X(SetRenderDrawBlendMode)   \
    X(SetRenderDrawColor) X(CreateTexture) X(CreateTextureFromSurface) X(DestroyTexture) X(UpdateTexture) \
    X(SetTextureBlendMode) X(SetTextureScaleMode) X(CreateRGBSurfaceWithFormat) X(ConvertSurfaceFormat)  \
    X(FreeSurface) X(LockSurface) X(UnlockSurface) X(AllocFormat) X(FreeFormat) X(MapRGBA) X(GetRGBA)    \
    X(RWFromConstMem)

struct SdlLibrary {
#define PUZZLE_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    PUZZLE_SDL_FUNCTIONS(PUZZLE_SDL_POINTER)
#undef PUZZLE_SDL_POINTER
    bool usable = false;
    std::string error;  // why it is not usable
};

// The library, opened at the first call; its functions are set only when it is usable. The
// modes that draw or sound check `usable` before anything else.
const SdlLibrary& Sdl();

}  // namespace app
