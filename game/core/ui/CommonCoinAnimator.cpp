/*
 * Pays coin awards in shares as icons land and reports what is still unpaid to the save code. Anim
 * records an award, saves, and starts one FlyIcon coroutine per usable icon; each of them ends in
 * IconDone, and the last one leads to Finish, which pays the remainder and hides the overlay when
 * no award is left. Award payments go through Credit, which never exceeds the award's amount. A
 * launch number per icon tells a waiting coroutine whether a later award has taken its icon.
 */
#include "game/core/ui/CommonCoinAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/DataManager.h"
#include "game/core/util/SingleInstance.h"

namespace game {

CommonCoinAnimator* CommonCoinAnimator::instance() { return SingleInstance<CommonCoinAnimator>::Get(); }

// Adds the unpaid part of running awards to the full amount of open pledges: an award of 25 with 4
// credited and a pledge of 10 give 31.
int64_t CommonCoinAnimator::CoinsInFlight() {
    CommonCoinAnimator* self = instance();
    if (!self) return 0;
    int64_t coins = 0;
    for (const AwardRef& award : self->awards_) coins += award->amount - award->credited;
    for (const auto& [id, amount] : self->pledges_) coins += amount;
    return coins;
}

void CommonCoinAnimator::AnimFromBottom(int coinAmount, engine::Ref<engine::Transform> endPostiionRef) {
    engine::RectTransform* start = bottomCenterPoint.tryGet();
    Anim(coinAmount, start ? start->position() : transform()->position(), endPostiionRef);
}

void CommonCoinAnimator::Reward(int coinAmount, engine::Vector3 from) {
    if (coinAmount < 1) return;
    if (CommonCoinAnimator* awards = instance()) {
        awards->Anim(coinAmount, from);
        return;  // Anim saves with the coins in flight
    }
    PlayerData& player = DataManager::playerData();
    // Summed in 64 bits because the balance plus the reward can pass the 32-bit limit; the result
    // stops at that limit instead of wrapping to a negative balance.
    int64_t total = static_cast<int64_t>(player.Coins()) + coinAmount;
    player.SetCoins(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    DataManager::SavePlayerData();
}

int CommonCoinAnimator::Pledge(int coinAmount) {
    if (coinAmount < 1) return 0;
    // Ids are counted up before use, so the first is 1 and 0 stays free to mean no pledge.
    pledges_.emplace_back(++nextPledge_, coinAmount);
    // The save counts coins in flight: kept from now on, whenever the game ends.
    DataManager::SavePlayerData();
    return nextPledge_;
}

bool CommonCoinAnimator::AnimPledged(int pledge, engine::Vector3 animPosition, engine::Ref<engine::Transform> endPostiionRef) {
    auto it = std::find_if(pledges_.begin(), pledges_.end(), [pledge](const auto& p) { return p.first == pledge; });
    if (it == pledges_.end()) return false;
    int amount = it->second;
    // Erased before Anim, whose save would otherwise count these coins twice, as a pledge and as
    // an award.
    pledges_.erase(it);
    Anim(amount, animPosition, endPostiionRef);
    return true;
}

void CommonCoinAnimator::Anim(int coinAmount, engine::Vector3 animPosition, engine::Ref<engine::Transform> endPostiionRef) {
    bool running = isAwarding();
    gameObject()->SetActive(true);
    // Only the first of overlapping awards records the sibling index; a later one would record the
    // last place, where the overlay has already been moved.
    if (!running) tempSiblingIndex = transform()->GetSiblingIndex();
    transform()->SetAsLastSibling();
    if (coinAmount < 1) {
        if (!running) {
            transform()->SetSiblingIndex(tempSiblingIndex);
            gameObject()->SetActive(false);
        }
        return;
    }
    MeasureDistanceUnit();
    int64_t target = static_cast<int64_t>(DataManager::playerData().Coins()) + coinAmount;
    lastTempCoinValue = static_cast<int>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max()));

    // With all ten icons usable, 25 coins give 25 / 10 = 2 per landing: the landings pay 20 and
    // Finish the other 5. For 7 coins the share is 0 and Finish pays all 7.
    int count = coinAmount <= FewIconsUpTo ? FewIcons : ManyIcons;
    plusAmountPerCoin = static_cast<float>(coinAmount) / static_cast<float>(count);
    auto award = std::make_shared<Award>(Award{coinAmount, 0, coinAmount / count, 0});
    awards_.push_back(award);
    // The save counts coins in flight: the award is kept from now on, whenever the game ends.
    DataManager::SavePlayerData();
    // Only new entries become 0; numbers already stored stay, since coroutines of earlier awards
    // still compare against them.
    launches_.resize(bulbs.size(), 0);
    for (int k = 0; k < count && k < static_cast<int>(bulbs.size()); ++k) {
        engine::RectTransform* icon = bulbs[static_cast<size_t>(k)].tryGet();
        if (!icon) continue;
        // An icon still flying for an earlier award is taken over; that award is paid its
        // remainder when its other icons are done.
        engine::Tweens::Kill(icon);
        int launch = ++nextLaunch_;
        launches_[static_cast<size_t>(k)] = launch;
        icon->setPosition(animPosition);
        icon->gameObject()->SetActive(true);
        ExtensionMethods::PlayNow(hint, false);
        ++award->iconsFlying;
        StartCoroutine(FlyIcon(engine::Ref<engine::RectTransform>(icon), award, k, launch, endPostiionRef));
    }
    // With no usable icon there is no coroutine to reach Finish, so the award is paid here at
    // once.
    if (award->iconsFlying == 0) Finish(award);
}

engine::Routine CommonCoinAnimator::FlyIcon(engine::Ref<engine::RectTransform> icon, AwardRef award, int k, int launch,
                                            engine::Ref<engine::Transform> destination) {
    // Must be asked again after each wait: meanwhile the icon may be destroyed, a later Anim may
    // store a new number for it, or CreditEverythingInFlight may store 0.
    auto stillOurs = [this, icon, k, launch] { return icon && launches_[static_cast<size_t>(k)] == launch; };

    float length = engine::Random::Range(minJumpDistance, maxJumpDistance) * stdDistance;
    float angle = engine::Random::Range(-45.0f, 45.0f) * engine::Mathf::Deg2Rad;
    // The hop leans up to 45 degrees to either side of straight up: an angle of 0 gives (0, 1),
    // and 45 degrees gives about (-0.71, 0.71), up and to the left.
    engine::Vector2 up{-std::sin(angle), std::cos(angle)};
    engine::Vector2 hopEnd = icon->anchoredPosition() + up * length;
    float power = engine::Random::Range(minJumpPower, maxJumpPower);
    // A jumpTime of 0.4 gives hops of 0.2 to 0.6 seconds, so icons launched together do not all
    // land together.
    float hopSeconds = jumpTime * engine::Random::Range(0.5f, 1.5f);
    engine::Tween hop = engine::DOJumpAnchorPos(icon.get(), hopEnd, power, 1, hopSeconds).SetUpdate(true);
    co_await hop;
    if (!stillOurs()) {
        IconDone(award);
        co_return;
    }

    engine::Transform* to = destination ? destination.tryGet() : animationEndPoint.tryGet();
    engine::Vector3 from = icon->position();
    engine::Vector3 end = to ? to->position() : from;
    // With positive settings the curve leaves the start towards the right and reaches the end from
    // below. Without a destination the end is the start, and the icon flies a loop back to it.
    engine::Vector3 control1 = from + engine::Vector3{controlPointDistance3 * stdDistance, 0, 0};
    engine::Vector3 control2 = end - engine::Vector3{0, controlPointDistance4 * stdDistance, 0};
    engine::Tween flight = engine::DOPath(icon.get(), {control1, control2, end}, floatingTime2, engine::PathType::CubicBezier)
                               .SetEase(ease2)
                               .SetUpdate(true);
    co_await flight;
    if (!stillOurs()) {
        IconDone(award);
        co_return;
    }
    icon->gameObject()->SetActive(false);
    Credit(*award, award->perLanding);
    ExtensionMethods::PlayNow(coin, false);
    IconDone(award);
}

void CommonCoinAnimator::Credit(Award& award, int coins) {
    // Capped at what the award still owes, so a landing after the award was settled adds nothing.
    coins = std::min(coins, award.amount - award.credited);
    if (coins <= 0) return;
    award.credited += coins;
    PlayerData& player = DataManager::playerData();
    int64_t total = static_cast<int64_t>(player.Coins()) + coins;
    player.SetCoins(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
}

// Each exit of FlyIcon calls this once, whether the icon landed or was taken over, so a lost icon
// cannot keep its award open.
void CommonCoinAnimator::IconDone(const AwardRef& award) {
    if (--award->iconsFlying <= 0) Finish(award);
}

void CommonCoinAnimator::Finish(const AwardRef& award) {
    Credit(*award, award->amount - award->credited);
    std::erase(awards_, award);
    if (!awards_.empty()) return;
    transform()->SetSiblingIndex(tempSiblingIndex);
    gameObject()->SetActive(false);
}

// The list is emptied before paying, so a second call, as when OnDestroy follows OnDisable, finds
// no award to pay.
void CommonCoinAnimator::CreditEverythingInFlight() {
    std::vector<AwardRef> awards = std::move(awards_);
    awards_.clear();
    for (const AwardRef& award : awards) Credit(*award, award->amount - award->credited);
    // Launch numbers start at 1, so 0 matches no coroutine. This comes before the kills so that a
    // coroutine going on after its tween ends takes the early exit.
    std::fill(launches_.begin(), launches_.end(), 0);
    for (const auto& bulb : bulbs)
        if (engine::RectTransform* icon = bulb.tryGet()) {
            engine::Tweens::Kill(icon);
            icon->gameObject()->SetActive(false);
        }
}

void CommonCoinAnimator::MeasureDistanceUnit() {
    engine::RectTransform* self = gameObject()->rectTransform();
    engine::RectTransform* ref = distRef.tryGet();
    // If either rectangle is missing the unit is 0: hops get no length and the control points fall
    // on the ends of the flight.
    stdDistance = self && ref ? engine::Vector2::Distance(ref->anchoredPosition(), self->anchoredPosition()) : 0;
}

void CommonCoinAnimator::Awake() {
    // The hook lets saves count the coins in flight; it is a static function, so it needs no live
    // animator and gives 0 without one.
    if (SingleInstance<CommonCoinAnimator>::Claim(this)) PlayerDataLoader::coinsInFlight = &CommonCoinAnimator::CoinsInFlight;
}

// The overlay is on in its scene file so that it is the instance from the start.
void CommonCoinAnimator::Start() {
    // An award begun before Start must keep the overlay on, since switching it off would pay the
    // award without its flight.
    if (!isAwarding()) gameObject()->SetActive(false);
}

void CommonCoinAnimator::OnDisable() { CreditEverythingInFlight(); }

// Pledges are paid here and not in OnDisable, because the overlay is also switched off between
// awards, while a pledge may still be waiting for its start.
void CommonCoinAnimator::OnDestroy() {
    CreditEverythingInFlight();
    std::vector<std::pair<int, int>> pledges = std::move(pledges_);
    pledges_.clear();
    for (const auto& [id, amount] : pledges) {
        Award award{amount, 0, 0, 0};
        Credit(award, amount);
    }
}

void CommonCoinAnimator::Describe(engine::TypeBuilder<CommonCoinAnimator>& t) {
    t.Field("bulbs", &CommonCoinAnimator::bulbs)
        .Field("minJumpDistance", &CommonCoinAnimator::minJumpDistance)
        .Field("maxJumpDistance", &CommonCoinAnimator::maxJumpDistance)
        .Field("jumpTime", &CommonCoinAnimator::jumpTime)
        .Field("minJumpPower", &CommonCoinAnimator::minJumpPower)
        .Field("maxJumpPower", &CommonCoinAnimator::maxJumpPower)
        .Field("distRef", &CommonCoinAnimator::distRef)
        .Field("animationEndPoint", &CommonCoinAnimator::animationEndPoint)
        .Field("bottomCenterPoint", &CommonCoinAnimator::bottomCenterPoint)
        .Field("hint", &CommonCoinAnimator::hint)
        .Field("coin", &CommonCoinAnimator::coin)
        .Field("ease2", &CommonCoinAnimator::ease2)
        .Field("floatingTime2", &CommonCoinAnimator::floatingTime2)
        .Field("controlPointDistance3", &CommonCoinAnimator::controlPointDistance3)
        .Field("controlPointDistance4", &CommonCoinAnimator::controlPointDistance4);
}

ENGINE_REGISTER_COMPONENT(CommonCoinAnimator);

void CommonCoinAnimator::ResetForTests() { SingleInstance<CommonCoinAnimator>::Clear(); }

}  // namespace game
