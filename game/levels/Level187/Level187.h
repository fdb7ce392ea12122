#pragma once
// Level 187: both lids put in their places, then the tie undone: Dorvin turns vampire, Vura
// screams, won. The tie tapped with a place still empty shakes it and loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level187 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama, pickup, belt, dorvinVampire, vuraScream;
    engine::Ref<ButtonExtended> tie;
    engine::Ref<engine::GameObject> tieOpen;
    engine::Ref<DraggableItem> lid1DI, lid2DI;
    // The lid places, each with a picture that turns opaque white once filled.
    engine::Ref<TriggerEmitter> lid1, lid2;
    // Element 0 before, 1 after: Dorvin turned vampire, Dovir after a wrong tap, Vura screaming.
    std::vector<engine::Ref<engine::GameObject>> dorvins, dovirs, vuraFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level187>& t);

    bool lid1Done() const { return lid1Done_; }
    bool lid2Done() const { return lid2Done_; }

private:
    void Place(TriggerEmitter* place, bool& done, engine::Collider2D* other);
    void PressTie();
    void Undo();
    static engine::Task<bool> Help(engine::Ref<Level187> self);

    bool lid1Done_ = false, lid2Done_ = false;
};

}  // namespace game
