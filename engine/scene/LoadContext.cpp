#include "engine/scene/LoadContext.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string w = file;
    if (!objectPath.empty()) w += ", object \"" + objectPath + "\"";
    if (!componentType.empty()) w += ", component " + componentType;
    if (!fieldName.empty()) w += ", field \"" + fieldName + "\"";
    return w;
}

void LoadContext::Fail(std::string_view message) const {
    throw SceneLoadError(Where() + ": " + std::string(message));
}

void LoadContext::DeferRef(std::string path, std::string wantedType, std::function<bool(GameObject*)> assign) {
    deferred_.push_back(Deferred{std::move(path), std::move(wantedType), Where(), std::move(assign)});
}

}  // namespace engine
