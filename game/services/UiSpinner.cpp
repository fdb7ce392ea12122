/*
 * Turns the object about its z axis by speed times unscaled frame time: at -180, a 0.02 second
 * frame turns it by -3.6 degrees.
 */
#include "game/services/UiSpinner.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UiSpinner);

void UiSpinner::Describe(engine::TypeBuilder<UiSpinner>& t) { t.Field("degreesPerSecond", &UiSpinner::degreesPerSecond); }

void UiSpinner::Update() { transform()->Rotate({0, 0, degreesPerSecond * engine::Time::unscaledDeltaTime()}); }

}  // namespace game
