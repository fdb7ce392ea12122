/*
 * Lets one object chase another until a trigger contact settles the level. Dragging the cape
 * starts WakeUp, which after a short wait calls Awaken; that enables liora, and from then on
 * Update moves vamp towards her. Contacts with vamp's trigger go to Contact, which loses, wins or
 * ignores them by name. Help calls Awaken directly and then relies on the same chase and contact.
 */
#include "game/levels/Level182/Level182.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr int kBlipMs = 300, kArrowMs = 600;
constexpr float kArrowAbove = 200;

}  // namespace

void Level182::Describe(engine::TypeBuilder<Level182>& t) {
    t.Base<LevelBase>()
        .Field("disappearBlip", &Level182::disappearBlip)
        .Field("dorvinVampir", &Level182::dorvinVampir)
        .Field("okArrow", &Level182::okArrow)
        .Field("crash", &Level182::crash)
        .Field("cape", &Level182::cape)
        .Field("liora", &Level182::liora)
        .Field("vamp", &Level182::vamp)
        .Field("vampFaces", &Level182::vampFaces)
        .Field("arrow", &Level182::arrow)
        .Field("vampDead", &Level182::vampDead);
}
ENGINE_REGISTER_COMPONENT(Level182);

void Level182::Start() {
    engine::Ref<Level182> self(this);
    cape->DragStartedEvent.AddListener([self] {
        if (self) engine::Forget(WakeUp(self), "Level182 wake-up");
    });
    vamp->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(Contact(self, other->gameObject()), "Level182 contact");
    });
}

void Level182::Update() {
    if (over || !liora || !liora->enabled() || !vamp) return;
    engine::Transform* v = vamp->transform();
    // Each step leaves 0.99 of the gap. At 60 frames a second the share is 0.01; at 30 it is 1 -
    // 0.99 * 0.99 = 0.0199. The share stays below 1, so he doesn't overshoot her, and in one
    // second he closes about 45% of a gap to a Liora who stands still.
    const float share = 1 - std::pow(1 - kChaseShare, engine::Time::deltaTime() * kStepsPerSecond);
    v->setPosition(v->position() + (liora->transform()->position() - v->position()) * share);
}

engine::Task<> Level182::WakeUp(engine::Ref<Level182> self) {
    // The cape can be picked up again during the wait below, before it is hidden; the flag makes
    // only the first drag count.
    if (self->capeDragged_) co_return;
    self->capeDragged_ = true;
    levels::Sfx(self->disappearBlip);
    co_await engine::Delay(kBlipMs);
    if (!self) co_return;
    levels::Show(levels::ObjectOf(self->cape), false);
    self->Awaken();
}

// Liora can be led, and he turns round awake.
void Level182::Awaken() {
    liora->setEnabled(true);
    if (vampFaces.size() >= 2) {
        ExtensionMethods::ReplaceWith(vampFaces[0], vampFaces[1]);
        if (engine::Transform* look = vampFaces[0]->transform()->parent()) look->setLocalScale({-1, 1, 1});
    }
    levels::Sfx(dorvinVampir);
}

// The first contact decides: Liora loses, the target brings the arrow down on him.
engine::Task<> Level182::Contact(engine::Ref<Level182> self, engine::Ref<engine::GameObject> other) {
    if (self->over) co_return;
    if (other->name() == "liora") {
        self->over = true;
        self->Lose(nullptr);
        co_return;
    }
    if (other->name() != "target") co_return;
    self->over = true;
    const engine::Vector3 at = self->vamp->transform()->position();
    // The tween and the wait below share kArrowMs, so the arrow is hidden as it arrives. Dividing
    // by 1000.0f gives 0.6 s, where a whole-number division would give 0. over is already set, so
    // Update leaves him in place meanwhile.
    engine::DOMove(self->arrow, at + engine::Vector3{0, kArrowAbove, 0}, kArrowMs / 1000.0f);
    levels::Sfx(self->okArrow);
    co_await engine::Delay(kArrowMs);
    if (!self) co_return;
    levels::Show(levels::ObjectOf(self->arrow), false);
    // The dead figure is placed before the swap, so it appears where he stood.
    if (self->vampDead) self->vampDead->transform()->setPosition(self->vamp->transform()->position());
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->vamp), self->vampDead);
    levels::Sfx(self->crash);
    self->Win(2, nullptr);
}

engine::Task<bool> Level182::GetHelp() { return Help(this); }

// Wakes him at once and leads Liora to the right: he crosses the target before he reaches her.
engine::Task<bool> Level182::Help(engine::Ref<Level182> self) {
    // Setting the flag keeps a later drag from waking him again. over is left false, because
    // Update and Contact both do nothing once it is set.
    self->capeDragged_ = true;
    levels::Show(levels::ObjectOf(self->cape), false);
    levels::Sfx(self->disappearBlip);
    self->Awaken();
    co_await engine::Delay(100);
    if (!self) co_return true;
    engine::DOMoveX(self->liora->transform(), kHelpLeadX, 1).SetRelative().SetEase(engine::Ease::Linear);
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
