#pragma once
// A part of the engine with work at fixed points of the frame (input, physics, pointer events,
// tweens, animators, audio). Each registers itself once and is created with every Engine.
#include <functional>
#include <memory>
#include <typeindex>

namespace engine {

class Scene;
class GameObject;

class EngineSystem {
public:
    // Lower order runs first within a phase.
    explicit EngineSystem(int order = 0) : order_(order) {}
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}       // input
    virtual void FixedStep() {}        // after the behaviours' FixedUpdate: physics
    virtual void PreUpdate() {}        // before Update: pointer events
    virtual void AfterTasks() {}       // after routines and task continuations: tweens, animators, audio
    virtual void BeforeRender() {}     // after LateUpdate
    virtual void EndFrame() {}         // after destruction and scene changes
    virtual void OnSceneUnloading(const Scene& scene) {}

    int order() const { return order_; }

private:
    int order_;
};

namespace detail {
void RegisterSystem(std::type_index type, std::function<std::unique_ptr<EngineSystem>()> make);
}

}  // namespace engine

#define ENGINE_REGISTER_SYSTEM(T)                                                                        \
    [[maybe_unused]] static const bool engine_system_registered_##T =                                    \
        (::engine::detail::RegisterSystem(typeid(T), [] { return std::unique_ptr<::engine::EngineSystem>(new T()); }), true)
