#pragma once
// The bridge from SDK callback threads to the main thread: any thread posts an action, and the
// dispatcher component runs the posted actions on the main thread once per frame, each
// producer's in its posting order. Posting never blocks: the queue is a lock-free
// many-producer, one-consumer list.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class ThreadDispatcher : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Any thread. An empty action is not queued.
    static void AddAction(Action action);
    // After the first scene has loaded: a new object "ThreadDispatcher" carrying the component.
    static void Init();
    // The live dispatcher component, or null.
    static ThreadDispatcher* Instance();

    // Main thread: runs the actions queued when the drain began, in order; what they (or other
    // threads) post meanwhile runs at the next drain, so an action that posts itself again
    // cannot hold the frame. An action that throws ends this drain; the rest run at the next.
    static void Drain();
    // Actions queued and not yet run (main thread).
    static size_t Pending();
    // Drops what is queued (main thread); at quit, and for tests.
    static void Clear();

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    static void Describe(engine::TypeBuilder<ThreadDispatcher>& t);

    static void ResetForTests();

private:
    static engine::Ref<ThreadDispatcher> instance_;
};

}  // namespace kit
