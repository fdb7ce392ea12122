#pragma once
// Level 169: Dracula's first power ball shatters Liora's bat; 3 s of real time later a second
// one knocks her over unless the lamp's top ("lampTop") has been dragged onto him by then, which
// turns him into his second self while Liora and Dorvin walk off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level169 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip spell, baseballBat, crash, pickup, disappear2;
    engine::Ref<engine::GameObject> powerball, bat, batPieces;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;
    engine::Ref<engine::GameObject> liora, dorvin;
    engine::Ref<TriggerEmitter> dracula;
    engine::Ref<engine::GameObject> dracula2;
    engine::Ref<DraggableItem> lampTop;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level169>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level169> self);
    static engine::Task<bool> Help(engine::Ref<Level169> self);
    void FirstShot();
    void SecondShot();
    void LampOnDracula(engine::Collider2D* other);

    CanvasPlace powerballSp;
};

}  // namespace game
