/*
 * Runs the engine: the constructor builds the scenes and systems, Frame advances the clocks and
 * calls systems and behaviours in a fixed order of phases, and the rest takes objects through
 * their lifecycle. Enabling a behaviour puts it in the update lists and queues its Start;
 * disabling takes it out, and destruction passes through the same disabling step first. Destroy
 * only queues its target, and Frame empties that queue after the notice before drawing. Handlers
 * may change the lists being walked, so the start and destroy queues are moved out before they are
 * worked through, and the update lists are compacted only between passes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The constructor saves the former value in previous_ and the destructor restores it, so engines
// can nest but must end in the reverse order of their creation.
Engine* Engine::current_ = nullptr;

namespace {

struct SystemFactory {
    std::type_index type;
    std::function<std::unique_ptr<EngineSystem>()> make;
};

// A static inside the function exists from its first use, so registrations made while other static
// objects are being initialized find it ready, whatever their order.
std::vector<SystemFactory>& systemFactories() {
    static std::vector<SystemFactory> f;
    return f;
}

// A type without a registered name gives, for example, "component on 'Door'".
std::string Describe(const Component* c) {
    std::string type = c->typeName().empty() ? std::string("component") : c->typeName();
    return type + " on '" + c->name() + "'";
}

// Indices of the hooks' lists, in the order of the UpdateHook bits.
enum Which { kFixed, kUpdate, kLate };

// One lifecycle call at the engine's boundary: an exception is logged with where it came from.
void CallGuarded(Behaviour* b, const char* what, void (Behaviour::*hook)()) {
    // An exception ends only this hook; the caller goes on with the next behaviour.
    try {
        (b->*hook)();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(what) + " of " + Describe(b));
    }
}

}  // namespace

namespace detail {
// Only engines constructed after this call get the system, because the constructor reads the list
// once.
void RegisterSystem(std::type_index type, std::function<std::unique_ptr<EngineSystem>()> make) {
    systemFactories().push_back(SystemFactory{type, std::move(make)});
}
}  // namespace detail

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(clock ? std::move(clock) : std::make_unique<SimulatedClock>()) {
    // current_ is set before anything else is built, because CreateDetached below reaches the
    // scenes through Engine::Get().
    previous_ = current_;
    current_ = this;
    invokes_ = std::make_unique<InvokeScheduler>();
    scenes_ = std::make_unique<SceneManagerState>();
    // The holder of prefab templates: inactive, so templates never come to life.
    GameObject* holder = GameObject::CreateDetached("PrefabTemplates", scenes_->prefabHandle, false, nullptr);
    holder->InitActiveSelf(false);
    // Marks the holder as activated but inactive in the hierarchy, and objects under an inactive
    // parent work out as inactive too.
    ActivateLoaded({holder});
    for (auto& f : systemFactories()) {
        auto sys = f.make();
        systemsByType_[f.type] = sys.get();
        systems_.push_back(std::move(sys));
    }
    // Stable, so systems of equal order keep their order of registration: orders 10, 0, 10 run as
    // 0, then the first 10, then the second. The pointers in systemsByType_ stay valid, since only
    // the owning pointers move.
    std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

Engine::~Engine() {
    // From here on DisableBehaviour and DestroyGameObjectNow skip their handler calls.
    tearingDown_ = true;
    for (auto& s : systems_) s->OnEngineEnding();
    // Everything that refers to behaviours or objects is emptied while they still exist, so
    // nothing below can reach a freed one through these lists.
    invokes_->Clear();
    pendingStarts_.clear();
    behaviours_.clear();
    for (auto& list : hooked_) list.clear();
    destroyQueue_.clear();
    scenes_->pending.clear();
    // Objects go without lifecycle calls, children before parents.
    std::vector<GameObject*> order;
    for (auto& [go, owned] : objects_)
        if (!go->transform()->parent()) order.push_back(go);
    std::vector<GameObject*> all;
    // Adds an object after its children: A holding B holding C is collected as C, B, A.
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        for (Transform* c : go->transform()->children()) collect(c->gameObject());
        all.push_back(go);
    };
    for (GameObject* r : order) collect(r);
    for (GameObject* go : all) objects_.erase(go);
    objects_.clear();
    scenes_->Clear();
    // These are plain pointers to the systems, so they go first; System() answers null while the
    // systems are being destroyed.
    systemsByType_.clear();
    while (!systems_.empty()) systems_.pop_back();
    current_ = previous_;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

// What is left of `fn` after the throw is skipped, and the caller continues normally. The second
// handler covers thrown values that are not std::exception.
void Engine::Guard(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, what);
    } catch (...) {
        Log::Exception(std::current_exception(), what);
    }
}

// --- the frame ---

void Engine::Frame() {
    inFrame_ = true;
    double real = clock_->NextFrameDelta();
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.unscaledTime += real;
    time_.realtime += real;
    // Only the scaled clock is capped. With the default maximum of 1/3 s and a timeScale of 0.5, a
    // real delta of 1 s adds about 0.167 s to time, while unscaledTime and realtime add the full
    // second. The cap also limits how many fixed steps a long stall can cause.
    double scaled = std::min(real, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    time_.frameCount++;

    Guard("the frame drawn", [] { FrameEvents::FrameStarting(); });
    for (auto& s : systems_) s->BeginFrame();
    // Starts run before the fixed steps so that behaviours enabled since the last frame take part
    // in them. The second run below serves those enabled during the steps, which then get their
    // first Update in this frame.
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    for (auto& s : systems_) s->PreUpdate();
    CallUpdates(kUpdate);
    // Delayed calls follow scaled time, which stands still while timeScale is 0.
    invokes_->Tick(time_.time);
    for (auto& s : systems_) s->AfterUpdate();
    for (auto& s : systems_) s->AfterTasks();
    CallUpdates(kLate);
    for (auto& s : systems_) s->BeforeRender();
    Guard("the notice before drawing", [] { FrameEvents::RaiseBeforeDraw(); });
    for (auto& s : systems_) s->AfterDrawNotice();
    // What Destroy marked during Update is still in memory through LateUpdate and the notice
    // before drawing, and goes here.
    ProcessDestroyQueue();
    scenes_->Process();
    for (auto& s : systems_) s->EndFrame();
    CompactBehaviours();
    inFrame_ = false;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
    // The slack absorbs rounding: ten frames of 0.1 s add up to slightly less than 1, and without
    // it RunSeconds(1) would run an eleventh.
    double until = time_.realtime + seconds - 1e-9;
    while (time_.realtime < until) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double until = time_.realtime + maxSeconds;
    // `done` is asked before the first frame, so a condition that already holds runs no frame at
    // all.
    while (!done()) {
        if (time_.realtime >= until) return done();
        Frame();
    }
    return true;
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Catches fixedTime up with time and carries the remainder over: with a step of 0.02 and time
    // at 0.05, steps end at 0.02 and 0.04, and 0.01 waits for the next frame. The slack lets a
    // step that is due exactly now run despite rounding. The step must be above zero for the loop
    // to end.
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        CallUpdates(kFixed);
        for (auto& s : systems_) s->FixedStep();
        for (auto& s : systems_) s->AfterFixedStep();
        time_.inFixedStep = false;
    }
}

void Engine::RunPendingStarts() {
    // Starts queued while these run (objects created in Start) run too.
    while (!pendingStarts_.empty()) {
        // Moved out first, because a Start that enables other behaviours appends to pendingStarts_
        // while this batch is being walked.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.tryGet();
            if (!b) continue;
            // Cleared before the check below, so a behaviour disabled before its Start can be
            // queued again when it is next enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that throws is not run a second time.
            b->started_ = true;
            CallGuarded(b, "Start", &Behaviour::Start);
        }
    }
}

void Engine::CallUpdates(int which) {
    // Keeps CompactBehaviours from moving entries while a pass walks them by index.
    ++updateDepth_;
    const BehaviourList& list = hooked_[which];
    // Fixed up front, so the pass does not stretch over entries added past this count by the
    // handlers.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // An empty entry belongs to a behaviour that was disabled. One that has not started is
        // skipped, so a behaviour first enabled during Update gets no LateUpdate in that frame;
        // its Start comes in the next one.
        if (!b || !b->started_) continue;
        try {
            if (which == kUpdate) b->Update();
            else if (which == kFixed) b->FixedUpdate();
            else b->LateUpdate();
        } catch (const std::exception& e) {
            const char* name = which == kUpdate ? "Update of " : which == kFixed ? "FixedUpdate of " : "LateUpdate of ";
            Log::Exception(e, name + Describe(b));
        }
    }
    --updateDepth_;
}

void Engine::CompactBehaviours() {
    if (updateDepth_ > 0) return;
    // Each behaviour stores its own index in every list. Compact is given a reference to that
    // index so it can follow the entry when it moves.
    behaviours_.Compact([](Behaviour* b) -> int& { return b->updateSlot_; });
    for (int k = 0; k < 3; ++k) hooked_[k].Compact([k](Behaviour* b) -> int& { return b->hookSlots_[k]; });
}

void Engine::ForEachActiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]) fn(b);
}

// --- application state ---

void Engine::SetPaused(bool paused) {
    // Set before the notices, so a handler that asks paused() gets the new answer.
    paused_ = paused;
    ForEachActiveBehaviour([&](Behaviour* b) {
        Guard("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
}

void Engine::SetFocused(bool focused) {
    ForEachActiveBehaviour([&](Behaviour* b) {
        Guard("OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    // Only delivers the notices; ending the run is left to whoever calls Frame.
    ForEachActiveBehaviour([&](Behaviour* b) { Guard("OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    for (auto& s : systems_) s->OnQuit();
}

// --- lifecycle ---

GameObject* Engine::Adopt(std::unique_ptr<GameObject> go) {
    // Read before the move empties `go`. The map owns the object, and this pointer is both its key
    // and what callers use.
    GameObject* raw = go.get();
    objects_.emplace(raw, std::move(go));
    return raw;
}

void Engine::EnableBehaviour(Behaviour* b) {
    // enabledCalled_ pairs OnEnable with OnDisable: a repeated enable or disable does nothing.
    if (b->enabledCalled_) return;
    b->enabledCalled_ = true;
    // The behaviour joins the lists before OnEnable runs, so a handler that disables itself is
    // properly taken out again.
    behaviours_.Add(b, b->updateSlot_);
    // Bit k selects hooked_[k]: a mask of 5 has bits 0 and 2 set and joins the FixedUpdate and
    // LateUpdate lists.
    for (int k = 0; k < 3; ++k)
        if (b->updateHooks_ & (1 << k)) hooked_[k].Add(b, b->hookSlots_[k]);
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.emplace_back(b);
    }
    CallGuarded(b, "OnEnable", &Behaviour::OnEnable);
}

void Engine::DisableBehaviour(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    behaviours_.Remove(b, b->updateSlot_);
    for (int k = 0; k < 3; ++k) hooked_[k].Remove(b, b->hookSlots_[k]);
    if (tearingDown_) return;
    CallGuarded(b, "OnDisable", &Behaviour::OnDisable);
}

// Switching off a behaviour's enabled flag goes through DisableBehaviour alone. Deactivating its
// object or destroying it comes here, and the systems are told even if the behaviour was already
// disabled.
void Engine::StopBehaviour(Behaviour* b) {
    DisableBehaviour(b);
    for (auto& s : systems_) s->OnBehaviourStopped(b);
}

void Engine::AwakeAndEnable(GameObject* go) {
    // Walks by index and rereads the size, because Awake or OnEnable may add components and so
    // move the list's storage. Those already handled by OnComponentAdded are passed over through
    // their flags.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        // An earlier handler may have deactivated the object; the remaining components then wait
        // for its next activation.
        if (!go->activeInHierarchy_) return;
        Component* c = go->components_[i].get();
        if (c->IsDestroyPending()) continue;
        auto* b = ComponentCast<Behaviour>(c);
        if (!c->awakeCalled_) {
            c->awakeCalled_ = true;
            if (b) {
                CallGuarded(b, "Awake", &Behaviour::Awake);
            }
        }
        // Checked after Awake, which may have disabled the behaviour, deactivated the object or
        // destroyed the component.
        if (b && b->enabled_ && go->activeInHierarchy_ && !c->IsDestroyPending()) EnableBehaviour(b);
    }
}

void Engine::OnActiveChanged(GameObject* go, bool nowActive) {
    TouchHierarchy();
    // A handler told earlier may have switched this object back. That nested change sent its own
    // calls, so the outdated one is dropped.
    if (go->activeInHierarchy_ != nowActive) return;
    if (nowActive) {
        AwakeAndEnable(go);
        return;
    }
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (auto* b = ComponentCast<Behaviour>(go->components_[i].get())) StopBehaviour(b);
    }
}

void Engine::OnBehaviourEnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject();
    // While the object is inactive or still loading only the flag changes; AwakeAndEnable reads it
    // on activation.
    if (!go || !go->activated_ || !go->activeInHierarchy_) return;
    if (b->enabled_) EnableBehaviour(b);
    else DisableBehaviour(b);
}

void Engine::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject();
    if (!go->activated_ || !go->activeInHierarchy_) return;
    auto* b = ComponentCast<Behaviour>(c);
    // Set for components that are not behaviours too, so a later AwakeAndEnable treats them as
    // done.
    c->awakeCalled_ = true;
    if (b) {
        CallGuarded(b, "Awake", &Behaviour::Awake);
        if (b->enabled_ && go->activeInHierarchy_) EnableBehaviour(b);
    }
}

void Engine::ActivateLoaded(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> order;
    // First pass: sets the flags of all the trees before any handler runs, so an Awake can look at
    // any loaded object and find its final state.
    std::function<void(GameObject*, bool)> mark = [&](GameObject* go, bool parentActive) {
        go->activated_ = true;
        go->activeInHierarchy_ = parentActive && go->activeSelf_;
        order.push_back(go);
        for (Transform* c : go->transform()->children()) mark(c->gameObject(), go->activeInHierarchy_);
    };
    for (GameObject* r : roots) {
        Transform* p = r->transform()->parent();
        // A root given here may hang under an existing parent, whose state then counts.
        mark(r, p ? p->gameObject()->activeInHierarchy() : true);
    }
    TouchHierarchy();
    // Parents come before their children. The flag is read again because an earlier Awake may have
    // deactivated the object.
    for (GameObject* go : order)
        if (go->activeInHierarchy_) AwakeAndEnable(go);
}

// --- destruction ---

void Engine::Destroy(Object* target, float delaySeconds) {
    if (!target || target->destroyPending_) return;
    if (auto* t = dynamic_cast<Transform*>(target)) {
        Log::ErrorF("Destroying the transform of '{}' is not permitted; destroy the object instead", t->name());
        return;
    }
    // Without a delay the target is marked at once, so lookups such as GetComponent skip it
    // although it still exists. With a delay it stays unmarked, and an earlier Destroy can still
    // overtake it.
    if (delaySeconds <= 0) {
        target->destroyPending_ = true;
        TouchHierarchy();
    }
    // Due in scaled time: a delay of 5 s requested at time 10 falls due at 15. A negative delay
    // counts as zero.
    destroyQueue_.push_back(PendingDestroy{Ref<Object>(target), time_.time + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyImmediate(Object* target) {
    if (!target) return;
    DestroyNow(target);
}

void Engine::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    std::vector<PendingDestroy> keep;
    // Moved out so that handlers calling Destroy fill a fresh queue, which is worked through on
    // the next call.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& d : batch) {
        Object* o = d.target.tryGet();
        // The target may already be gone, for instance along with a destroyed parent or through an
        // earlier request.
        if (!o) continue;
        if (d.at > time_.time + 1e-9) {
            keep.push_back(std::move(d));
            continue;
        }
        DestroyNow(o);
    }
    for (auto& k : keep) destroyQueue_.push_back(std::move(k));
}

void Engine::DestroyNow(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponentNow(c);
}

void Engine::DestroyGameObjectNow(GameObject* go) {
    if (objects_.find(go) == objects_.end()) return;
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* c : g->transform()->children()) collect(c->gameObject());
    };
    collect(go);
    Ref<GameObject> self(go);
    for (GameObject* g : subtree) {
        if (!g->activeInHierarchy_) continue;
        // Cleared before the call, because OnActiveChanged ignores a change that does not match
        // the flag. The whole subtree is disabled before the first OnDestroy is sent.
        g->activeInHierarchy_ = false;
        OnActiveChanged(g, false);
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = ComponentCast<Behaviour>(g->components_[i].get());
            // A behaviour that was never awake gets no OnDestroy. Clearing the flag before the
            // call keeps a nested destruction from sending it twice.
            if (b && b->awakeCalled_ && !tearingDown_) {
                b->awakeCalled_ = false;
                CallGuarded(b, "OnDestroy", &Behaviour::OnDestroy);
            }
        }
    }
    if (!self) return;  // an OnDestroy destroyed it already
    go->transform()->DetachFromParent();
    // The list has parents first, so walking it backwards frees children before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects_.erase(*it);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || dynamic_cast<Transform*>(c)) return;
    if (auto* b = ComponentCast<Behaviour>(c)) {
        StopBehaviour(b);
        if (b->awakeCalled_) {
            b->awakeCalled_ = false;
            CallGuarded(b, "OnDestroy", &Behaviour::OnDestroy);
        }
    }
    auto& list = go->components_;
    // Searched for only after the handlers, which may have changed the list; if the component has
    // already left it, nothing more happens.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            c->RecordEpitaph(go->name());
            // Keeps the component alive past the erase, so its destructor runs when the list no
            // longer holds it.
            auto owned = std::move(*it);
            list.erase(it);
            TouchHierarchy();
            break;
        }
}

// --- free functions ---

void Destroy(Object* target, float delaySeconds) { Engine::Get().Destroy(target, delaySeconds); }
void DestroyImmediate(Object* target) { Engine::Get().DestroyImmediate(target); }

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& scenes = Engine::Get().scenes();
    int target = scenes.dontDestroyHandle;
    // A repeated call stops here, which keeps the object from being listed twice among the roots.
    if (go->scene().handle() == target) return;
    go->transform()->DetachFromParent();
    // Every object stores its own scene handle, so the whole subtree is rewritten, while only the
    // top object joins the target's roots.
    std::function<void(Transform*)> move = [&](Transform* t) {
        t->gameObject()->InitSceneHandle(target);
        for (Transform* c : t->children()) move(c);
    };
    move(go->transform());
    if (SceneData* s = scenes.Find(target)) s->roots.push_back(go);
}

}  // namespace engine
