#pragma once
// Level 257: rain and wind. Dorvin is blown away within 5 s unless the rope is dragged to him;
// Liora gets the bucket to hold over her head. Both done stops the rain and wins; Dorvin still
// untied after 5 s flies off spinning and the level is lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level257 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip rain, boing, disgust, pop;
    engine::Ref<engine::GameObject> _liora1, _liora2;
    engine::Ref<engine::RectTransform> _dorvin1;
    engine::Ref<engine::GameObject> _dorvin2, _rope, _bucket;
    engine::Ref<TriggerEmitter> _man, _girl;
    engine::Ref<engine::RectTransform> _swayElement;
    int steps = 0;
    bool _isTied = false;
    float _timer = 0;
    float swingAngle = 15;
    float swingDistance = 20;
    float swingDuration = 1;
    float _initialX = 0;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level257>& t);

private:
    void StartSwing();
    void FlyAway();
    void OnRope(const engine::Collider2D* other);
    void OnBucket(const engine::Collider2D* other);
    void CheckWin();
    static engine::Task<bool> Help(engine::Ref<Level257> self);
};

}  // namespace game
