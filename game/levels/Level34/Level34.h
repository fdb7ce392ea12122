#pragma once
// Level 34: a fly comes to the frog again and again, and the frog opens its mouth for 3 s to
// catch it. The stone, tapped into the inventory bar and dropped into the open mouth, sticks
// there; then the potion poured on its place makes a gem grow, and the level is won. Cannot be
// lost; helped one step per call.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {

class Level34 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    static constexpr float kFlyDelay = 3, kFlySeconds = 2, kBeforeSnap = 0.5f, kMouthOpen = 3;

    engine::AudioClip pourPotion, appearUzun, bugCatch, sinekUcma;
    engine::Ref<AnimatingText> text1;
    engine::Ref<engine::RectTransform> fly, flyTarget;
    engine::Vector2 flyFirstPos{};
    engine::Ref<engine::GameObject> frogNormal, frogOpen, frogEyesOpen, frogEyesNormal;
    // The potion, in the bar from the start; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> potD;
    engine::Ref<ButtonExtended> stone;
    engine::Ref<TriggerEmitter> stoneD;
    engine::Ref<engine::GameObject> stoneSnapped;
    // The open mouth; enabled only while it is open.
    engine::Ref<engine::Collider2D> trig;
    // Where the potion goes; enabled once the stone sticks.
    engine::Ref<engine::Collider2D> potTrig;
    engine::Ref<engine::GameObject> potAnim;
    engine::Ref<engine::RectTransform> gem, gemTarget;
    bool isFirst = true;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level34>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level34> self);
    static engine::Task<> FlyCycles(engine::Ref<Level34> self);
    static engine::Task<> Pour(engine::Ref<Level34> self);
    static engine::Task<bool> Help(engine::Ref<Level34> self);
    static std::vector<levels::HelpStep> HelpSteps(engine::Ref<Level34> self);
    void Subscribe();
    void StoneSticks();
    void Take();
};

}  // namespace game
