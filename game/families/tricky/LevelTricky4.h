#pragma once
// The sun level: the monster's arm stretches after its hand. Once the cloud is off the sun,
// the hand dragged onto the sun locks there and the monster burns away. A player who moved
// the cloud but never grabbed the hand sees the arm shake 10, 13 and 16 s later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class LevelTricky4 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip monsterSound, appear, appearUzun, mumyaNo;
    // The arm (pivot at its root) and the hand the player drags, under one parent.
    engine::Ref<engine::RectTransform> hand, handBtn;
    engine::Ref<engine::Transform> finger;
    std::vector<engine::Ref<engine::GameObject>> monsterFaces, lioras;
    engine::Ref<engine::Collider2D> cloudCol;
    engine::Ref<DraggableItem> cloudDI;
    std::vector<engine::Ref<engine::Image>> monsterImages;
    engine::Ref<engine::GameObject> longHand;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LevelTricky4>& t);

    bool isHandLocked() const { return handLocked; }

private:
    void Touch(engine::Collider2D* other);
    void Reach();
    void Burn();
    static engine::Task<> Hint(engine::Ref<LevelTricky4> self);

    bool handDragged = false;
    bool handLocked = false;
};

}  // namespace game
