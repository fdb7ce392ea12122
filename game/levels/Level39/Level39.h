#pragma once
// Level 39: two screens. The crowbar from the left screen, tapped into the inventory bar and
// dropped on the chest on the right screen, pries it open and a knife spins out. The knife,
// tapped into the bar and dropped on the tied-up sails, cuts them loose and the level is won.
// Cannot be lost; helped one step per call.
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

class Level39 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip yelkenlerFora, appearSpinning, openChest;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 on the left one, -1000 on the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> crowbar;
    engine::Ref<TriggerEmitter> crowbarD;
    // The prying, set up in the scene; it does not play by itself.
    engine::Ref<engine::TweenAnimation> crowbarAnim;
    engine::Ref<engine::GameObject> box, box2;
    // The knife that spins out of the chest; a ButtonExtended sits beside it.
    engine::Ref<engine::RectTransform> knife, knifeTarget;
    engine::Ref<TriggerEmitter> knifeD;
    engine::Ref<engine::GameObject> sail, sail2;
    bool usedCrowbar = false;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level39>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level39> self);
    static engine::Task<> GoRight(engine::Ref<Level39> self, bool byHelp);
    static engine::Task<> GoLeft(engine::Ref<Level39> self, bool byHelp);
    static engine::Task<> Pry(engine::Ref<Level39> self, bool byHelp);
    static engine::Task<bool> Help(engine::Ref<Level39> self);
    static std::vector<levels::HelpStep> HelpSteps(engine::Ref<Level39> self);
    static engine::Task<> HelpTakeCrowbar(engine::Ref<Level39> self);
    static engine::Task<> HelpPry(engine::Ref<Level39> self);
    static engine::Task<> HelpTakeKnife(engine::Ref<Level39> self);
    static engine::Task<> HelpCut(engine::Ref<Level39> self);
    void Subscribe();
    void SpinKnifeOut();
    void CutSails();
};

}  // namespace game
