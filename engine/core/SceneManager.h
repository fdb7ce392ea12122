#pragma once
// Scene loading: whole or beside others, at once or asynchronously with held activation.
//
// Rules decided here: a load asked for during a frame takes effect at the end of that frame;
// an asynchronous load reaches 0.9 after `asyncLoadSeconds` of real time and then waits for
// activation; a whole (single) load discards every held load still waiting, so a superseded
// held load never completes and blocks nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperationState {
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int unloadHandle = 0;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool discarded = false;
    double startedAt = 0;
    int sceneHandle = 0;
    std::vector<std::function<void()>> completed;
};

class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<AsyncOperationState> s) : s_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(s_); }
    float progress() const { return s_ ? s_->progress : 0.0f; }
    bool isDone() const { return s_ && s_->isDone; }
    bool discarded() const { return s_ && s_->discarded; }
    bool allowSceneActivation() const { return s_ && s_->allowSceneActivation; }
    void setAllowSceneActivation(bool v) {
        if (s_) s_->allowSceneActivation = v;
    }
    // Called once when the operation completes; never for a discarded one.
    void OnCompleted(std::function<void()> fn);
    Scene scene() const { return Scene(s_ ? s_->sceneHandle : 0); }
    const std::shared_ptr<AsyncOperationState>& state() const { return s_; }

private:
    std::shared_ptr<AsyncOperationState> s_;
};

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<GameObject*> roots;
    bool loaded = false;
    bool hidden = false;  // the holder of prefab templates
};

class SceneManagerState {
public:
    SceneManagerState();
    ~SceneManagerState();

    SceneData* Find(int handle);
    SceneData* FindByName(const std::string& name);
    SceneData& Create(const std::string& name, bool hidden = false);
    std::vector<SceneData*> Loaded();
    int activeHandle = 0;
    int dontDestroyHandle = 0;
    int prefabHandle = 0;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    double asyncLoadSeconds = 0.1;
    std::map<std::string, std::string, std::less<>> sources;           // scene text by name (tests)
    std::map<std::string, std::function<void()>, std::less<>> builders;  // scenes built in code

    std::vector<std::shared_ptr<AsyncOperationState>> pending;
    void Process();
    void Clear();
    bool LoadNow(const std::string& name, LoadSceneMode mode, AsyncOperationState* op);
    void UnloadNow(int handle);

private:
    std::vector<std::unique_ptr<SceneData>> scenes_;
    int nextHandle_ = 1;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    // Loads at once, outside the frame's end; for tests and start-up.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static bool Exists(const std::string& name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

    // Scenes that come from a text or from code instead of a file (tests).
    static void RegisterSceneText(const std::string& name, std::string jsonText);
    static void RegisterSceneBuilder(const std::string& name, std::function<void()> build);
    static void SetAsyncLoadSeconds(double seconds);
};

}  // namespace engine
