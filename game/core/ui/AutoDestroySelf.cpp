/*
 * Raises the event first and destroys the object after it, so that listeners run before its
 * destruction is asked for.
 */
#include "game/core/ui/AutoDestroySelf.h"

#include "engine/core/Engine.h"

namespace game {

void AutoDestroySelf::Describe(engine::TypeBuilder<AutoDestroySelf>& t) {
    t.Field("OnDestroy", &AutoDestroySelf::onDestroy).Method("DestroySelf", &AutoDestroySelf::DestroySelf);
}
ENGINE_REGISTER_COMPONENT(AutoDestroySelf);

void AutoDestroySelf::DestroySelf() {
    onDestroy.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace game
