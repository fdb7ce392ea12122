#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r == item || r == nullptr; });
}

template <class T>
std::vector<T*> Alive(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list)
        if (T* t = r.tryGet()) out.push_back(t);
    return out;
}

}  // namespace

// After input, before the pointer events of PreUpdate read canvas rectangles.
CanvasSystem::CanvasSystem() : EngineSystem(-500), drawOrder_(std::make_unique<CanvasDrawOrder>()) {}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem* CanvasSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->System<CanvasSystem>() : nullptr;
}

void CanvasSystem::BeginFrame() { UpdateCanvases(false); }

void CanvasSystem::BeforeRender() { UpdateCanvases(true); }

void CanvasSystem::Add(Canvas* canvas) { AddOnce(canvases_, canvas); }
void CanvasSystem::Remove(Canvas* canvas) { RemoveItem(canvases_, canvas); }
std::vector<Canvas*> CanvasSystem::canvases() const { return Alive(canvases_); }

CanvasDrawOrder& CanvasSystem::drawOrder() {
    drawOrder_->Refresh(canvases_);
    return *drawOrder_;
}

void CanvasSystem::Add(SpriteRenderer* renderer) { AddOnce(renderers_, renderer); }
void CanvasSystem::Remove(SpriteRenderer* renderer) { RemoveItem(renderers_, renderer); }
std::vector<SpriteRenderer*> CanvasSystem::spriteRenderers() const { return Alive(renderers_); }

void CanvasSystem::UpdateCanvases(bool layout) {
    // Updating a rectangle only writes transform values, so the list cannot change meanwhile.
    for (auto& r : canvases_)
        if (Canvas* c = r.tryGet()) c->UpdateRectTransform();
    if (!layout) return;
    // Layout controllers run code of their own: they work from a copy of the list. The buffer
    // is borrowed, so that a nested update gets one of its own.
    std::vector<Canvas*> list = std::move(layoutScratch_);
    list.clear();
    for (auto& r : canvases_)
        if (Canvas* c = r.tryGet()) list.push_back(c);
    for (Canvas* c : list)
        if (c->isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    layoutScratch_ = std::move(list);
}

ENGINE_REGISTER_SYSTEM(CanvasSystem);

}  // namespace engine
