#pragma once
// Level 9: a machine with three faults. The fuel can, the glue and the fan are tapped into the
// inventory bar and dragged onto the fuel hole, the crack and the fan's place; the third fix
// wins. Cannot be lost; helped one step per call.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level9 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    static constexpr int kFixesToWin = 3;

    engine::Ref<engine::AudioSource> belirmeAudio, glueAudio;
    engine::Ref<AnimatingText> textMain, text1;
    // The things lying in the scene, tapped to take them.
    engine::Ref<ButtonExtended> fuel, glue, fan;
    // The same things in the bar; each carries a DraggableItem beside its emitter.
    engine::Ref<TriggerEmitter> fuelDraggable, glueDraggable, fanDraggable;
    // The patches shown once the glue is applied.
    std::vector<engine::Ref<engine::GameObject>> fixes;
    // The pouring can; its first child pulses while the fuel runs in.
    engine::Ref<engine::GameObject> fuel2;
    engine::Ref<engine::GameObject> face1, face2, fuelHole1, fuelHole2, glue2;
    // The fan's place; its picture is switched on when the fan is fitted.
    engine::Ref<engine::Image> fanSnapped;
    engine::Ref<engine::GameObject> glueTrig;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level9>& t);

    bool isPlayed() const { return isPlayed_; }
    int count() const { return count_; }
    bool isGlueTaken() const { return isGlueTaken_; }
    bool isFuelTaken() const { return isFuelTaken_; }
    bool isFanTaken() const { return isFanTaken_; }
    bool isFanUsed() const { return isFanUsed_; }
    bool isFuelUsed() const { return isFuelUsed_; }
    bool isGlueUsing() const { return isGlueUsing_; }
    bool isGlueUsed() const { return isGlueUsed_; }

private:
    static engine::Task<> Opening(engine::Ref<Level9> self);
    static engine::Task<> Pour(engine::Ref<Level9> self);
    static engine::Task<> ApplyGlue(engine::Ref<Level9> self);
    static engine::Task<bool> Help(engine::Ref<Level9> self);
    void Subscribe();
    void Take(const engine::Ref<ButtonExtended>& button, const engine::Ref<TriggerEmitter>& item, bool Level9::*taken);
    void OnFuelTrigger(engine::Collider2D* other);
    void OnFanTrigger(engine::Collider2D* other);
    void OnGlueTrigger(engine::Collider2D* other);
    void FitFan();
    void CountFix();

    bool isPlayed_ = false;
    int count_ = 0;
    bool isGlueUsing_ = false;
    // Set when the gluing starts and kept: the glue is used once, so the help never plays it
    // again after a gluing that has ended.
    bool isGlueUsed_ = false;
    bool isGlueTaken_ = false;
    bool isFuelTaken_ = false;
    bool isFanTaken_ = false;
    bool isFanUsed_ = false;
    bool isFuelUsed_ = false;
};

}  // namespace game
