#pragma once
// Level 43: three screens. The wooden handle and the shovel head on the middle screen, tapped
// into the inventory bar, merge there into a shovel; dropped on the digging place on the right
// screen it digs up a gem and the level is won. Cannot be lost; helped one step per call.
#include <vector>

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
#include "game/levels/frame/LevelHelp.h"

namespace game {

class Level43 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    static constexpr int kLastScreen = 2;

    engine::AudioClip appear, digSound;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // The three screens: anchored x -1000 times the screen shown.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> wood, head;
    engine::Ref<TriggerEmitter> woodD, headD, shovelD;
    // The digging, set up in the scene; its object carries an image.
    engine::Ref<engine::TweenAnimation> shovelAnim;
    engine::Ref<engine::GameObject> hole;
    engine::Ref<engine::RectTransform> gem;
    // Set in the scene; not used.
    engine::Ref<engine::RectTransform> gemTarget;
    int curPos = 0;
    bool firstMid = true;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level43>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level43> self);
    static engine::Task<> GoRight(engine::Ref<Level43> self);
    static engine::Task<> GoLeft(engine::Ref<Level43> self);
    static engine::Task<> HelpToMiddle(engine::Ref<Level43> self);
    static engine::Task<> HelpToLast(engine::Ref<Level43> self);
    static engine::Task<> MiddleText(engine::Ref<Level43> self);
    static engine::Task<> Dig(engine::Ref<Level43> self, bool byHelp);
    static engine::Task<bool> Help(engine::Ref<Level43> self);
    static std::vector<levels::HelpStep> HelpSteps(engine::Ref<Level43> self);
    static engine::Task<> TakeInMiddle(engine::Ref<Level43> self, engine::Ref<ButtonExtended> item,
                                       engine::Ref<TriggerEmitter> copy);
    static engine::Task<> HelpDig(engine::Ref<Level43> self);
    void Subscribe();
    void Merge();
    void HideArrows();
};

}  // namespace game
