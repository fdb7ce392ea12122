#pragma once
// Draws the running engine's scenes into an SDL renderer, reading the engine's state only:
// the main camera's background, then world sprites (by sorting order, through the main
// camera) merged with camera and world canvases, then screen-overlay canvases, each canvas's
// graphics back to front as GraphicRaycaster::DrawBatches lists them, clipped by their masks.
//
// The engine's screen (Screen::width() x height()) maps into a Viewport of the output; what
// lies outside it (bars of a window of another aspect) is black.
#include <cstdint>
#include <memory>
#include <string>

#include "app/render/DrawContext.h"
#include "app/render/Painter.h"
#include "app/render/Space.h"
#include "app/render/TextureCache.h"

struct SDL_Renderer;

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

namespace app::render {

class FontLibrary;

class Renderer {
public:
    struct Stats {
        int graphics = 0;  // UI graphics drawn
        int sprites = 0;   // world sprites drawn
        int keptShapes = 0;  // shapes drawn from the textures kept of them
    };

    // The SDL renderer and the fonts must outlive this. `softwareFormat`: for a renderer that
    // draws in software, the pixel format it draws into (its shapes are then kept as textures
    // between frames); 0 for any other.
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t softwareFormat = 0);
    ~Renderer();

    RenderOptions& options() { return options_; }
    // One frame of the current engine into the whole output, clearing it first. Does not
    // present: the caller presents, reads pixels or saves.
    Stats Draw(const Viewport& viewport);

private:
    void DrawCanvas(DrawContext& ctx, const engine::Canvas* canvas, const std::vector<engine::Graphic*>& graphics,
                    Stats& stats);
    void DrawGraphic(DrawContext& ctx, const engine::Graphic& g, const engine::Canvas* canvas);

    SDL_Renderer* sdl_;
    Painter painter_;
    TextureCache textures_;
    RenderOptions options_;
    LookCache looks_;
    TextPlans texts_;  // as the looks: of the active scene
    WorldMaps worlds_;  // this frame's
    std::string sceneName_;  // the looks kept belong to this active scene
};

}  // namespace app::render
