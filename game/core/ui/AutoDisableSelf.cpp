/*
 * Raises the event before hiding the object; since nothing is destroyed, DestroySelf can run again
 * once the object is shown again.
 */
#include "game/core/ui/AutoDisableSelf.h"

#include "engine/core/GameObject.h"

namespace game {

void AutoDisableSelf::Describe(engine::TypeBuilder<AutoDisableSelf>& t) {
    t.Field("OnDestroy", &AutoDisableSelf::onDestroy).Method("DestroySelf", &AutoDisableSelf::DestroySelf);
}
ENGINE_REGISTER_COMPONENT(AutoDisableSelf);

void AutoDisableSelf::DestroySelf() {
    onDestroy.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace game
