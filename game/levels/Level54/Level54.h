#pragma once
// Level 54: a room two screens wide with the inventory bar. The wheel (right screen) is tapped
// into the bar, dragged onto its place on the left screen and turned with a tap: a flow sweeps
// away what holds the frog, which jumps to Liora. Unlocks the frog pet and wins; cannot be lost.
// Helped one step per call.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level54 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip bounce, suAkmasi;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> wheel;
    // The wheel in the bar; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> wheelD;
    // The fitted wheel: its image off and not interactable until the wheel is fitted.
    engine::Ref<ButtonExtended> wheelSnapped;
    engine::Ref<engine::GameObject> blood2;
    // The growing part of the flow.
    engine::Ref<engine::Transform> blood;
    engine::Ref<engine::RectTransform> frog;
    engine::Ref<engine::GameObject> liora, liora2;
    engine::Ref<engine::RectTransform> frogTarget;
    // What holds the frog; faded out by the flow.
    std::vector<engine::Ref<engine::Image>> stuff;
    engine::Sprite frog2;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level54>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level54> self);
    static engine::Task<> GoRight(engine::Ref<Level54> self, bool byHelp);
    static engine::Task<> GoLeft(engine::Ref<Level54> self, bool byHelp);
    static engine::Task<> Turn(engine::Ref<Level54> self);
    static engine::Task<bool> Help(engine::Ref<Level54> self);
    void Subscribe();
    void Fit();
};

}  // namespace game
