#pragma once
// Level 21, one screen with a tree and a man: after two lines of talk the wood and the metal
// are tapped into the bar, joined into an axe there, and the axe fells the tree's top. Cannot
// be lost; helped one step per call. The solution's progress is read from what is shown.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenAnimation.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level21 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // The object name of the wood's bar item, which the metal item must touch.
    static constexpr const char* kWoodItemName = "woodD";

    engine::AudioClip crash, axeAud, axeWhoosh;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> wood, metal;
    engine::Ref<TriggerEmitter> woodD, metalD, axeD;
    engine::Ref<engine::TweenAnimation> axeAnim;
    engine::Ref<engine::GameObject> guy, guy2;
    engine::Ref<engine::GameObject> tree1;
    engine::Ref<engine::GameObject> treeBot;
    engine::Ref<engine::RectTransform> treeTop;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level21>& t);

    bool isOpeningOver() const { return isOpeningOver_; }
    bool isChopping() const { return isChopping_; }

private:
    static engine::Task<> Opening(engine::Ref<Level21> self);
    static engine::Task<> Chop(engine::Ref<Level21> self, bool fromHelp);
    static engine::Task<bool> Help(engine::Ref<Level21> self);
    void Subscribe();
    void OnMetalContact(engine::Collider2D* other);
    void Combine();
    void OnAxeContact(engine::Collider2D* other);
    void TakeForHelp(const engine::Ref<ButtonExtended>& piece, const engine::Ref<TriggerEmitter>& item);

    bool isOpeningOver_ = false;
    // Set at the chop's first step: the axe chops once, however many colliders it meets.
    bool isChopping_ = false;
};

}  // namespace game
