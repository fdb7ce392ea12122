/*
 * Sends a burst of icons along curved paths to the balance panel and delays the news of the
 * changed balance until they have had time to land. AnimateCoin raises the panel's static
 * animPlaying flag and starts Burst, which launches one icon a frame, waits, lowers the flag,
 * raises the change notice and calls back.
 */
#include "game/meta/CoinAnimator.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/meta/CoinsPanel.h"
#include "game/meta/GemsPanel.h"
#include "game/services/CoreAccess.h"

namespace game {

void CoinAnimator::Describe(engine::TypeBuilder<CoinAnimator>& t) {
    t.Field("isGems", &CoinAnimator::isGems)
        .Field("coinPrefab", &CoinAnimator::coinPrefab)
        .Field("diamondPanelCenter", &CoinAnimator::diamondPanelCenter)
        .Field("lamp", &CoinAnimator::lamp)
        .Field("coinAudio1", &CoinAnimator::coinAudio1)
        .Field("coinAudio2", &CoinAnimator::coinAudio2);
}
ENGINE_REGISTER_COMPONENT(CoinAnimator);

void CoinAnimator::AnimateCoin(std::function<void()> done) {
    // Copied here before the routine takes the callback by move; Burst clears this copy once it
    // has called its own.
    onCompleted = done;
    SetHeld(true);
    StartCoroutine(Burst(std::move(done)));
}

void CoinAnimator::SetHeld(bool held) const {
    if (isGems) GemsPanel::animPlaying = held;
    else CoinsPanel::animPlaying = held;
}

engine::Routine CoinAnimator::Burst(std::function<void()> done) {
    engine::Vector3 start = transform()->position();
    // Without a panel centre the target equals the start, so both offsets in Launch come out as
    // zero.
    engine::Vector3 target = diamondPanelCenter ? diamondPanelCenter->position() : start;
    for (int i = 0; i < Icons; ++i) {
        Launch(start, target);
        co_await engine::NextFrame{};
    }
    ExtensionMethods::PlayNow(coinAudio1, false);
    co_await engine::WaitForSecondsRealtime(SettleSeconds);
    ExtensionMethods::PlayNow(coinAudio2, false);
    // Lowered before the notice, so that listeners reading the flag find the animation over.
    SetHeld(false);
    PlayerData& player = CoreAccess::playerData();
    if (isGems) player.OnGemsChanged.Invoke();
    else player.OnCoinsChanged.Invoke();
    if (done) done();
    onCompleted = nullptr;
    if (engine::Transform* pulse = lamp.tryGet()) engine::DOPunchScale(pulse, {0.1f, 0.1f, 1}, 1, 10, 1);
}

void CoinAnimator::Launch(engine::Vector3 start, engine::Vector3 target) {
    engine::GameObject* prefab = coinPrefab.tryGet();
    if (!prefab) return;
    // Places the path's middle point an eighth to a third of the way along: a distance of 240
    // gives an offset of 30 to 80. Each axis is drawn separately, which spreads the curves.
    float dx = engine::Random::Range((target.x - start.x) * 0.125f, (target.x - start.x) / 3);
    float dy = engine::Random::Range((target.y - start.y) * 0.125f, (target.y - start.y) / 3);
    int w = engine::Screen::width(), h = engine::Screen::height();
    int rx = engine::Random::Range(-(w / 3), w / 3), ry = engine::Random::Range(-(w / 3), w / 3);
    engine::GameObject* icon = engine::Instantiate(prefab, transform()->parent());
    icon->SetActive(true);
    icon->transform()->setPosition({static_cast<float>(w / 2 + rx), static_cast<float>(h / 2 + ry), 0});
    icon->transform()->setLocalScale({1, 1, 0});
    // The icon is held by reference and looked up again later, because it may be destroyed during
    // the flight or the short delay after it.
    engine::Ref<engine::GameObject> flying(icon);
    engine::DOPath(icon->transform(), {{start.x + dx, start.y + dy, 0}, {target.x, target.y, 0}}, FlightSeconds,
                   engine::PathType::CatmullRom)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([flying] {
            // The icon rests on the panel for 0.1 s before it disappears.
            engine::Tweens::DelayedCall(0.1f, [flying] {
                if (engine::GameObject* go = flying.tryGet()) {
                    go->SetActive(false);
                    engine::Destroy(go);
                }
            }, true);
        });
}

}  // namespace game
