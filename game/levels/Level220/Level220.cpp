/*
 * Runs the level as a chain of taps and trigger contacts, with two flags deciding what each one
 * does. holeRocked_ turns a tap on a mole from a hop into a climb, and ceilingDigged_ marks the
 * end of that climb, when the long ivy is shown. Waiting steps are static coroutines that take a
 * reference to the level and test it after each wait, since the level may be gone by then. The
 * help plays through the same listeners as the player, so it depends on the triggers to move the
 * state on.
 */
#include "game/levels/Level220/Level220.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level220::Describe(engine::TypeBuilder<Level220>& t) {
    t.Base<LevelBase>()
        .Field("moleLeft", &Level220::moleLeft)
        .Field("moleRight", &Level220::moleRight)
        .Field("holeRight", &Level220::holeRight)
        .Field("holeLeft", &Level220::holeLeft)
        .Field("ivyTarget", &Level220::ivyTarget)
        .Field("rock", &Level220::rock)
        .Field("longIvy", &Level220::longIvy)
        .Field("rockInHoleR", &Level220::rockInHoleR)
        .Field("rockInHoleL", &Level220::rockInHoleL)
        .Field("ceilingHole", &Level220::ceilingHole)
        .Field("ceilingMole", &Level220::ceilingMole)
        .Field("shortIvy", &Level220::shortIvy)
        .Field("fallingRocks", &Level220::fallingRocks)
        .Field("climbPathR", &Level220::climbPathR)
        .Field("climbPathL", &Level220::climbPathL)
        .Field("disappearBlip", &Level220::disappearBlip)
        .Field("pickUp", &Level220::pickUp)
        .Field("release", &Level220::release)
        .Field("disappearFly", &Level220::disappearFly)
        .Field("shake", &Level220::shake)
        .Field("crash", &Level220::crash)
        .Field("rocksFalling", &Level220::rocksFalling)
        .Field("appear", &Level220::appear);
}
ENGINE_REGISTER_COMPONENT(Level220);

void Level220::Start() {
    engine::Ref<Level220> self(this);
    rock->DragStartedEvent.AddListener([self] {
        if (self) Sfx(self->pickUp);
    });
    moleLeft->onPress.AddListener([self] {
        if (self) engine::Forget(MolePressed(self, self->Left()), "Level220 mole");
    });
    moleRight->onPress.AddListener([self] {
        if (self) engine::Forget(MolePressed(self, self->Right()), "Level220 mole");
    });
    // Each hole is paired with the mole on its own side, which is the one that can block it.
    holeRight->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->HoleReached(other, self->moleRight, self->rockInHoleR);
    });
    holeLeft->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->HoleReached(other, self->moleLeft, self->rockInHoleL);
    });
    ivyTarget->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->IvyReached(other);
    });
    longIvy->DragStartedEvent.AddListener([self] {
        if (self) Sfx(self->appear);
    });
}

// A hole takes the rock only while its mole is away.
void Level220::HoleReached(engine::Collider2D* other, const engine::Ref<ButtonExtended>& moleThere,
                           const engine::Ref<engine::GameObject>& rockThere) {
    // Contacts by anything but the rock are ignored, and so is the rock while this hole's mole is
    // shown.
    if (!levels::IsItem(other, rock) || levels::Shown(moleThere)) return;
    Sfx(release);
    rock->gameObject()->SetActive(false);
    rockThere->SetActive(true);
    // From here on a tap on either mole leads to Dig instead of a hop.
    holeRocked_ = true;
}

void Level220::IvyReached(engine::Collider2D* other) {
    if (!levels::IsItem(other, longIvy)) return;
    // The help may still be moving the ivy with a tween; killing it leaves the ivy where it
    // touched the target.
    engine::Tweens::Kill(longIvy->transform());
    longIvy->Disable();
    over = true;
    Win(nullptr);
}

// The side is taken by value, so that its references and path live in the coroutine. Left() and
// Right() return temporaries that are gone once the listener has returned.
engine::Task<> Level220::MolePressed(engine::Ref<Level220> self, Side side) {
    if (self->holeRocked_) {
        auto dig = Dig(self, side);
        co_await dig;
        co_return;
    }
    // Between the two blips neither mole is shown; Help waits for that gap to pass before it picks
    // a hole.
    side.mole->gameObject()->SetActive(false);
    Sfx(self->disappearBlip);
    co_await engine::Delay(1000);
    if (!self) co_return;
    Sfx(self->disappearBlip);
    side.otherMole->gameObject()->SetActive(true);
}

engine::Task<> Level220::Dig(engine::Ref<Level220> self, Side side) {
    Sfx(self->disappearBlip);
    side.mole->gameObject()->SetActive(false);
    co_await engine::Delay(1000);
    if (!self) co_return;
    Sfx(self->disappearBlip);
    self->ceilingMole->SetActive(true);
    std::vector<engine::Vector3> points;
    // The path is read as world positions at the moment of the climb, in the order the scene lists
    // them.
    for (const auto& point : side.path) points.push_back(point->transform()->position());
    engine::Transform* mole = self->ceilingMole->transform();
    // The ceiling mole is put on the first point before the tween, so it does not set out from
    // wherever it was left. An empty path leaves its position alone.
    if (!points.empty()) mole->setPosition(points.front());
    Sfx(self->disappearFly);
    engine::Tween climb = engine::DOPath(mole, points, 2, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
                              .SetEase(engine::Ease::Linear)
                              .SetOrientToPath(true, 0);
    co_await climb;
    if (!self) co_return;
    Sfx(self->shake);
    co_await engine::DOShakePosition(mole, 1, 20, 10, 90, false, true).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    // No wait lies between this flag and the Show calls below, so a Help that sees the flag also
    // finds the long ivy shown.
    self->ceilingDigged_ = true;
    levels::Show(self->fallingRocks, true);
    // Only the left climb has the crash, with the falling rocks heard a little later; the right
    // one breaks through without either sound.
    if (side.breaksLoudly) {
        Sfx(self->crash);
        ExtensionMethods::WaitAndDo(self.get(), 1, [self] {
            if (self) Sfx(self->rocksFalling);
        });
    }
    levels::Show(self->ceilingHole, true);
    levels::Show(self->longIvy, true);
    levels::Show(self->shortIvy, false);
    levels::Show(self->ceilingMole, false);
}

// Can be called at any stage: the flags tell Help which steps are already done, so with the rock
// in place it goes on to the tap, and with the ceiling open it only moves the ivy.
engine::Task<bool> Level220::GetHelp() { return Help(this); }

// Once the ceiling is broken both moles stay away for good: the help goes straight to the ivy
// instead of waiting for a mole to come up.
engine::Task<bool> Level220::Help(engine::Ref<Level220> self) {
    while (!levels::Shown(self->moleLeft) && !levels::Shown(self->moleRight) && !self->ceilingDigged_) {
        co_await engine::Delay(250);
        if (!self) co_return false;
    }
    // Player input is switched off while the help acts. The steps below raise the events directly,
    // which runs the same listeners.
    self->rock->setEnabled(false);
    self->longIvy->setEnabled(false);
    self->moleLeft->setEnabled(false);
    self->moleRight->setEnabled(false);
    if (!self->ceilingDigged_) {
        if (!self->holeRocked_) {
            self->rock->DragStartedEvent.Invoke();
            // The rock goes to the hole opposite the mole: with the left mole shown it is moved to
            // holeRight, which HoleReached then finds free. That handler, not the help, sets
            // holeRocked_.
            const auto& hole = levels::Shown(self->moleLeft) ? self->holeRight : self->holeLeft;
            co_await engine::DOMove(self->rock->transform(), hole->transform()->position(), 1);
            if (!self) co_return false;
            co_await engine::Delay(1000);
            if (!self) co_return false;
        }
        if (levels::Shown(self->moleRight)) self->moleRight->onPress.Invoke();
        else if (levels::Shown(self->moleLeft)) self->moleLeft->onPress.Invoke();
        // The press starts Dig as a separate task that cannot be awaited from here, so its end is
        // seen by polling the flag.
        while (!self->ceilingDigged_) {
            co_await engine::Delay(500);
            if (!self) co_return false;
        }
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    self->longIvy->DragStartedEvent.Invoke();
    // The move is not awaited: the help answers at once, and the ivy's contact with the target
    // wins through IvyReached. Only y changes, so the ivy stays in its column.
    engine::DOMoveY(self->longIvy->transform(), self->ivyTarget->transform()->position().y, 3);
    co_return true;
}

}  // namespace game
