/*
 * Shows a dot in one of two looks, switched opposite to each other by the state the caller passes
 * in.
 */
#include "game/levels/Level217/Level217Punt.h"

namespace game {

void Level217Punt::Describe(engine::TypeBuilder<Level217Punt>& t) {
    t.Field("geelPunt", &Level217Punt::geelPunt)
        .Field("_collider", &Level217Punt::_collider)
        .Field("zwartPunt", &Level217Punt::zwartPunt);
}
ENGINE_REGISTER_COMPONENT(Level217Punt);

void Level217Punt::EanbleDisablePunt(bool newState) {
    if (geelPunt) geelPunt->gameObject()->SetActive(newState);
    // Only the image is switched here; the black object itself stays active.
    if (zwartPunt)
        if (auto* black = zwartPunt->GetComponent<engine::Image>()) black->setEnabled(!newState);
}

}  // namespace game
