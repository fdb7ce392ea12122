#pragma once
// Level 178: the sun itself can be dragged; brought onto the window ("sun") it sinks, night
// falls and Dorvin turns into a vampire. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level178 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dorvinShocked, disappear2, dorvinVampire;
    engine::Color nightColor;
    engine::Ref<engine::GameObject> nightOverlay;
    engine::Ref<engine::Image> skyImage;
    engine::Ref<TriggerEmitter> window;
    engine::Ref<DraggableItem> sun;
    std::vector<engine::Ref<engine::GameObject>> dorvins;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level178>& t);

private:
    static engine::Task<> Sunset(engine::Ref<Level178> self, engine::Ref<engine::GameObject> other);
    static engine::Task<bool> Help(engine::Ref<Level178> self);
};

}  // namespace game
