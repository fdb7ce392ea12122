#pragma once
// Marks a scene text that still lacks localization: each time it is enabled it says so in the
// log, so that such a text is found before it ships.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class DummyLocalizer : public engine::Behaviour {
public:
    void OnEnable() override;
    static void Describe(engine::TypeBuilder<DummyLocalizer>& t);
};

}  // namespace game
