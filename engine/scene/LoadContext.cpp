/*
 * Builds the position text for load errors and queues references for later.
 */
#include "engine/scene/LoadContext.h"

namespace engine {

std::string LoadContext::Where() const {
    // Built for every reference of a file, so in one allocation.
    std::string w;
    // The 40 covers the fixed words and quotes, 33 characters when all three parts are present.
    w.reserve(file.size() + objectPath.size() + componentType.size() + fieldName.size() + 40);
    w += file;
    if (!objectPath.empty()) w.append(", object \"").append(objectPath).append("\"");
    if (!componentType.empty()) w.append(", component ").append(componentType);
    if (!fieldName.empty()) w.append(", field \"").append(fieldName).append("\"");
    return w;
}

void LoadContext::Fail(std::string_view message) const {
    throw SceneLoadError(Where() + ": " + std::string(message));
}

void LoadContext::DeferRef(std::string path, std::string wantedType, std::function<bool(GameObject*)> assign) {
    // Where() is taken now, since the context will describe another field by the time the
    // reference is resolved.
    deferred_.push_back(Deferred{std::move(path), std::move(wantedType), Where(), std::move(assign)});
}

}  // namespace engine
