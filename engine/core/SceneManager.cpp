/*
 * Keeps the table of scenes and a queue of load and unload operations. Most facade calls either
 * add to that queue or read the table; Process works the queue off, calling LoadNow or UnloadNow
 * when an operation is due and then running its completion callbacks. LoadNow builds a scene from
 * text before it unloads the old ones, so a failed build leaves them in place. Handles rather than
 * pointers are carried across events, since handlers may add or erase scenes.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFiles.h"

namespace engine {
namespace {

std::optional<std::string> ReadSceneFile(const std::string& name) {
    const SceneFiles* files = SceneFiles::Installed();
    return files ? files->Read(name) : std::nullopt;
}

}  // namespace

// On a finished operation fn runs at once, inside this call; on a waiting one it is stored until
// Process completes it; on an empty or discarded one it is dropped.
void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (!s_) return;
    if (s_->isDone) fn();
    else if (!s_->discarded) s_->completed.push_back(std::move(fn));
}

// These take handles 1 and 2, so the first scene loaded gets 3, and 0 stays free to mean no scene.
SceneManagerState::SceneManagerState() {
    dontDestroyHandle = Create("DontDestroyOnLoad", true).handle;
    SceneData& prefabs = Create("__prefabs", true);
    prefabHandle = prefabs.handle;
}

SceneManagerState::~SceneManagerState() = default;

SceneData* SceneManagerState::Find(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Names may repeat, since every load creates a new record; the earliest created one that is loaded
// and not hidden wins.
SceneData* SceneManagerState::FindByName(const std::string& name) {
    for (auto& s : scenes_)
        if (!s->hidden && s->loaded && s->name == name) return s.get();
    return nullptr;
}

SceneData& SceneManagerState::Create(const std::string& name, bool hidden) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextHandle_++;
    s->name = name;
    s->hidden = hidden;
    s->loaded = true;
    // The vector holds pointers, so the returned reference survives later growth and stays good
    // until this scene is erased.
    scenes_.push_back(std::move(s));
    return *scenes_.back();
}

// Includes the hidden DontDestroyOnLoad scene but not the prefab holder, so callers that count
// visible scenes must filter on hidden again.
std::vector<SceneData*> SceneManagerState::Loaded() {
    std::vector<SceneData*> out;
    for (auto& s : scenes_)
        if (s->loaded && (!s->hidden || s->handle == dontDestroyHandle)) out.push_back(s.get());
    return out;
}

void SceneManagerState::UnloadNow(int handle) {
    SceneData* s = Find(handle);
    if (!s) return;
    Engine& e = Engine::Get();
    Scene scene(handle);
    // A copy, because detaching a root erases it from s->roots, which would upset a loop over that
    // list.
    auto roots = s->roots;
    for (GameObject* r : roots) e.DestroyImmediate(r);
    // Handlers of sceneUnloaded thus see isLoaded() false, yet can still read the name, as the
    // record is erased only after the event.
    s->loaded = false;
    bool visible = !s->hidden;
    if (visible) Engine::Guard("sceneUnloaded", [&] { sceneUnloaded.Invoke(scene); });
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [handle](auto& x) { return x->handle == handle; }),
                  scenes_.end());
    // The first visible scene still loaded takes over. When none is left, activeHandle stays 0 and
    // no event is raised.
    if (activeHandle == handle) {
        activeHandle = 0;
        for (auto& x : scenes_)
            if (!x->hidden && x->loaded) {
                activeHandle = x->handle;
                break;
            }
        if (activeHandle) Engine::Guard("activeSceneChanged", [&] { activeSceneChanged.Invoke(scene, Scene(activeHandle)); });
    }
}

bool SceneManagerState::LoadNow(const std::string& name, LoadSceneMode mode, AsyncOperationState* op) {
    std::string text;
    std::function<void()> builder;
    // A builder wins over a registered text, and a text over a file of the same name. The builder
    // is copied, so registering the name again while it runs does not touch the running one.
    if (auto it = builders.find(name); it != builders.end()) builder = it->second;
    else if (auto st = sources.find(name); st != sources.end()) text = st->second;
    else if (auto file = ReadSceneFile(name)) text = *file;
    else {
        Log::ErrorF("Scene '{}' couldn't be loaded because it is not among the game's scenes", name);
        return false;
    }
    Engine& e = Engine::Get();
    Scene previousActive(activeHandle);
    // A file is built before anything is unloaded, so a broken scene replaces nothing.
    SceneData* built = &Create(name);
    int handle = built->handle;
    std::vector<GameObject*> roots;
    if (!builder) {
        int h = handle;
        try {
            const SceneFiles* files = SceneFiles::Installed();
            if (!files) throw std::runtime_error("no scene loader is installed");
            roots = files->Build(name, text, *built);
        } catch (const std::exception& ex) {
            Log::ErrorF("Scene '{}' failed to load: {}", name, ex.what());
            // Removes the new record. The active handle has not been switched yet, so the previous
            // scene stays active.
            UnloadNow(h);
            return false;
        }
    }
    // An additive load becomes active only when no scene is. The switch comes before the unloading
    // below, so UnloadNow does not see the active scene go and choose a substitute.
    bool makeActive = mode == LoadSceneMode::Single || activeHandle == 0;
    if (makeActive) activeHandle = handle;
    if (mode == LoadSceneMode::Single) {
        // Held loads that this whole load replaces are discarded: they never complete.
        for (auto& p : pending)
            if (!p->unload && p.get() != op) p->discarded = true;
        // Unloads stay queued: if their scene goes below, UnloadNow finds no record, returns, and
        // they still complete. The operation being carried out is spared so that Process can
        // finish it.
        std::erase_if(pending, [op](auto& p) { return p->discarded && p.get() != op; });
        // Handles are gathered first, because UnloadNow erases from scenes_ while it works.
        std::vector<int> old;
        for (auto& s : scenes_)
            if (!s->hidden && s->loaded && s->handle != handle) old.push_back(s->handle);
        for (int h : old) UnloadNow(h);
    }
    // Unlike a text, a builder runs only after the old scenes are gone.
    if (builder) Engine::Guard("scene builder", builder);
    // Set before activation and the events, so code run by them can already ask the operation for
    // its scene.
    if (op) op->sceneHandle = handle;
    if (!builder) e.ActivateLoaded(roots);
    Scene loaded(handle);
    // After a single load previousActive may name a scene that is already gone; its handle still
    // compares, but its queries answer empty.
    if (makeActive && previousActive.handle() != handle)
        Engine::Guard("activeSceneChanged", [&] { activeSceneChanged.Invoke(previousActive, loaded); });
    Engine::Guard("sceneLoaded", [&] { sceneLoaded.Invoke(loaded, mode); });
    return true;
}

void SceneManagerState::Process() {
    double now = Engine::Get().time().realtime;
    // Work on a snapshot: completing an operation may start another.
    auto ops = pending;
    for (auto& op : ops) {
        // An earlier operation in this same pass may have discarded this one: the snapshot still
        // holds it although pending no longer does.
        if (op->discarded || op->isDone) continue;
        if (op->unload) {
            UnloadNow(op->unloadHandle);
            op->progress = 1;
            op->isDone = true;
        } else {
            double span = asyncLoadSeconds > 0 ? asyncLoadSeconds : 0;
            // With a span of 0.1 s, 0.05 s of waiting gives 0.5 * 0.9 = 0.45, and from 0.1 s on
            // the value rests at 0.9. A span of zero or less gives 0.9 at once.
            float p = span > 0 ? static_cast<float>(std::min(1.0, (now - op->startedAt) / span)) * 0.9f : 0.9f;
            op->progress = std::max(op->progress, p);
            if (op->progress < 0.9f || !op->allowSceneActivation) continue;
            bool ok = LoadNow(op->sceneName, op->mode, op.get());
            // A handler that calls LoadSceneNow with a single load discards this operation while
            // its own load is still running; it must then not complete.
            if (op->discarded) continue;
            op->progress = 1;
            // A failed load completes too and runs its callbacks, so nobody waits for it forever;
            // its scene() is then handle 0.
            op->isDone = true;
            if (!ok) op->sceneHandle = 0;
        }
        // Moved out so that each callback runs once. One that calls OnCompleted again is answered
        // at once, since isDone is already set.
        auto callbacks = std::move(op->completed);
        for (auto& fn : callbacks) Engine::Guard("scene operation completed", fn);
    }
    // Operations queued by callbacks during the loop are not done yet and stay for the next call.
    std::erase_if(pending, [](auto& p) { return p->isDone || p->discarded; });
}

void SceneManagerState::Clear() {
    // AsyncOperation objects share these states, so the mark tells their holders that the
    // operation will not complete.
    for (auto& p : pending) p->discarded = true;
    pending.clear();
    auto all = std::move(scenes_);
    scenes_.clear();
    all.clear();
}

// --- facade ---

namespace {
SceneManagerState& sceneManagerState() { return Engine::Get().scenes(); }

// The name is not checked here; an unknown one is reported only when LoadNow runs.
std::shared_ptr<AsyncOperationState> Enqueue(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperationState>();
    op->sceneName = name;
    op->mode = mode;
    op->startedAt = Engine::Get().time().realtime;
    sceneManagerState().pending.push_back(op);
    return op;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = Enqueue(name, mode);
    op->progress = 0.9f;  // loads at the end of this frame
    // Backdating puts the elapsed time far past the usual span, so the time fraction in Process is
    // at its cap as well.
    op->startedAt -= 1e9;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return AsyncOperation(Enqueue(name, mode));
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    SceneData* d = sceneManagerState().FindByName(name);
    if (!d) {
        Log::ErrorF("Scene to unload is invalid: '{}'", name);
        // An empty operation never reports isDone(), so check valid() before waiting on it.
        return {};
    }
    return UnloadSceneAsync(Scene(d->handle));
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.isLoaded()) return {};
    auto op = std::make_shared<AsyncOperationState>();
    op->unload = true;
    op->unloadHandle = scene.handle();
    // Copied now, because the record is already erased when the callbacks run.
    op->sceneName = scene.name();
    sceneManagerState().pending.push_back(op);
    return AsyncOperation(op);
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) { return sceneManagerState().LoadNow(name, mode, nullptr); }

Scene SceneManager::GetActiveScene() { return Scene(sceneManagerState().activeHandle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* d = sceneManagerState().Find(scene.handle());
    if (!d || d->hidden || !d->loaded) return false;
    Scene old(sceneManagerState().activeHandle);
    // Choosing the scene that is already active succeeds without raising the event.
    if (old == scene) return true;
    sceneManagerState().activeHandle = scene.handle();
    Engine::Guard("activeSceneChanged", [&] { sceneManagerState().activeSceneChanged.Invoke(old, scene); });
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    SceneData* d = sceneManagerState().FindByName(name);
    return Scene(d ? d->handle : 0);
}

int SceneManager::sceneCount() {
    int n = 0;
    for (SceneData* d : sceneManagerState().Loaded())
        if (!d->hidden) ++n;
    return n;
}

// Indexes count visible scenes in creation order and shift when an earlier one is unloaded; one
// out of range gives the invalid handle 0.
Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (SceneData* d : sceneManagerState().Loaded())
        if (!d->hidden && n++ == index) return Scene(d->handle);
    return {};
}

// For a name that is not registered this reads the scene's whole text, so it is no cheap test to
// repeat every frame.
bool SceneManager::Exists(const std::string& name) {
    return sceneManagerState().builders.count(name) || sceneManagerState().sources.count(name) ||
           ReadSceneFile(name).has_value();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return sceneManagerState().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return sceneManagerState().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return sceneManagerState().activeSceneChanged; }

void SceneManager::RegisterSceneText(const std::string& name, std::string jsonText) { sceneManagerState().sources[name] = std::move(jsonText); }
void SceneManager::RegisterSceneBuilder(const std::string& name, std::function<void()> build) {
    sceneManagerState().builders[name] = std::move(build);
}
void SceneManager::SetAsyncLoadSeconds(double seconds) { sceneManagerState().asyncLoadSeconds = seconds; }

}  // namespace engine
