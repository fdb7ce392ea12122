#pragma once
// Level 246: rain on Liora and a man under a palm. Two taps on the tree drop a coconut that
// breaks into two halves; each half brought to the catching place fills with rain water and
// becomes a cup, draggable a second later. A cup for each of the two lets both drink, which
// stops the rain and wins. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItemV2.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level246 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip rain, treeShake, cocofall, cocobreak, placed, maleHappy, lioraHappy;
    engine::Ref<engine::GameObject> _coconut, _brokenCoconut, _arm1, _arm2, _manFace1, _manFace2, _girlFace1,
        _girlFace2, _manC, _girlC, _target, _t, _mt, _gt;
    std::vector<engine::Ref<DraggableItemV2>> _empty;
    engine::Ref<TriggerEmitter> _tree, _man, _girl;
    engine::Ref<ButtonExtended> _t1;
    bool _manDrinking = false;
    bool _girlDrinking = false;
    int _count = 0;
    // The next cup to hand out; claimed when its half arrives, so two halves never share a cup.
    int _place = 0;
    int _steps = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level246>& t);

private:
    void OnTreeTap();
    void OnHalf(const engine::Collider2D* other);
    void OnMan(const engine::Collider2D* other);
    void OnGirl(const engine::Collider2D* other);
    void CheckWin();
    void DropCoconut(bool withSound);
    void HelpHalves();
};

}  // namespace game
