/*
 * Dresses one icon for the prize held by the chest and scatters it around a place remembered in
 * Start. ResetState moves the icon's root back and hides it until the next SetReward.
 */
#include "game/meta/minigames/KickTheChestRewardObject.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/meta/minigames/KickTheChest.h"

namespace game {

using R = MiniGamesRewards::Rewards;

void KickTheChestRewardObject::Describe(engine::TypeBuilder<KickTheChestRewardObject>& t) {
    t.Field("bulb", &KickTheChestRewardObject::bulb)
        .Field("gem", &KickTheChestRewardObject::gem)
        .Field("bulbbundle", &KickTheChestRewardObject::bulbbundle)
        .Field("kickTheChest", &KickTheChestRewardObject::kickTheChest);
}
ENGINE_REGISTER_COMPONENT(KickTheChestRewardObject);

void KickTheChestRewardObject::Start() {
    initPos = CanvasPlace::Of(transform());
    // The bulb's place serves as the centre of the scatter for the bundle and the gem too.
    if (bulb) chiildInitPos = bulb->transform()->localPosition();
}

void KickTheChestRewardObject::SetReward() {
    gameObject()->SetActive(true);
    R prize = kickTheChest ? kickTheChest->reward : R::None;
    engine::GameObject* shown = nullptr;
    auto show = [&](engine::Ref<engine::GameObject>& child, bool on) {
        if (!child) return;
        child->SetActive(on);
        if (on) shown = child.get();
    };
    show(bulb, prize == R::Coin50 || prize == R::Coin75);
    show(bulbbundle, prize == R::Coin100);
    show(gem, prize == R::Gem50);
    // With no matching picture, as for None, the gem is still moved and turned, but it stays
    // hidden.
    if (!shown) shown = gem.tryGet();
    if (!shown) return;
    engine::Vector2 d = engine::Random::insideUnitCircle() * 100.0f;
    engine::Vector3 p = shown->transform()->localPosition();
    // Measured from the remembered place, so repeated kicks do not drift: from (20, 10) a draw of
    // (0.5, -0.3) gives (70, -20).
    shown->transform()->setLocalPosition(engine::Vector3(chiildInitPos.x + d.x, chiildInitPos.y + d.y, p.z));
    shown->transform()->setEulerAngles(engine::Vector3(0, 0, engine::Random::Range(0.0f, 359.0f)));
}

void KickTheChestRewardObject::ResetState() {
    transform()->setPosition(initPos.World());
    gameObject()->SetActive(false);
}

}  // namespace game
