/*
 * Two independent gestures share one state. The Together lists accept entries only while that mode
 * is on and raise Changed whenever they change; the pinch raises no event and is polled through
 * TryGetPinch. A pinch runs through BeginPinch, then Pinch for each new factor, then EndPinch.
 */
#include "game/pc/PcMouseInput.h"

#include <algorithm>

namespace game {
namespace {

struct PcMouseInputState {
    std::vector<engine::Ref<engine::GameObject>> held;
    std::vector<engine::Vector2> spots;
    engine::Ref<engine::GameObject> pinched;
    // Compared by address only; the reference beside it tells whether the thing still lives, so a
    // new object at a reused address doesn't match.
    const engine::GameObject* pinchedAt = nullptr;  // identity only, never touched
    float pinch = 1;
    bool pinching = false;
    PcMouseInput::Mode mode = PcMouseInput::Mode::None;
    int pinchCount = 0;
};

PcMouseInputState& pcMouseInputState() {
    static PcMouseInputState s;
    return s;
}

engine::Event<>& MouseChangedEvent() {
    static engine::Event<> changed;
    return changed;
}

}  // namespace

PcMouseInput::Mode PcMouseInput::Current() { return pcMouseInputState().mode; }
const std::vector<engine::Ref<engine::GameObject>>& PcMouseInput::Held() { return pcMouseInputState().held; }
const std::vector<engine::Vector2>& PcMouseInput::Spots() { return pcMouseInputState().spots; }
engine::Event<>& PcMouseInput::Changed() { return MouseChangedEvent(); }

void PcMouseInput::SetMode(Mode mode) {
    PcMouseInputState& s = pcMouseInputState();
    // Worked out before the lists are emptied. Setting Together again raises the event if
    // something was held, and stays silent if both lists were empty.
    bool changed = mode != s.mode || !s.held.empty() || !s.spots.empty();
    s.mode = mode;
    s.held.clear();
    s.spots.clear();
    if (changed) MouseChangedEvent().Invoke();
}

void PcMouseInput::Touch(engine::GameObject* thing) {
    PcMouseInputState& s = pcMouseInputState();
    // A second click on a held thing changes nothing; it doesn't let go.
    if (!thing || s.mode != Mode::Together || IsHeld(thing)) return;
    s.held.emplace_back(thing);
    MouseChangedEvent().Invoke();
}

void PcMouseInput::TouchSpot(engine::Vector2 spot) {
    PcMouseInputState& s = pcMouseInputState();
    if (s.mode != Mode::Together) return;
    s.spots.push_back(spot);
    MouseChangedEvent().Invoke();
}

bool PcMouseInput::IsHeld(const engine::GameObject* thing) {
    const PcMouseInputState& s = pcMouseInputState();
    if (!thing || s.mode != Mode::Together) return false;
    return std::any_of(s.held.begin(), s.held.end(), [&](const auto& h) { return h.tryGet() == thing; });
}

void PcMouseInput::ForgetDestroyed() {
    PcMouseInputState& s = pcMouseInputState();
    auto gone = std::erase_if(s.held, [](const auto& h) { return !h.alive(); });
    // Raised once for the whole sweep, however many entries went.
    if (gone > 0) MouseChangedEvent().Invoke();
}

void PcMouseInput::BeginPinch(engine::GameObject* thing) {
    PcMouseInputState& s = pcMouseInputState();
    s.pinched = thing;
    s.pinchedAt = thing;
    s.pinch = 1;
    // Stays false until the first Pinch, so a press that hasn't moved yet isn't reported as a
    // pinch.
    s.pinching = false;
    // Lets a reader tell a new pinch on the same thing from the one before.
    ++s.pinchCount;
}

void PcMouseInput::Pinch(float spread) {
    pcMouseInputState().pinch = spread;
    pcMouseInputState().pinching = true;
}

void PcMouseInput::EndPinch() {
    // The last factor is left in place; only BeginPinch puts it back to 1.
    pcMouseInputState().pinched = nullptr;
    pcMouseInputState().pinchedAt = nullptr;
    pcMouseInputState().pinching = false;
}

bool PcMouseInput::TryGetPinch(const engine::GameObject* thing, float& spread) {
    const PcMouseInputState& s = pcMouseInputState();
    // Written even when the result is false, so callers must check the result before using it.
    spread = s.pinch;
    return s.pinching && thing && s.pinched.alive() && s.pinchedAt == thing;
}

int PcMouseInput::PinchCount() { return pcMouseInputState().pinchCount; }

void PcMouseInput::ResetForTests() {
    pcMouseInputState() = PcMouseInputState{};
    MouseChangedEvent().RemoveAllListeners();
}

}  // namespace game
