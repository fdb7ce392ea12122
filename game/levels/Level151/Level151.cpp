/*
 * Plays one chain of steps: Fire grows the bolt, the end of that tween calls Hit, and Hit knocks
 * Loki away and wins. The horn's press and GetHelp both enter at Fire, so a change there affects
 * the two alike.
 */
#include "game/levels/Level151/Level151.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level151::Describe(engine::TypeBuilder<Level151>& t) {
    t.Base<LevelBase>()
        .Field("yildirimCarpmasi", &Level151::yildirimCarpmasi)
        .Field("yildiz", &Level151::yildiz)
        .Field("eneygyBlast", &Level151::eneygyBlast)
        .Field("zelvoHorn", &Level151::zelvoHorn)
        .Field("glow", &Level151::glow)
        .Field("lighting", &Level151::lighting)
        .Field("loki", &Level151::loki)
        .Field("lokiFaces", &Level151::lokiFaces);
}
ENGINE_REGISTER_COMPONENT(Level151);

void Level151::Start() {
    levels::Sfx(yildirimCarpmasi);
    // The blast is gone 1.8 s after the start: 1 s of delay, then 0.8 s of fading.
    engine::DOFade(eneygyBlast, 0, 0.8f).SetDelay(1);
    engine::Ref<Level151> self(this);
    zelvoHorn->onPress.AddListener([self] {
        if (self) self->Fire();
    });
}

void Level151::Fire() {
    levels::Show(glow, true);
    engine::Ref<Level151> self(this);
    engine::DOSizeDeltaX(lighting, kBoltWidth, 0.75f).SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (self) self->Hit();
    });
    levels::Sfx(yildiz);
    levels::Sfx(yildirimCarpmasi);
}

void Level151::Hit() {
    // His own swaying stops with its component.
    if (auto* own = loki->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(own);
    ExtensionMethods::ReplaceWith(lokiFaces.at(0), lokiFaces.at(1));
    // Relative to where the swaying left him, so he ends 300 further left whatever his position.
    engine::DOMoveX(loki, -300, 0.5f).SetRelative();
    engine::DORotate(loki, {0, 0, 40}, 0.5f);
    AudioManager::PlaySnap();
    Win(1, nullptr);
}

engine::Task<bool> Level151::GetHelp() {
    Fire();
    // Outlasts the 0.75 s bolt, so Hit has normally run before help reports success.
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
