#pragma once
// Level 115: the hair piece and the headphones are dragged onto their places ("hairTrig",
// "headphoneTrig"), in either order; each locks where it lands, and the second placed wins.
// Cannot be lost; the help moves both across their places.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level115 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, dorvinHey, lioraThinking;
    // Each object also carries a drag component.
    engine::Ref<TriggerEmitter> hair, headphone;
    engine::Ref<engine::Transform> hairPos, headphonePos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level115>& t);

    bool hairDone() const { return hairDone_; }
    bool headphoneDone() const { return headphoneDone_; }

private:
    void Place(const engine::Ref<TriggerEmitter>& thing, engine::Collider2D* other, const char* place, bool& done,
               bool otherDone);
    static engine::Task<bool> Help(engine::Ref<Level115> self);

    bool hairDone_ = false;
    bool headphoneDone_ = false;
};

}  // namespace game
