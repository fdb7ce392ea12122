/*
 * The state is count, the number of steps wound in: a swipe changes it by one, a table turns the
 * new value into a length, and Rope animates to it. Liora is hooked when the rope tween of the
 * last step out completes, and winding back to 5 after that wins. Help skips the counter and
 * chains its own two rope moves.
 */
#include "game/levels/Level122/Level122.h"

#include <array>

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The rope's length after each step out (shares of the full length) and in (units), by the
// count the step leads to.
constexpr std::array<float, 5> kOutShare{1.0f, 0.79913604f, 0.6241901f, 0.40604752f, 0.26349893f};
// StepIn raises count before the lookup, so from a count of 0 to 4 it reads entries 1 to 5 and
// entry 0 only fills the place.
constexpr std::array<float, 6> kInLength{0, 370, 289, 188, 122, 0};

}  // namespace

void Level122::Describe(engine::TypeBuilder<Level122>& t) {
    t.Base<LevelBase>()
        .Field("belirme", &Level122::belirme)
        .Field("appear", &Level122::appear)
        .Field("vana", &Level122::vana)
        .Field("capa1", &Level122::capa1)
        .Field("liora", &Level122::liora)
        .Field("refTop", &Level122::refTop)
        .Field("refBot", &Level122::refBot)
        .Field("count", &Level122::count);
}
ENGINE_REGISTER_COMPONENT(Level122);

void Level122::Start() {
    // The distance between the two markers is the full length that the shares in kOutShare
    // multiply.
    maxRopeDistance = (refTop->anchoredPosition() - refBot->anchoredPosition()).magnitude();
    engine::Ref<Level122> self(this);
    vana->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->StepOut();
    });
    vana->swipeOptions.at(1).onSwiped.AddListener([self] {
        if (self) self->StepIn();
    });
}

engine::Tween Level122::Rope(float length) {
    return engine::DOSizeDeltaY(capa1, length, kRopeSeconds).SetEase(engine::Ease::OutBack);
}

// As a child of the anchor she moves along with it when the rope shortens.
void Level122::HookLiora() { liora->SetParent(capa1->GetChild(0), true); }

void Level122::StepOut() {
    if (count <= 0) return;
    --count;
    // The first step out takes count from 5 to 4, so a full length of 1000 would give about 263;
    // at count 0 the share is 1.
    engine::Tween rope = Rope(maxRopeDistance * kOutShare.at(count));
    if (count == 0) {
        engine::Ref<Level122> self(this);
        // She takes hold when the rope has reached its full length, not at the swipe.
        rope.OnComplete([self] {
            if (!self) return;
            self->lioraDone_ = true;
            self->HookLiora();
        });
    }
    levels::Sfx(belirme);
}

void Level122::StepIn() {
    if (count >= 5) return;
    ++count;
    Rope(kInLength.at(count));
    // Without lioraDone_ a rope wound fully in is just back at its start, and play goes on.
    if (count == 5 && lioraDone_) Win(1, nullptr);
    levels::Sfx(appear);
}

engine::Task<bool> Level122::GetHelp() { return Help(this); }

engine::Task<bool> Level122::Help(engine::Ref<Level122> self) {
    levels::Sfx(self->belirme);
    self->Rope(463).OnComplete([self] {
        if (!self) return;
        self->HookLiora();
        self->Rope(0);
        levels::Sfx(self->appear);
        self->Win(1.75f, nullptr);
    });
    // Equals the 0.75 s descent plus the 1.75 passed to Win.
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game
