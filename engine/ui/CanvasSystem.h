#pragma once
// Keeps the engine's enabled canvases and sprite renderers, brings canvas rectangles up to date
// with the screen at the start of each frame, rebuilds layout before drawing, and holds the
// canvases' drawing order between queries.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class CanvasDrawOrder;
class SpriteRenderer;

class CanvasSystem final : public EngineSystem {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    // The current engine's system; null without an engine.
    static CanvasSystem* Current();

    void BeginFrame() override;
    void BeforeRender() override;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // Enabled canvases in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    // The batches of the enabled canvases in drawing order, brought up to date first.
    CanvasDrawOrder& drawOrder();

    void Add(SpriteRenderer* renderer);
    void Remove(SpriteRenderer* renderer);
    std::vector<SpriteRenderer*> spriteRenderers() const;

    // Canvas rectangles, then (with `layout`) every active layout controller.
    void UpdateCanvases(bool layout);

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<SpriteRenderer>> renderers_;
    std::unique_ptr<CanvasDrawOrder> drawOrder_;
    std::vector<Canvas*> layoutScratch_;
};

}  // namespace engine
