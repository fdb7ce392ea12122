/*
 * Sets the minion's endless turning against Dorvin's steps. Watch flips the two minion pictures
 * every 2 s, while each press runs Step, which moves Dorvin one place and decides whether he was
 * seen. The two meet in done, which marks the level as decided: Seen sets it on a loss, Step sets
 * it before the escape, and Help sets it first so that Watch can no longer cause a loss. BoxAt
 * supplies boxDone, which the second step needs.
 */
#include "game/levels/Level134/Level134.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level134::Describe(engine::TypeBuilder<Level134>& t) {
    t.Base<LevelBase>()
        .Field("vuraScream", &Level134::vuraScream)
        .Field("move", &Level134::move)
        .Field("flipOn", &Level134::flipOn)
        .Field("flipOff", &Level134::flipOff)
        .Field("pickUp", &Level134::pickUp)
        .Field("disappearBlip", &Level134::disappearBlip)
        .Field("minions", &Level134::minions)
        .Field("dorvin", &Level134::dorvin)
        .Field("dorvinPoses", &Level134::dorvinPoses)
        .Field("box", &Level134::box)
        .Field("questionMark", &Level134::questionMark)
        .Field("box3Pos", &Level134::box3Pos);
}
ENGINE_REGISTER_COMPONENT(Level134);

void Level134::Start() {
    levels::Sfx(vuraScream);
    engine::Forget(ChangeMinion(), "Level134 minion");
    engine::Ref<Level134> self(this);
    dorvin->onPress.AddListener([self] {
        if (self) engine::Forget(Step(self), "Level134 step");
    });
    levels::DragOf(box)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickUp);
    });
    box->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->BoxAt(other);
    });
}

engine::Task<> Level134::ChangeMinion() { return Watch(this); }

engine::Task<> Level134::Watch(engine::Ref<Level134> self) {
    while (self && !self->done) {
        co_await engine::Delay(2000);
        if (!self) co_return;
        ExtensionMethods::ReplaceWith(self->minions.at(0), self->minions.at(1));
        levels::Sfx(self->flipOn);
        co_await engine::Delay(2000);
        if (!self) co_return;
        ExtensionMethods::ReplaceWith(self->minions.at(1), self->minions.at(0));
        levels::Sfx(self->flipOff);
        // Catches a step still under way as the minion turns back. Looking away begins at 2 s and
        // ends at 4 s: a tap at 2.5 s is finished by 3.5 s, but one at 3.5 s is still moving at 4
        // s and loses.
        if (!self->done && engine::Tweens::IsTweening(self->dorvin->transform())) self->Seen();
    }
}

engine::Task<> Level134::Step(engine::Ref<Level134> self) {
    if (self->dorvinPos >= kLastPlace) co_return;
    // Presses are off for the 1 s of the step, so two steps cannot overlap.
    self->dorvin->setEnabled(false);
    self->WalkTo(self->dorvinPos + 1);
    // Judged at the start of the step: the minion is watching, or this is the step to place 2 and
    // the box is not on its spot yet.
    if (levels::Shown(self->minions.at(0)) || (self->dorvinPos == 2 && !self->boxDone)) self->Seen();
    co_await engine::Delay(1000);
    if (!self) co_return;
    if (self->dorvinPos == 1) {
        levels::DragOf(self->box)->setEnabled(true);
    } else if (self->dorvinPos == 2 && !self->done) {
        // Set before Escape starts a new move, which Watch would otherwise take for a step caught
        // in the open.
        self->done = true;
        self->Escape();
    }
    self->dorvin->setEnabled(true);
}

void Level134::WalkTo(int place) {
    dorvinPos = place;
    engine::DOMove(dorvin->transform(), dorvinPoses.at(place)->position(), 1);
    levels::Sfx(move);
}

void Level134::Seen() {
    done = true;
    levels::Show(questionMark, true);
    Lose(nullptr);
}

void Level134::Escape() {
    engine::DOMove(dorvin->transform(), dorvinPoses.at(kLastPlace)->position(), 1);
    levels::Sfx(move);
    ExtensionMethods::Play(disappearBlip, 0.4f);
    Win(2, nullptr);
}

void Level134::BoxAt(engine::Collider2D* other) {
    if (!levels::Named(other, "box3Pos")) return;
    boxDone = true;
    box->setEnabled(false);
    // The drag ends before the box is put on its spot, so a held pointer does not carry it on.
    levels::StopDragHere(levels::DragOf(box).tryGet());
    box->transform()->setPosition(box3Pos->position());
    AudioManager::PlaySnap();
}

engine::Task<bool> Level134::GetHelp() { return Help(this); }

engine::Task<bool> Level134::Help(engine::Ref<Level134> self) {
    self->done = true;
    ExtensionMethods::ReplaceWith(self->minions.at(0), self->minions.at(1));
    if (self->dorvinPos == 0) {
        self->WalkTo(1);
        co_await engine::Delay(1500);
        if (!self) co_return true;
    }
    // Watch reads done only at the top of its loop, so a round already begun still plays its
    // turns. The looking-away picture is therefore set again before each move.
    ExtensionMethods::ReplaceWith(self->minions.at(0), self->minions.at(1));
    engine::DOMove(self->box->transform(), self->box3Pos->position(), 1);
    co_await engine::Delay(1500);
    if (!self) co_return true;
    ExtensionMethods::ReplaceWith(self->minions.at(0), self->minions.at(1));
    // From place 0 or 1 this goes to place 2; from place 2 the limit holds it at 3, the last entry
    // of dorvinPoses.
    self->WalkTo(std::min(self->dorvinPos + 1, kLastPlace));
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->Escape();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
