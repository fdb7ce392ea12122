#pragma once
// The coin award: the one way the game hands out coins as a reward. Callers never add the
// coins themselves; they call Anim or AnimFromBottom on the scene's animator (skipping the
// award when the scene has none) and rely on it to credit the full amount. The flying coin
// icons come with the UI work; until then the award is credited at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class CommonCoinAnimator : public engine::Behaviour {
public:
    // Default destination of the icons, and the start point of AnimFromBottom (scene).
    engine::Ref<engine::Transform> animationEndPoint;
    engine::Ref<engine::Transform> bottomCenterPoint;

    // The scene's animator, or null.
    static CommonCoinAnimator* instance();

    // Credits `coinAmount` coins to the player (the balance ends at least at the coins of the
    // call plus the amount, capped at the largest balance); below 1 nothing is credited.
    void Anim(int coinAmount, engine::Vector3 animPosition, engine::Ref<engine::Transform> endPostiionRef = nullptr);
    void AnimFromBottom(int coinAmount, engine::Ref<engine::Transform> endPostiionRef = nullptr);

    void Awake() override;
    static void Describe(engine::TypeBuilder<CommonCoinAnimator>& t);
    static void ResetForTests();
};

}  // namespace game
