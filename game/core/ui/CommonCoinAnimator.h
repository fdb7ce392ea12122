#pragma once
// The coin award: the one way the game hands out coins as a reward. A screen overlay launches
// coin icons from a start point; each hops, flies along a curve to the coin counter and
// credits its share as it lands. Callers never add the coins themselves: they call Anim or
// AnimFromBottom on the scene's animator (skipping the award when the scene has none).
//
// Every award is credited exactly its amount, once: the landings credit the award's own
// share, its remainder comes when its last icon is done, and whatever is still in flight
// when the overlay is switched off (the scene closing included) is credited then. Coins
// spent meanwhile stay spent, and overlapping awards each pay in full. A save taken while
// coins fly writes them with the balance (CoinsInFlight), so a killed process loses none.
// An award that starts later can be pledged first: the pledge counts as coins in flight and
// is credited when the animator goes away before its award starts.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace game {

class CommonCoinAnimator : public engine::Behaviour {
public:
    static constexpr int FewIcons = 10;
    static constexpr int ManyIcons = 15;
    static constexpr int FewIconsUpTo = 50;

    // --- scene ---
    std::vector<engine::Ref<engine::RectTransform>> bulbs;
    float minJumpDistance = 0.3f, maxJumpDistance = 0.6f;  // in units of stdDistance
    float jumpTime = 0.4f;
    float minJumpPower = 40, maxJumpPower = 120;
    engine::Ref<engine::RectTransform> distRef;
    engine::Ref<engine::RectTransform> animationEndPoint;
    engine::Ref<engine::RectTransform> bottomCenterPoint;
    engine::AudioClip hint;
    engine::AudioClip coin;
    engine::Ease ease2 = engine::Ease::InOutQuad;
    float floatingTime2 = 1;
    float controlPointDistance3 = 0.5f, controlPointDistance4 = 0.5f;

    // --- state of the current award ---
    float stdDistance = 0;
    int lastTempCoinValue = 0;  // the balance at the last call plus its amount (informative)
    int tempSiblingIndex = 0;
    float plusAmountPerCoin = 0;

    // The scene's animator, or null.
    static CommonCoinAnimator* instance();
    // Coins of running awards that have not landed yet (0 without an animator).
    static int64_t CoinsInFlight();

    // `animPosition`: world point where the icons appear; `endPostiionRef`: where they fly
    // (animationEndPoint when none). Below 1 nothing is credited and no icon flies.
    void Anim(int coinAmount, engine::Vector3 animPosition, engine::Ref<engine::Transform> endPostiionRef = nullptr);
    void AnimFromBottom(int coinAmount, engine::Ref<engine::Transform> endPostiionRef = nullptr);
    // Promises `coinAmount` coins to an award started later by AnimPledged; 0 (no pledge) below 1.
    int Pledge(int coinAmount);
    // A reward's coins: flown from `from` by the scene's animator, or, in a scene without one,
    // credited at once; saved either way. Below 1 nothing happens.
    static void Reward(int coinAmount, engine::Vector3 from);
    // Starts the pledged award as Anim does; false when there is no such pledge (it was
    // started or credited already).
    bool AnimPledged(int pledge, engine::Vector3 animPosition, engine::Ref<engine::Transform> endPostiionRef = nullptr);

    bool isAwarding() const { return !awards_.empty(); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<CommonCoinAnimator>& t);
    static void ResetForTests();

private:
    struct Award {
        int amount = 0;
        int credited = 0;
        int perLanding = 0;
        int iconsFlying = 0;
    };
    using AwardRef = std::shared_ptr<Award>;

    engine::Routine FlyIcon(engine::Ref<engine::RectTransform> icon, AwardRef award, int k, int launch,
                            engine::Ref<engine::Transform> destination);
    void Credit(Award& award, int coins);
    void IconDone(const AwardRef& award);
    void Finish(const AwardRef& award);
    void CreditEverythingInFlight();
    void MeasureDistanceUnit();

    std::vector<AwardRef> awards_;
    std::vector<std::pair<int, int>> pledges_;  // pledge id, coins
    int nextPledge_ = 0;
    std::vector<int> launches_;  // per icon of the pool: the launch that owns it now
    int nextLaunch_ = 0;
};

}  // namespace game
