#pragma once
// Keeps the engine's enabled canvases and sprite renderers, brings canvas rectangles up to date
// with the screen at the start of each frame, and rebuilds layout before drawing.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class SpriteRenderer;

class CanvasSystem final : public EngineSystem {
public:
    CanvasSystem();

    // The current engine's system; null without an engine.
    static CanvasSystem* Current();

    void BeginFrame() override;
    void BeforeRender() override;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // Enabled canvases in the order they were enabled.
    std::vector<Canvas*> canvases() const;

    void Add(SpriteRenderer* renderer);
    void Remove(SpriteRenderer* renderer);
    std::vector<SpriteRenderer*> spriteRenderers() const;

    // Canvas rectangles, then (with `layout`) every active layout controller.
    void UpdateCanvases(bool layout);

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<SpriteRenderer>> renderers_;
};

}  // namespace engine
