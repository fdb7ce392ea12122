#pragma once
// Level 152: Loki laughs behind a shield. Yellow balls go onto numbered spots in three phases
// (1, 4, 5; then 2, 6, 8, 9; then 4, 5, 6, 8, 10); each finished phase turns marks yellow, and
// the third breaks the shield and casts a spell ball into Loki: won. Cannot be lost.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level152 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lokiLaugh, speelSound, yess;
    // Each ball carries a drag component.
    std::vector<engine::Ref<TriggerEmitter>> yellows;
    engine::Ref<TriggerEmitter> zero;
    engine::Ref<engine::Image> greenBig;
    engine::Sprite yellow, yellowBig;
    engine::Ref<TriggerEmitter> three, seven;
    engine::Ref<engine::Transform> shield, spellBall, loki;
    std::vector<engine::Ref<engine::GameObject>> lokiFaces;
    engine::Ref<engine::Transform> axe;
    std::vector<engine::Ref<engine::Transform>> phase1Pos, phase2Pos, phase3Pos;
    bool phase1Done = false, phase2Done = false;

    // The name of the ball lying on the numbered spot; empty when it is free.
    const std::string& Record(const std::string& spot) { return records_[spot]; }

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level152>& t);

private:
    static engine::Task<> WinSequence(engine::Ref<Level152> self);
    static engine::Task<bool> Help(engine::Ref<Level152> self);
    static engine::Task<> MoveBalls(engine::Ref<Level152> self, std::vector<engine::Ref<engine::Transform>> targets);
    void Drop(int ball, engine::Collider2D* other);
    void Leave(int ball, engine::Collider2D* other);
    // The phase being played: 1, 2, 3, or 0 once over.
    int Phase() const;
    void SetDragAll(bool on);
    void Hit();

    std::map<std::string, std::string> records_;
};

}  // namespace game
