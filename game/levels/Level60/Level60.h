#pragma once
// Level 60: three screens. The right arrow leads straight to the wizard, whose fireball hits
// Liora: lost. The way through: the two ladder pieces into the bar, merged into a ladder, set
// into the hole; a tap on the hole climbs through to the right screen; the wand taken, the left
// arrow walks her to the wizard, whose fireball now takes 4 s to arrive: the wand dragged onto
// it destroys it, his gems jump out and the level is won. Helped one step per call.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level60 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // Seconds the fireball of the left arrow takes to reach her.
    static constexpr float kApproachSeconds = 4;

    engine::AudioClip bounce, disappearBlip, move, spell, appear;
    engine::Ref<AnimatingText> text1, text2;
    // The three screens: anchored x 0, -1000 and -2000.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<ButtonExtended> piece1, piece2, wand;
    // The items in the bar, each with a DraggableItem; piece3D is the merged ladder.
    engine::Ref<TriggerEmitter> piece1D, piece2D, piece3D, wandD;
    engine::Ref<engine::GameObject> ladder;
    engine::Ref<engine::RectTransform> lioraUp, liora, lioraPosR, lioraPosMid, lioraPosMidR;
    engine::Ref<ButtonExtended> holeL;
    // The template of the wizard's fireball.
    engine::Ref<engine::RectTransform> fireball;
    std::vector<engine::Ref<engine::GameObject>> itemsToDisable;
    std::vector<engine::Ref<engine::RectTransform>> gems, gemTargets;
    engine::Ref<engine::RectTransform> exp, exp2;
    // The fireball on its way to her after the left arrow.
    engine::Ref<engine::RectTransform> fb;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level60>& t);

    bool IsRescued() const { return rescued_; }

private:
    static engine::Task<> Opening(engine::Ref<Level60> self);
    // A copy of the template, grown in 1 s and turned towards her; kept in `fb` from the moment it
    // is made when `keepAsFb`.
    static engine::Task<engine::Ref<engine::RectTransform>> MakeFireball(engine::Ref<Level60> self, bool keepAsFb);
    static engine::Task<> Trap(engine::Ref<Level60> self);
    static engine::Task<> WalkToWizard(engine::Ref<Level60> self);
    static engine::Task<> Climb(engine::Ref<Level60> self);
    static engine::Task<> Rescue(engine::Ref<Level60> self, engine::Ref<engine::GameObject> ball);
    static engine::Task<> HelpRescue(engine::Ref<Level60> self);
    static engine::Task<> HelpLastStep(engine::Ref<Level60> self);
    static engine::Task<bool> Help(engine::Ref<Level60> self);
    void Subscribe();
    void SetLadder();
    void Prize();
    void Hit();

    bool rescued_ = false;
};

}  // namespace game
