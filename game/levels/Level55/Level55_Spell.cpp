/*
 * Removes spells that flew past without being used up: the visibility callback destroys the whole
 * object, not just this component.
 */
#include "game/levels/Level55/Level55_Spell.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void Level55_Spell::Describe(engine::TypeBuilder<Level55_Spell>& t) { (void)t; }
ENGINE_REGISTER_COMPONENT(Level55_Spell);

void Level55_Spell::OnBecameInvisible() { engine::Destroy(gameObject()); }

}  // namespace game
