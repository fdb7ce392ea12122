#pragma once
// A dot of level 217's board: black until a side of the figure runs through it, yellow while
// one does.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class Level217Punt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> geelPunt;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::GameObject> zwartPunt;
    // A side crosses the dot in this frame.
    bool geactiveerd = false;

    void EanbleDisablePunt(bool newState);
    static void Describe(engine::TypeBuilder<Level217Punt>& t);
};

}  // namespace game
