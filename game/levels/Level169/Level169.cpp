/*
 * Plays two timed shots and lets the player's lamp cancel the second. Opening saves the ball's
 * place, fires the first shot, hooks up the lamp and fires again after a delay. LampOnDracula and
 * SecondShot settle the outcome between them: the lamp makes Dracula's object inactive, which the
 * second shot checks, and the second shot sets over, which the lamp checks. Whichever comes first
 * shuts out the other.
 */
#include "game/levels/Level169/Level169.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Must stay longer than kShotSeconds: the first flight ends after 0.6 s, well before SecondShot
// puts the same ball back at 3 s.
constexpr int kSecondShotMs = 3000;
constexpr float kShotSeconds = 0.6f;
constexpr float kBob = 50;
constexpr float kWalkOff = 1500;

}  // namespace

void Level169::Describe(engine::TypeBuilder<Level169>& t) {
    t.Base<LevelBase>()
        .Field("spell", &Level169::spell)
        .Field("baseballBat", &Level169::baseballBat)
        .Field("crash", &Level169::crash)
        .Field("pickup", &Level169::pickup)
        .Field("disappear2", &Level169::disappear2)
        .Field("powerball", &Level169::powerball)
        .Field("bat", &Level169::bat)
        .Field("batPieces", &Level169::batPieces)
        .Field("lioraFaces", &Level169::lioraFaces)
        .Field("liora", &Level169::liora)
        .Field("dorvin", &Level169::dorvin)
        .Field("dracula", &Level169::dracula)
        .Field("dracula2", &Level169::dracula2)
        .Field("lampTop", &Level169::lampTop);
}
ENGINE_REGISTER_COMPONENT(Level169);

void Level169::Start() { engine::Forget(Opening(this), "Level169 opening"); }

engine::Task<> Level169::Opening(engine::Ref<Level169> self) {
    // Saved before FirstShot moves the ball, since SecondShot launches from the same place.
    self->powerballSp = CanvasPlace::Of(self->powerball->transform());
    engine::Transform* d = self->dracula->transform();
    // The jump height is in the parent's units, so it is divided by the parent's scale: under a
    // scale of 2, 50 becomes 25 local units and still looks 50 high. The jump ends where it began,
    // so Dracula bobs on the spot.
    const float parentScale = d->parent() ? d->parent()->lossyScale().y : 1;
    engine::DOLocalJump(d, d->localPosition(), kBob / parentScale, 1, 3)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    self->FirstShot();
    self->dracula->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->LampOnDracula(other);
    });
    self->lampTop->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    co_await engine::Delay(kSecondShotMs);
    // The level may have gone during the delay, so the Ref is tested before use.
    if (self) self->SecondShot();
}

void Level169::FirstShot() {
    levels::Sfx(spell);
    engine::Ref<Level169> self(this);
    engine::DOMove(powerball->transform(), bat->transform()->position(), kShotSeconds).OnComplete([self] {
        if (!self) return;
        levels::Show(self->powerball, false);
        ExtensionMethods::ReplaceWith(self->bat, self->batPieces);
        ExtensionMethods::ReplaceWith(self->lioraFaces[0], self->lioraFaces[1]);
        levels::Sfx(self->baseballBat);
    });
}

// Does not end the level's input: the second shot finds Dracula changed and stays back.
void Level169::LampOnDracula(engine::Collider2D* other) {
    // Ignored once the second ball is in the air: a lamp that arrives at 3.1 s is too late, one at
    // 2.9 s still wins.
    if (over || !levels::Named(other, "lampTop")) return;
    levels::Show(lampTop->gameObject(), false);
    ExtensionMethods::ReplaceWith(dracula->gameObject(), dracula2);
    for (const auto& walker : {liora, dorvin})
        engine::DOMoveX(walker->transform(), kWalkOff, 1.5f).SetRelative().SetEase(engine::Ease::Linear);
    AudioManager::PlaySnap();
    ExtensionMethods::Play(disappear2, 0.3f);
    Win(2, nullptr);
}

void Level169::SecondShot() {
    powerball->transform()->setPosition(powerballSp.World());
    // An inactive Dracula means the lamp has already replaced him, so no shot is fired and over
    // stays as it was.
    if (!dracula->gameObject()->activeSelf()) return;
    // Set at launch and not on impact, so the lamp cannot win during the 0.6 s of flight.
    over = true;
    levels::Show(powerball, true);
    levels::Sfx(spell);
    engine::Ref<Level169> self(this);
    // Aims 150 units above the position of Liora's transform.
    const engine::Vector3 aim = liora->transform()->position() + engine::Vector3{0, 150, 0};
    engine::DOMove(powerball->transform(), aim, kShotSeconds).OnComplete([self] {
        if (!self) return;
        levels::Show(self->powerball, false);
        engine::DORotate(self->liora->transform(), {0, 0, 90}, 0.5f);
        levels::Sfx(self->crash);
        self->Lose(1, nullptr);
    });
}

engine::Task<bool> Level169::GetHelp() { return Help(this); }

// Only carries the lamp to where Dracula is now; the contact then runs LampOnDracula, as a drag by
// the player would.
engine::Task<bool> Level169::Help(engine::Ref<Level169> self) {
    engine::DOMove(self->lampTop->transform(), self->dracula->transform()->position(), kShotSeconds);
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
