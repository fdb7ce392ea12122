#include "kit/core/ThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/core/ActionQueue.h"

namespace kit {
namespace {

// Lives for the whole process, apart from any component.
ActionQueue& Queue() {
    static ActionQueue* const queue = new ActionQueue();
    return *queue;
}

bool LiveDispatcher(ThreadDispatcher* d) { return d && !d->IsDestroyPending(); }

}  // namespace

ENGINE_REGISTER_COMPONENT(ThreadDispatcher);

engine::Ref<ThreadDispatcher> ThreadDispatcher::instance_;

void ThreadDispatcher::Describe(engine::TypeBuilder<ThreadDispatcher>&) {}

void ThreadDispatcher::AddAction(Action action) {
    if (!action) return;
    Queue().Push(std::move(action));
}

void ThreadDispatcher::Init() {
    engine::GameObject* go = engine::GameObject::Create("ThreadDispatcher");
    go->AddComponent<ThreadDispatcher>();
}

ThreadDispatcher* ThreadDispatcher::Instance() {
    ThreadDispatcher* d = instance_.tryGet();
    return LiveDispatcher(d) ? d : nullptr;
}

void ThreadDispatcher::Drain() {
    // An exception leaves through the engine's boundary of this frame's drain; what is still
    // queued runs at the next one.
    Queue().RunPushedSoFar();
}

size_t ThreadDispatcher::Pending() { return Queue().Count(); }

void ThreadDispatcher::Clear() {
    Action drop;
    while (Queue().TryPop(drop)) drop = nullptr;
}

void ThreadDispatcher::Awake() {
    if (ThreadDispatcher* current = Instance(); current && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ThreadDispatcher::Update() {
    if (Instance() == this) Drain();
}

void ThreadDispatcher::OnApplicationQuit() {
    if (Instance() == this) Clear();
}

void ThreadDispatcher::ResetForTests() {
    Clear();
    instance_.reset();
}

}  // namespace kit
