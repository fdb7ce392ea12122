#pragma once
// Level 57: a room two screens wide with the inventory bar. The nail (left screen) and the
// hammer (right screen) are tapped into the bar; the nail dragged onto its place in the wall is
// set, the hammer dragged onto the set nail drives it in: the wall cracks, a rock falls onto the
// fire and Liora runs out. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level57 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip crash, fall, duvaraCiviCak, duvarCatlama;
    // Said on the first arrival on the right screen.
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    bool isOnRight = false;
    engine::Ref<ButtonExtended> nail, hammer;
    // The items in the bar; each carries a DraggableItem.
    engine::Ref<TriggerEmitter> nailD, hammerD;
    // The nail in the wall; its object holds the trigger both items are dropped on. The
    // picture is off until the nail is set.
    engine::Ref<engine::Image> nail2;
    // The hammer striking; on an object hidden until then.
    engine::Ref<engine::TweenAnimation> hammerAnim;
    // Its fill draws the crack.
    engine::Ref<engine::Image> crack2;
    engine::Ref<engine::RectTransform> rock, rockTarget;
    engine::Ref<engine::GameObject> rocks, fire, fireLayer;
    bool firstRight = true;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<engine::GameObject> exp;
    engine::Ref<engine::RectTransform> liora;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level57>& t);

private:
    static engine::Task<> GoRight(engine::Ref<Level57> self);
    static engine::Task<> GoLeft(engine::Ref<Level57> self);
    static engine::Task<> Strike(engine::Ref<Level57> self, bool byHelp);
    static engine::Task<bool> Help(engine::Ref<Level57> self);
    void SetNail();
    bool IsNailPlace(const engine::Collider2D* other) const;
};

}  // namespace game
