/*
 * Writes one fixed error line to the log from OnEnable and registers no fields.
 */
#include "game/meta/minigames/DummyLocalizer.h"

#include "engine/core/Log.h"

namespace game {

void DummyLocalizer::OnEnable() { engine::Log::Error("==> Localize Me!"); }

void DummyLocalizer::Describe(engine::TypeBuilder<DummyLocalizer>&) {}
ENGINE_REGISTER_COMPONENT(DummyLocalizer);

}  // namespace game
