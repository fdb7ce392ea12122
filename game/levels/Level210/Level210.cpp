/*
 * Runs a puzzle of two rows of slimes that are turned by swipes and trade one slime at a time,
 * until the upper row has one colour. The row vectors hold which slimes belong to which row, while
 * upReplaceIndex and downReplaceIndex say which entry stands at the swap spot. Turn changes an
 * index and Replace changes the vectors, which keeps the data in step with the screen. upMoving,
 * downMoving and replacing shut out moves that would clash. Help works through the same Turn and
 * Replace.
 */
#include "game/levels/Level210/Level210.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level210::Describe(engine::TypeBuilder<Level210>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level210::move)
        .Field("appear", &Level210::appear)
        .Field("slimesLaugh", &Level210::slimesLaugh)
        .Field("disappear", &Level210::disappear)
        .Field("up", &Level210::up)
        .Field("upSlimes", &Level210::upSlimes)
        .Field("down", &Level210::down)
        .Field("downSlimes", &Level210::downSlimes)
        .Field("explisions", &Level210::explisions)
        .Field("upMoving", &Level210::upMoving)
        .Field("replacing", &Level210::replacing)
        .Field("downMoving", &Level210::downMoving)
        .Field("upReplaceIndex", &Level210::upReplaceIndex)
        .Field("downReplaceIndex", &Level210::downReplaceIndex);
}
ENGINE_REGISTER_COMPONENT(Level210);

void Level210::Start() {
    Wire(*up, true);
    Wire(*down, false);
    engine::Forget(Explosions(this), "Level210 explosions");
}

// Option 1 swaps between the rows; options 0, 2 and 3 all turn this area's row the same way.
// Options past the fourth get no listener.
void Level210::Wire(SwipeableItem& area, bool upper) {
    engine::Ref<Level210> self(this);
    for (size_t i = 0; i < area.swipeOptions.size() && i < 4; ++i) {
        if (i == 1) {
            area.swipeOptions[i].onSwiped.AddListener([self] {
                if (self) engine::Forget(Replace(self), "Level210 swap");
            });
        } else {
            area.swipeOptions[i].onSwiped.AddListener([self, upper] {
                if (self) engine::Forget(Turn(self, upper), "Level210 turn");
            });
        }
    }
}

engine::Task<> Level210::Turn(engine::Ref<Level210> self, bool upper) {
    bool& moving = upper ? self->upMoving : self->downMoving;
    auto& row = upper ? self->upSlimes : self->downSlimes;
    // A turn started during another move would read positions between two spots and use them as
    // targets. The other row may still turn at the same time, as only replacing blocks both.
    if (moving || self->replacing || row.size() < 2) co_return;
    moving = true;
    levels::Sfx(self->move);
    const engine::Vector3 first = row[0]->position();
    for (size_t i = 0; i + 1 < row.size(); ++i)
        engine::DOMove(row[i], row[i + 1]->position(), 0.5f).SetEase(engine::Ease::Linear);
    engine::DOMove(row.back(), first, 0.5f).SetEase(engine::Ease::Linear);
    int& index = upper ? self->upReplaceIndex : self->downReplaceIndex;
    const int n = static_cast<int>(row.size());
    // The slimes move but the vector does not, so the swap spot now holds the entry before: 2
    // becomes 1, and in a row of 4, 0 becomes (0 + 3) % 4 = 3.
    index = (index + n - 1) % n;
    co_await engine::Delay(kSettleMs);
    (upper ? self->upMoving : self->downMoving) = false;
}

engine::Task<> Level210::Replace(engine::Ref<Level210> self) {
    if (self->upMoving || self->replacing || self->downMoving) co_return;
    self->replacing = true;
    levels::Sfx(self->appear);
    engine::Ref<engine::Transform>& a = self->upSlimes[self->upReplaceIndex];
    engine::Ref<engine::Transform>& b = self->downSlimes[self->downReplaceIndex];
    const engine::Vector3 at = a->position();
    engine::DOMove(a, b->position(), 0.5f).SetEase(engine::Ease::Linear);
    engine::DOMove(b, at, 0.5f).SetEase(engine::Ease::Linear);
    // Done after both tweens are started, because a and b name vector entries, not slimes. The two
    // indexes stay as they are and now point to the newcomers.
    std::swap(a, b);
    co_await engine::Delay(kSettleMs);
    // Tested only after a swap, since turning a row never changes which slimes are in it.
    if (self->UpperRowOfOneColour()) {
        auto celebrate = Celebrate(self);
        co_await celebrate;
    } else {
        self->replacing = false;
    }
}

// The colour is read from the object names, with capitals as written here, so renaming a slime can
// change whether the level is won.
bool Level210::UpperRowOfOneColour() const {
    for (const char* colour : {"Red", "Blue"}) {
        bool all = true;
        for (const auto& s : upSlimes) all = all && s->gameObject()->name().find(colour) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// `replacing` stays set: no swipe does anything any more.
engine::Task<> Level210::Celebrate(engine::Ref<Level210> self) {
    self->over = true;
    for (auto* row : {&self->upSlimes, &self->downSlimes})
        for (const auto& s : *row)
            if (s->childCount() >= 2)
                ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(s->GetChild(0)->gameObject()),
                                              engine::Ref<engine::GameObject>(s->GetChild(1)->gameObject()));
    levels::Sfx(self->slimesLaugh);
    co_await engine::Delay(1000);
    for (auto* row : {&self->upSlimes, &self->downSlimes})
        for (const auto& s : *row) {
            s->setLocalScale({-0.5f, 0.5f, 0});
            // Relative, so 1000 is added to each slime's own x and the rows keep their spacing as
            // they leave.
            engine::DOMoveX(s, 1000, 1.5f).SetRelative();
        }
    levels::Sfx(self->disappear);
    co_await engine::Delay(1000);
    self->Win(1, nullptr);
}

engine::Task<> Level210::Explosions(engine::Ref<Level210> self) {
    while (!self->over) {
        // This wait also runs when explisions is empty; without it the outer loop would then spin
        // without giving up control. With 3 entries one round takes 1.5 + 3 * 1.5 = 6 s.
        co_await ExtensionMethods::WaitAsync(self.get(), 1.5f);
        for (size_t i = 0; i < self->explisions.size() && !self->over; ++i) {
            levels::Show(self->explisions[i], true);
            co_await ExtensionMethods::WaitAsync(self.get(), 1.5f);
        }
    }
}

// Each turn lowers the index by one, wrapping round, so going from 3 to 1 takes two turns and a
// row already on target takes none. kRow caps the tries.
engine::Task<> Level210::TurnUntil(engine::Ref<Level210> self, bool upper, int target) {
    for (int turns = 0; turns < kRow; ++turns) {
        if (self->over || self->IsEnding()) co_return;
        if ((upper ? self->upReplaceIndex : self->downReplaceIndex) == target) co_return;
        auto turn = Turn(self, upper);
        co_await turn;
        co_await engine::Delay(kHelpPauseMs);
    }
}

engine::Task<bool> Level210::GetHelp() { return Help(this); }

// The fixed solution for the starting rows, steered by the two swap spots; it answers whether
// the level is ending, which it is unless the player's own moves left rows it cannot sort.
engine::Task<bool> Level210::Help(engine::Ref<Level210> self) {
    auto up1 = TurnUntil(self, true, 3);
    co_await up1;
    auto down1 = TurnUntil(self, false, 2);
    co_await down1;
    if (!self->over) {
        auto replace = Replace(self);
        co_await replace;
        co_await engine::Delay(kHelpPauseMs);
    }
    // The first swap leaves the indexes at 3 and 2, so from there the upper row needs two turns
    // and the lower one.
    auto up2 = TurnUntil(self, true, 1);
    co_await up2;
    auto down2 = TurnUntil(self, false, 1);
    co_await down2;
    if (!self->over) {
        auto replace = Replace(self);
        co_await replace;
        co_await engine::Delay(kHelpPauseMs);
    }
    // A winning Replace returns only after Celebrate has called Win, so this wait covers what
    // follows that call.
    co_await engine::Delay(3000);
    co_return self->IsEnding();
}

}  // namespace game
