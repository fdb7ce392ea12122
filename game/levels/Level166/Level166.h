#pragma once
// Level 166: Dorvin snores. Each of two taps forces the wardrobe open a little and a pillow falls
// out; both pillows dragged onto Dorvin win. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level166 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama, lioraNoNo, kapiyiZorlama;
    engine::Ref<ButtonExtended> wardrobe;
    // Both named "pillow", hidden until they fall out; each drags.
    std::vector<engine::Ref<engine::GameObject>> pillows;
    engine::Ref<TriggerEmitter> pillowDorvin;
    // With no pillow, one, two.
    std::vector<engine::Ref<engine::GameObject>> dorvins;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;
    bool pillowsDone = false;
    int pillowCnt = 0;
    bool pillow1 = false, pillow2 = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level166>& t);

private:
    void OpenWardrobe();
    void ForceTheDoor();
    void PillowOn(engine::Collider2D* other);
    engine::Task<bool> Help();
};

}  // namespace game
