/*
 * Delivers a clip event by calling the operation named functionName on the components of a game
 * object that declare it, looked up through their type descriptions.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool AnimationEvent::Send(GameObject& target) const {
    // A call may add, remove or destroy components: walk live handles taken first.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : target.components()) snapshot.emplace_back(c.get());
    bool any = false;
    for (auto& ref : snapshot) {
        Component* c = ref.tryGet();
        // An earlier receiver in this loop may have destroyed this component.
        if (!c || c->IsDestroyPending()) continue;
        const ComponentTypeInfo* info = TypeRegistry::Of(*c);
        const MethodBinding* m = info ? info->Description().FindMethod(functionName) : nullptr;
        if (!m) continue;
        // Set before the call: the error below is about missing receivers, not about how a call
        // went.
        any = true;
        void* self = info->self(c);
        Engine::Guard("animation event", [&] { m->call(self, arg); });
    }
    if (!any)
        Log::ErrorF("AnimationEvent '{}' on '{}' has no receiver: no component of the object declares that operation",
                    functionName, target.name());
    return any;
}

}  // namespace engine
