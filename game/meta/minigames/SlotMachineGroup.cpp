/*
 * Spins one reel by changing its animator's speed and keeps the symbol strip in step with it.
 * Gamble speeds the clip up, holds full speed for a pause, slows it down and hands over to Settle.
 * During the spin ShiftItemsInSockets moves the window along the strip, and at full speed
 * PlaceTarget refills the strip with the wanted symbol at the index the pay line should reach.
 * Settle then aligns the clip, records the symbol and reports to the machine. The window's
 * position is lastItemIdx alone, from which Redraw derives the four sockets.
 */
#include "game/meta/minigames/SlotMachineGroup.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/meta/minigames/SlotMachine.h"

namespace game {

void SlotMachineGroup::Describe(engine::TypeBuilder<SlotMachineGroup>& t) {
    t.Field("slotMachine", &SlotMachineGroup::slotMachine)
        .Field("_image0", &SlotMachineGroup::_image0)
        .Field("_image1", &SlotMachineGroup::_image1)
        .Field("_image2", &SlotMachineGroup::_image2)
        .Field("_image3", &SlotMachineGroup::_image3)
        .Field("SFX_SlotMachine_Turn", &SlotMachineGroup::SFX_SlotMachine_Turn)
        .Field("lastPlacementSound", &SlotMachineGroup::lastPlacementSound)
        .Method("ShiftItemsInSockets", &SlotMachineGroup::ShiftItemsInSockets);
}
ENGINE_REGISTER_COMPONENT(SlotMachineGroup);

void SlotMachineGroup::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    sockets_[0].socket = _image0;
    sockets_[1].socket = _image1;
    sockets_[2].socket = _image2;
    sockets_[3].socket = _image3;
    SetRandomItems(slotMachine ? slotMachine->initialItemCountInslots : 8);
}

// A pause of 1 picks the third entry, 23, and a strip of 8 symbols turns it into 23 % 8 = 7. The
// entries pair with intervals by position, so the two arrays must change together, and the step
// counts hold only while the spin's speeds and durations stay the same.
int SlotMachineGroup::TargetOffset(float pause, int stripLength) {
    // The strip steps this game's reel clip makes from the start of a spin to its stop, for
    // each pause, on the 60 Hz clock: the target goes that far past the pay line so that the
    // spin brings it onto the pay line.
    constexpr std::array<int, 5> steps{17, 21, 23, 27, 29};
    if (stripLength <= 0) return -1;
    for (size_t i = 0; i < intervals.size(); ++i)
        if (std::fabs(intervals[i] - pause) < 1e-3f) return steps[i] % stripLength;
    return -1;
}

void SlotMachineGroup::Gamble(int targetItemIdx) {
    Gamble(targetItemIdx, intervals[engine::Random::Range(0, static_cast<int>(intervals.size()))]);
}

void SlotMachineGroup::Gamble(int targetItemIdx, float pause) {
    // Read before the spin starts, because TargetOffset counts its steps from there and not from
    // the moment the target is placed.
    int lastSocket2ItemIdx = sockets_[2].itemIdxInList;
    int count = slotMachine ? slotMachine->initialItemCountInslots : 8;
    if (items.empty()) SetRandomItems(count);
    engine::Animator* a = animator.tryGet();
    if (!a) return;
    steps_ = 0;
    a->SetFloat("direction", 1);
    gambling = true;
    a->Play("gamble", 0, 0);
    // The clip begins at a standstill; the tweens below raise its speed and lower it again.
    a->setSpeed(0);
    float maxSpeed = slotMachine ? slotMachine->maximumSlotSpeed : 6;
    float accel = slotMachine ? slotMachine->accelerationDuration : 2;
    float finalSpeed = slotMachine ? slotMachine->finalTurnSpeed : 0.2f;
    engine::Ref<engine::Animator> reel(a);
    auto speed = [reel] { return reel ? reel->speed() : 0.0f; };
    auto setSpeed = [reel](float v) {
        if (reel) reel->setSpeed(v);
    };
    engine::Ref<SlotMachineGroup> self(this);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::To(speed, setSpeed, maxSpeed, accel))
        .AppendCallback([self, targetItemIdx, lastSocket2ItemIdx, pause] {
            if (self) self->PlaceTarget(targetItemIdx, lastSocket2ItemIdx, pause);
        })
        .AppendInterval(pause)
        .Append(engine::Tweens::To(speed, setSpeed, finalSpeed, 4))
        .AppendCallback([self] {
            if (self) self->StartCoroutine(self->Settle());
        })
        .SetTarget(a);
}

void SlotMachineGroup::PlaceTarget(int targetItemIdx, int lastSocket2ItemIdx, float pause) {
    // With -1 the old strip stays and the reel stops on whatever symbol comes up.
    if (targetItemIdx == -1) return;
    int n = slotMachine ? slotMachine->initialItemCountInslots : 8;
    // The refill keeps lastItemIdx while the length is unchanged, so steps already made still
    // count. With a starting pay line index of 5, 8 symbols and an offset of 7, the target goes to
    // 12 % 8 = 4.
    SetRandomItems(n);
    int size = static_cast<int>(items.size());
    int offset = TargetOffset(pause, size);
    if (offset < 0) return Redraw();
    int at = ((lastSocket2ItemIdx + offset) % size + size) % size;
    items[at] = static_cast<Items>(targetItemIdx);
    Redraw();
}

// The whole part of normalizedTime counts the clip's loops and the fraction is the place within
// one. At 7.7 the reel runs on to 8; at 7.3 it runs to 7.5, then turns back slowly until the
// fraction is 0.1 or less. Each wait also ends if the animator is gone, so that the round can
// still finish.
engine::Routine SlotMachineGroup::Settle() {
    engine::Ref<engine::Animator> reel = animator;
    auto normalized = [reel] { return reel ? static_cast<double>(reel->GetCurrentAnimatorStateInfo(0).normalizedTime) : 0.0; };
    double n = normalized();
    double w = std::floor(n);
    if (n - w > 0.5) {
        auto reached = [&] { return !reel || normalized() >= w + 1; };
        co_await engine::WaitUntil(reached);
    } else {
        auto half = [&] { return !reel || normalized() >= w + 0.5; };
        co_await engine::WaitUntil(half);
        if (reel) {
            reel->setSpeed(0.1f);
            reel->SetFloat("direction", -1);
        }
        auto back = [&] {
            if (!reel) return true;
            double v = normalized();
            return v - std::floor(v) <= 0.1;
        };
        co_await engine::WaitUntil(back);
    }
    currentItem = sockets_[2].currentItem;
    if (reel) reel->setSpeed(0);
    PlayAudioClip.Invoke(lastPlacementSound);
    // AreSlotsGambling reads this flag on this reel too, so it must be cleared before that call,
    // and currentItem must already be set for CheckResults.
    gambling = false;
    if (SlotMachine* machine = slotMachine.tryGet()) {
        machine->machinesGambling = machine->AreSlotsGambling();
        if (!machine->machinesGambling) machine->CheckResults();
    }
    if (reel) reel->Play("Idle", 0, 0);
}

void SlotMachineGroup::ShiftItemsInSockets() {
    engine::Animator* a = animator.tryGet();
    // Settle turns the clip back with direction at -1, and steps played then must not move the
    // strip.
    if (!a || a->GetFloat("direction") != 1 || items.empty()) return;
    if (!SFX_SlotMachine_Turn.empty())
        PlayAudioClip.Invoke(SFX_SlotMachine_Turn[engine::Random::Range(0, static_cast<int>(SFX_SlotMachine_Turn.size()))]);
    lastItemIdx = (lastItemIdx + 1) % static_cast<int>(items.size());
    ++steps_;
    Redraw();
}

void SlotMachineGroup::SetRandomItems(int itemCount) {
    items.clear();
    for (int i = 0; i < itemCount; ++i) items.push_back(static_cast<Items>(engine::Random::Range(0, 5)));
    // A shorter strip could otherwise leave the index past its end.
    if (!items.empty()) lastItemIdx %= static_cast<int>(items.size());
    Redraw();
}

void SlotMachineGroup::Redraw() {
    int n = static_cast<int>(items.size());
    if (n == 0) return;
    // Higher sockets show earlier strip entries: with lastItemIdx 6 and 8 symbols, sockets 0 to 3
    // show entries 1, 0, 7 and 6. One shift later socket 3 shows entry 7, so symbols travel toward
    // the higher sockets.
    for (int k = 0; k < 4; ++k) SetItem(k, ((lastItemIdx + 3 - k) % n + n) % n);
}

void SlotMachineGroup::SetItem(int itemSocketIdx, int _idx) {
    if (itemSocketIdx < 0 || itemSocketIdx > 3 || _idx < 0 || _idx >= static_cast<int>(items.size())) return;
    Socket& s = sockets_[itemSocketIdx];
    // The socket's data is stored before the image check, so the result doesn't depend on having a
    // picture to draw.
    s.itemIdxInList = _idx;
    s.currentItem = items[_idx];
    engine::Image* image = s.socket.tryGet();
    SlotMachine* machine = slotMachine.tryGet();
    if (!image || !machine) return;
    image->sprite = machine->SpriteOf(s.currentItem);
    image->SetNativeSize();
}

}  // namespace game
