/*
 * Six buttons feed one steering routine, which turns the flyer's picture, sets a constant step
 * and, for the two launch buttons, swaps the standing father for the flying one. From then on the
 * physics step adds that step to the flyer's position until a trigger contact with the tree or the
 * target sets done_. That flag stops the movement and shuts out later contacts. The help sets the
 * same facing and speed on a timer and leaves the ending to the contact.
 */
#include "game/levels/Level82/Level82.h"

#include "engine/core/Transform.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level82::Describe(engine::TypeBuilder<Level82>& t) {
    t.Base<LevelBase>()
        .Field("oldmanLaugh", &Level82::oldmanLaugh)
        .Field("move", &Level82::move)
        .Field("left", &Level82::left)
        .Field("right", &Level82::right)
        .Field("father", &Level82::father)
        .Field("fatherFly", &Level82::fatherFly)
        .Field("leftFlyLeft", &Level82::leftFlyLeft)
        .Field("leftFlyRight", &Level82::leftFlyRight)
        .Field("rightFlyLeft", &Level82::rightFlyLeft)
        .Field("rightFlyRight", &Level82::rightFlyRight)
        .Field("fatherFlys", &Level82::fatherFlys);
}
ENGINE_REGISTER_COMPONENT(Level82);

void Level82::Start() {
    levels::Sfx(oldmanLaugh);
    engine::Ref<Level82> self(this);
    // Each row holds the button, toRight and launch: {left, false, true} launches him with a drift
    // of -4.5, while {leftFlyRight, true, false} only turns a running flight to +4.5.
    const std::tuple<engine::Ref<ButtonExtended>, bool, bool> buttons[] = {
        {left, false, true},         {right, true, true},          {leftFlyLeft, false, false},
        {rightFlyLeft, false, false}, {leftFlyRight, true, false}, {rightFlyRight, true, false}};
    for (const auto& [button, toRight, launch] : buttons)
        button->onPress.AddListener([self, toRight, launch] {
            if (self) self->Steer(toRight, launch);
        });
    fatherFly->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The first contact decides: once the tree has set done_, reaching the target can no
        // longer win.
        if (!self || !other || self->done_) return;
        if (levels::Named(other, "tree")) {
            self->done_ = true;
            self->Lose(1, nullptr);
        } else if (levels::Named(other, "target")) {
            self->done_ = true;
            self->Win(1, nullptr);
        }
    });
}

void Level82::Face(bool toRight) {
    // Without both pictures the facing stays as it is, but the steering still works.
    if (fatherFlys.size() < 2) return;
    if (toRight) ExtensionMethods::ReplaceWith(fatherFlys[0], fatherFlys[1]);
    else ExtensionMethods::ReplaceWith(fatherFlys[1], fatherFlys[0]);
}

void Level82::Launch() { ExtensionMethods::ReplaceWith(father, levels::ObjectOf(fatherFly)); }

void Level82::Steer(bool toRight, bool launch) {
    Face(toRight);
    if (launch) Launch();
    // The step is replaced, not added to: pressing right after left goes from {-4.5, 3, 0} to
    // {4.5, 3, 0}. It is not scaled by time, so a different physics rate would change the flight
    // speed.
    speed = {toRight ? Drift : -Drift, Climb, 0};
    levels::Sfx(move);
}

void Level82::FixedUpdate() {
    // The flyer is hidden until the launch, so this test also holds him still before it.
    if (done_ || !levels::Shown(fatherFly)) return;
    engine::Transform* t = fatherFly->transform();
    t->setPosition(t->position() + speed);
}

engine::Task<bool> Level82::GetHelp() { return Help(this); }

engine::Task<bool> Level82::Help(engine::Ref<Level82> self) {
    levels::Sfx(self->move);
    self->Face(false);
    self->Launch();
    self->speed = {-HelpDrift, Climb, 0};
    co_await engine::Delay(1000);
    // After one second to the left come two seconds each of right, left and right. Sideways that
    // adds up to one second's drift to the right of the start, while the climb never pauses.
    for (bool toRight : {true, false, true}) {
        self->Face(toRight);
        self->speed = {toRight ? HelpDrift : -HelpDrift, Climb, 0};
        levels::Sfx(self->move);
        co_await engine::Delay(2000);
    }
    co_return true;
}

}  // namespace game
