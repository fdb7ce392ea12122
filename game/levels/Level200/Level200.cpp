/*
 * Leads a rabbit after whichever carrot was last picked up and ends the level once two traps
 * stand. Drag events choose the target, LateUpdate moves the rabbit towards it, and trap line
 * triggers show the traps and test for the win. The hop is a separate endless tween on the
 * rabbit's child, so it adds to the movement of the parent. The help drives the same triggers by
 * moving a carrot onto the lines.
 */
#include "game/levels/Level200/Level200.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {

void Level200::Describe(engine::TypeBuilder<Level200>& t) {
    t.Base<LevelBase>()
        .Field("bounce2", &Level200::bounce2)
        .Field("yes", &Level200::yes)
        .Field("move", &Level200::move)
        .Field("disappearBlip", &Level200::disappearBlip)
        .Field("speed", &Level200::speed)
        .Field("carrots", &Level200::carrots)
        .Field("rabbits", &Level200::rabbits)
        .Field("traplines", &Level200::traplines)
        .Field("traps", &Level200::traps)
        .Field("guys", &Level200::guys)
        .Field("guysTarget", &Level200::guysTarget)
        .Field("activeCarrot", &Level200::activeCarrot);
}
ENGINE_REGISTER_COMPONENT(Level200);

// Each listener captures its own index, which ties a carrot to its chase target and a line to the
// trap of the same number.
void Level200::Start() {
    engine::Ref<Level200> self(this);
    StartHopping();
    for (size_t i = 0; i < carrots.size(); ++i)
        carrots[i]->DragStartedEvent.AddListener([self, i] {
            if (self) self->Chase(static_cast<int>(i));
        });
    for (size_t i = 0; i < traplines.size(); ++i)
        traplines[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D*) {
            if (self) self->TrapLineCrossed(i);
        });
}

// The hop sound only while the chasing rabbit is out and the level goes on.
void Level200::StartHopping() {
    if (rabbits.size() < 2 || rabbits[1]->transform()->childCount() == 0) return;
    engine::Ref<Level200> self(this);
    engine::DOLocalJump(rabbits[1]->transform()->GetChild(0), {0, 0, 0}, 50, 1, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnStepComplete([self] {
            if (self && !self->over && levels::Shown(self->rabbits[1])) levels::Sfx(self->bounce2);
        });
}

// Calling this again for another carrot merely changes the target.
void Level200::Chase(int carrot) {
    if (rabbits.size() >= 2) ExtensionMethods::ReplaceWith(rabbits[0], rabbits[1]);
    activeCarrot = carrots[carrot]->transform();
}

void Level200::TrapLineCrossed(size_t line) {
    if (line < traps.size()) levels::Show(traps[line], true);
    levels::Sfx(disappearBlip);
    if (over || !TrapShown(0) || !TrapShown(1)) return;
    over = true;
    if (rabbits.size() >= 2) {
        ExtensionMethods::ReplaceWith(rabbits[1], rabbits[0]);
        // Puts the resting rabbit where the chasing one stopped, so that it does not jump back to
        // its old place.
        rabbits[0]->transform()->setPosition(rabbits[1]->transform()->position());
    }
    if (guys && guysTarget) engine::DOMove(guys, guysTarget->position(), 3).SetEase(engine::Ease::Linear).SetDelay(0.5f);
    levels::Sfx(yes);
    // Delayed by the length of the first clip so the two sounds follow one another.
    ExtensionMethods::Play(move, yes.length());
    Win(4, nullptr);
}

void Level200::LateUpdate() {
    if (over || rabbits.size() < 2 || !levels::Shown(rabbits[1]) || !activeCarrot) return;
    engine::Transform* rabbit = rabbits[1]->transform();
    const engine::Vector3 carrot = activeCarrot->position();
    // Mirrors the rabbit on x to face the carrot.
    rabbit->setLocalScale({carrot.x < rabbit->position().x ? -1.0f : 1.0f, 1, 0});
    const engine::Vector3 toCarrot = carrot - rabbit->position();
    const float distance = toCarrot.magnitude();
    // Dividing by distance keeps the step at speed units whatever the gap: at speed 8 and distance
    // 40 the factor is 0.2, a fifth of the way. The threshold avoids dividing by zero.
    if (distance > 0.00001f) rabbit->setPosition(rabbit->position() + toCarrot * (speed / distance));
}

engine::Task<bool> Level200::GetHelp() { return Help(this); }

// Starts the chase itself, since moving the carrot by tween is not a drag. It goes to the second
// line once the first trap stands or the wait runs out.
engine::Task<bool> Level200::Help(engine::Ref<Level200> self) {
    if (self->carrots.empty() || self->traplines.size() < 2) co_return true;
    self->Chase(0);
    engine::Transform* carrot = self->carrots[0]->transform();
    carrot->SetAsLastSibling();
    engine::DOMove(carrot, self->traplines[0]->transform()->position(), 0.5f);
    auto trap0 = [self] { return self->TrapShown(0); };
    auto firstTrap = levels::PollUntil(self, trap0, 500, kTrapWaitBoundMs);
    co_await firstTrap;
    if (!self) co_return true;
    engine::DOMove(self->carrots[0]->transform(), self->traplines[1]->transform()->position(), 0.5f);
    auto trap1 = [self] { return self->TrapShown(1); };
    auto secondTrap = levels::PollUntil(self, trap1, 500, kTrapWaitBoundMs);
    co_await secondTrap;
    if (!self) co_return true;
    // As long as the 4 s delay passed to Win.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
