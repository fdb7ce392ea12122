/*
 * Trigger contacts drive the level: each patch reports to Darken with its own flag, and the first
 * cloud reports to Lightning, which waits for both flags. The help only moves the objects with
 * tweens and leaves the results to those same handlers.
 */
#include "game/levels/Level129/Level129.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

const engine::Color kBlack{0, 0, 0, 1};

// Compares the squared distance in RGBA with 1e-10, a distance of 0.00001, so tiny rounding
// differences still count as black. Alpha takes part: fully transparent black is at distance 1 and
// is not a match.
bool IsBlack(engine::Color c) {
    const float dr = c.r - kBlack.r, dg = c.g - kBlack.g, db = c.b - kBlack.b, da = c.a - kBlack.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void Level129::Describe(engine::TypeBuilder<Level129>& t) {
    t.Base<LevelBase>()
        .Field("lokiLaugh", &Level129::lokiLaugh)
        .Field("elektrik", &Level129::elektrik)
        .Field("hulkRoar", &Level129::hulkRoar)
        .Field("spiderCry", &Level129::spiderCry)
        .Field("pickup", &Level129::pickup)
        .Field("belirme", &Level129::belirme)
        .Field("yildirimCarpmasi", &Level129::yildirimCarpmasi)
        .Field("black", &Level129::black)
        .Field("black1", &Level129::black1)
        .Field("cloud", &Level129::cloud)
        .Field("cloud2", &Level129::cloud2)
        .Field("thor", &Level129::thor);
}
ENGINE_REGISTER_COMPONENT(Level129);

void Level129::Start() {
    levels::Sfx(lokiLaugh);
    levels::Sfx(elektrik);
    ExtensionMethods::Play(elektrik, elektrik.length());
    // The roar and the cry are both delayed by the laugh's length, so they start together when it
    // ends.
    ExtensionMethods::Play(hulkRoar, lokiLaugh.length());
    ExtensionMethods::Play(spiderCry, lokiLaugh.length());
    engine::Ref<Level129> self(this);
    for (const auto& patch : {black, black1})
        levels::DragOf(patch)->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    black->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Darken(self->black, other, self->done1_);
    });
    black1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Darken(self->black1, other, self->done2_);
    });
    cloud->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Lightning(other);
    });
}

// The flag comes by reference and belongs to the patch, not the cloud, so either patch may go on
// either cloud.
void Level129::Darken(const engine::Ref<TriggerEmitter>& patch, engine::Collider2D* other, bool& done) {
    if (!levels::Named(other, "cloud")) return;
    auto* image = other->gameObject()->GetComponent<engine::Image>();
    // A cloud that is already black leaves the patch in play and its flag unset. The second patch
    // must therefore find the other cloud, and both flags together mean two black clouds.
    if (!image || IsBlack(image->color())) return;
    patch->gameObject()->SetActive(false);
    image->setColor(kBlack);
    done = true;
    levels::Sfx(belirme);
    engine::DOMove(other->transform(), {0, 10, 0}, 0.3f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
}

void Level129::Lightning(engine::Collider2D* other) {
    if (!done1_ || !done2_ || !levels::Named(other, "cloud")) return;
    levels::Show(thor, true);
    Win(1, nullptr);
    levels::Sfx(yildirimCarpmasi);
}

engine::Task<bool> Level129::GetHelp() { return Help(this); }

engine::Task<bool> Level129::Help(engine::Ref<Level129> self) {
    engine::DOMove(self->black->transform(), self->cloud->transform()->position(), 1);
    co_await engine::Delay(300);
    if (!self) co_return true;
    engine::DOMove(self->black1->transform(), self->cloud2->position(), 1);
    // The second patch left 0.3 s after the first and also travels for 1 s, so it arrives at 1.3
    // s, just when this wait ends and the cloud starts to move.
    co_await engine::Delay(1000);
    if (!self) co_return true;
    engine::DOMoveX(self->cloud->transform(), self->cloud2->position().x + 100, 0.6f);
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
