#pragma once
// A part of the engine with work at fixed points of the frame (input, physics, routines, tasks,
// pointer events, tweens, animators, audio, preferences). Each registers itself once and is
// created with every Engine, so the frame loop drives the parts above it without knowing them.
#include <functional>
#include <memory>
#include <typeindex>

namespace engine {

class Scene;
class GameObject;
class Behaviour;

class EngineSystem {
public:
    // Lower order runs first within a phase; systems are destroyed in the reverse order.
    explicit EngineSystem(int order = 0) : order_(order) {}
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}       // input
    virtual void FixedStep() {}        // after the behaviours' FixedUpdate: physics
    virtual void AfterFixedStep() {}   // after every system's FixedStep: routines waiting for it
    virtual void PreUpdate() {}        // before Update: pointer events
    virtual void AfterUpdate() {}      // after Update and the delayed calls: routines, then tasks
    virtual void AfterTasks() {}       // after routines and task continuations: tweens, animators, audio
    virtual void BeforeRender() {}     // after LateUpdate
    virtual void AfterDrawNotice() {}  // after the notice before drawing: routines waiting for the frame's end
    virtual void EndFrame() {}         // after destruction and scene changes
    virtual void OnSceneUnloading(const Scene& scene) {}
    // The behaviour's object became inactive or the behaviour is being destroyed: what it runs ends.
    virtual void OnBehaviourStopped(const Behaviour* behaviour) {}
    // After every behaviour's OnApplicationQuit.
    virtual void OnQuit() {}
    // First in the engine's teardown, while its objects still exist.
    virtual void OnEngineEnding() {}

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
