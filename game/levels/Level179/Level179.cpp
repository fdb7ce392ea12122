/*
 * Turns a dragged garlic into a push on Dorvin, and his touch of the bed into a win. Start
 * measures the near distance from the screen; Update then calls Flee, which moves him while the
 * garlic is close. The bed's trigger leads to IntoBed, which sets over and so also stops Flee.
 * Help only moves objects and leaves the win to that same trigger.
 */
#include "game/levels/Level179/Level179.h"

#include <cmath>

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {

void Level179::Describe(engine::TypeBuilder<Level179>& t) {
    t.Base<LevelBase>()
        .Field("lioraNoNo", &Level179::lioraNoNo)
        .Field("pickup", &Level179::pickup)
        .Field("shake", &Level179::shake)
        .Field("dorvinVampire", &Level179::dorvinVampire)
        .Field("garlic", &Level179::garlic)
        .Field("dorvin", &Level179::dorvin)
        .Field("bed", &Level179::bed)
        .Field("bed2", &Level179::bed2)
        .Field("pos1", &Level179::pos1)
        .Field("dorvinConstraintRect", &Level179::dorvinConstraintRect);
}
ENGINE_REGISTER_COMPONENT(Level179);

void Level179::Start() {
    minDistance_ = kNearShareOfHeight * static_cast<float>(engine::Screen::height());
    levels::Sfx(lioraNoNo);
    dorvinSp_ = CanvasPlace::Of(dorvin.get());
    engine::Ref<Level179> self(this);
    garlic->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    bed->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->IntoBed(other);
    });
}

void Level179::Update() { Flee(); }

// A step that would leave the rectangle is not taken at all, so he can be cornered.
void Level179::Flee() {
    if (over || !dorvin || !garlic) return;
    if (!levels::Closer(*dorvin, *garlic->transform(), minDistance_)) return;
    const engine::Vector3 at = dorvin->position();
    // One step multiplies the gap by 1.02. At 60 frames a second the growth is 0.02; at 30 the
    // exponent is 2 and the growth 1.02 * 1.02 - 1 = 0.0404, the same as two short frames.
    const float growth = std::pow(1 + kStepShare, engine::Time::deltaTime() * kStepsPerSecond) - 1;
    const engine::Vector3 next = at + (at - garlic->transform()->position()) * growth;
    if (!InsideRect(next)) return;
    dorvin->setPosition(next);
    // The clip starts again only after its own length has passed, so a long push doesn't pile up
    // copies of it.
    if (engine::Time::time() - playTime_ > shake.length()) {
        levels::Sfx(shake);
        playTime_ = engine::Time::time();
    }
}

// The point is tested relative to the rectangle's position: with the rectangle at (500, 300),
// (520, 310) becomes (20, 10). With no rectangle set, he may go anywhere.
bool Level179::InsideRect(engine::Vector3 p) const {
    if (!dorvinConstraintRect) return true;
    const engine::Vector3 origin = dorvinConstraintRect->position();
    return dorvinConstraintRect->rect().Contains({p.x - origin.x, p.y - origin.y});
}

void Level179::IntoBed(engine::Collider2D* other) {
    if (over || !levels::Named(other, "dorvin")) return;
    over = true;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(dorvin), bed2);
    AudioManager::PlaySnap();
    ExtensionMethods::Play(dorvinVampire, 0.3f);
    Win(2, nullptr);
}

engine::Task<bool> Level179::GetHelp() { return Help(this); }

// He goes back to his start; the garlic comes round to his far side and walks at him, and he
// backs into the bed.
engine::Task<bool> Level179::Help(engine::Ref<Level179> self) {
    self->dorvin->setPosition(self->dorvinSp_);
    engine::DOMove(self->garlic->transform(), self->pos1->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    // With SetSpeedBased the 100 is a speed, not a duration. over must stay false here, since Flee
    // and IntoBed both do nothing once it is set.
    engine::DOMove(self->garlic->transform(), self->dorvin->position(), 100).SetSpeedBased();
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
