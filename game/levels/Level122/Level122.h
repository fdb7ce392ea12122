#pragma once
// Level 122: a valve winds the anchor's rope. A swipe one way lets it out a step (five steps
// reach Liora, who takes hold), the other way winds it in a step; fully wound with Liora on the
// anchor wins. Cannot be lost; the help lowers the anchor, hooks her and winds it in.
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level122 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kRopeSeconds = 0.75f;

    engine::AudioClip belirme, appear;
    // Option 0 lets the rope out, option 1 winds it in.
    engine::Ref<SwipeableItem> vana;
    // The rope's length is its height; its first child is the anchor.
    engine::Ref<engine::RectTransform> capa1;
    engine::Ref<engine::Transform> liora;
    engine::Ref<engine::RectTransform> refTop, refBot;

    // 5 fully wound, 0 fully out.
    int count = 5;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level122>& t);

    bool lioraDone() const { return lioraDone_; }

private:
    void StepOut();
    void StepIn();
    engine::Tween Rope(float length);
    void HookLiora();
    static engine::Task<bool> Help(engine::Ref<Level122> self);

    bool lioraDone_ = false;
    float maxRopeDistance = 0;
};

}  // namespace game
