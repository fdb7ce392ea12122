#pragma once
// The frame loop and everything that owns scene objects: the object store, the scenes, the
// lifecycle calls, the clocks, and the engine systems. The routines, tasks, preferences and
// the other parts above this folder are systems: the loop drives them through their phases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class SceneManagerState;
class InvokeScheduler;

struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current() { return current_; }

    // One frame: input, physics steps, Update, routines, tasks, tweens, LateUpdate, drawing
    // notice, end of frame.
    void Frame();
    void RunFrames(int frames);
    // Frames until at least `seconds` of real time have passed.
    void RunSeconds(double seconds);
    // Frames until `done` answers true or `maxSeconds` of real time passed; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    TimeState& time() { return time_; }
    bool inFrame() const { return inFrame_; }

    // Application state, delivered to every active behaviour.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool paused() const { return paused_; }

    template <class S> S* System() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    SceneManagerState& scenes() { return *scenes_; }
    InvokeScheduler& invokes() { return *invokes_; }

    // --- object store and lifecycle, for the engine's own parts ---
    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void Destroy(Object* target, float delaySeconds = 0);
    void DestroyImmediate(Object* target);
    // Sends Awake/OnEnable to what became active and OnDisable to what became inactive.
    void OnActiveChanged(GameObject* go, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* b);
    void OnComponentAdded(Component* c);
    // Lifecycle of objects created while loading: activated once the whole file exists.
    void ActivateLoaded(const std::vector<GameObject*>& roots);
    const std::unordered_map<GameObject*, std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Calls `fn` for every behaviour that gets lifecycle calls now, in update order.
    void ForEachActiveBehaviour(const std::function<void(Behaviour*)>& fn);

    // Counts changes of what the hierarchy holds: parents and sibling order, active flags,
    // objects created or destroyed, components added, enabled, disabled or destroyed. Caches
    // built from the hierarchy (the canvases' drawing order) compare it to know they are current.
    // Bumped after each change, before any handler it triggers runs.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void TouchHierarchy() { ++hierarchyVersion_; }

    // Runs `fn`, logging an exception instead of letting it out (the boundary of every
    // handler the engine calls).
    static void Guard(const char* what, const std::function<void()>& fn);

private:
    void RunPendingStarts();
    void RunFixedSteps();
    void CallUpdates(int which);
    void ProcessDestroyQueue();
    void DestroyNow(Object* target);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void AwakeAndEnable(GameObject* go);
    void CompactBehaviours();
    void StopBehaviour(Behaviour* b);

    static Engine* current_;
    static inline std::uint64_t hierarchyVersion_ = 0;
    Engine* previous_ = nullptr;
    std::unique_ptr<Clock> clock_;
    TimeState time_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool tearingDown_ = false;
    int updateDepth_ = 0;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    BehaviourList behaviours_;  // every enabled behaviour, for the application calls
    BehaviourList hooked_[3];   // those whose type declares FixedUpdate, Update, LateUpdate
    std::vector<Ref<Behaviour>> pendingStarts_;
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::unique_ptr<InvokeScheduler> invokes_;
};

// Object operations as game code calls them.
void Destroy(Object* target, float delaySeconds = 0);
template <class T> void Destroy(const Ref<T>& target, float delaySeconds = 0) {
    if (T* t = target.tryGet()) Destroy(static_cast<Object*>(t), delaySeconds);
}
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
