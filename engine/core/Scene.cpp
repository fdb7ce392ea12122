/*
 * Looks the handle up afresh on every query, so a Scene that outlives its record, or is used while
 * no engine exists, answers false, zero or empty.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// Static, because name() returns a reference that must outlive the call.
const std::string kNoName;
SceneData* Data(int handle) {
    Engine* e = Engine::Current();
    return e ? e->scenes().Find(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }
bool Scene::isLoaded() const {
    SceneData* d = Data(handle_);
    return d && d->loaded;
}
const std::string& Scene::name() const {
    SceneData* d = Data(handle_);
    return d ? d->name : kNoName;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* d = Data(handle_);
    return d ? d->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    SceneData* d = Data(handle_);
    return d ? static_cast<int>(d->roots.size()) : 0;
}

}  // namespace engine
