#include "game/pc/PcMouseInput.h"

#include <algorithm>

namespace game {
namespace {

struct State {
    std::vector<engine::Ref<engine::GameObject>> held;
    std::vector<engine::Vector2> spots;
    engine::Ref<engine::GameObject> pinched;
    const engine::GameObject* pinchedAt = nullptr;  // identity only, never touched
    float pinch = 1;
    bool pinching = false;
    PcMouseInput::Mode mode = PcMouseInput::Mode::None;
    int pinchCount = 0;
};

State& S() {
    static State s;
    return s;
}

engine::Event<>& ChangedEvent() {
    static engine::Event<> changed;
    return changed;
}

}  // namespace

PcMouseInput::Mode PcMouseInput::Current() { return S().mode; }
const std::vector<engine::Ref<engine::GameObject>>& PcMouseInput::Held() { return S().held; }
const std::vector<engine::Vector2>& PcMouseInput::Spots() { return S().spots; }
engine::Event<>& PcMouseInput::Changed() { return ChangedEvent(); }

void PcMouseInput::SetMode(Mode mode) {
    State& s = S();
    bool changed = mode != s.mode || !s.held.empty() || !s.spots.empty();
    s.mode = mode;
    s.held.clear();
    s.spots.clear();
    if (changed) ChangedEvent().Invoke();
}

void PcMouseInput::Touch(engine::GameObject* thing) {
    State& s = S();
    if (!thing || s.mode != Mode::Together || IsHeld(thing)) return;
    s.held.emplace_back(thing);
    ChangedEvent().Invoke();
}

void PcMouseInput::TouchSpot(engine::Vector2 spot) {
    State& s = S();
    if (s.mode != Mode::Together) return;
    s.spots.push_back(spot);
    ChangedEvent().Invoke();
}

bool PcMouseInput::IsHeld(const engine::GameObject* thing) {
    const State& s = S();
    if (!thing || s.mode != Mode::Together) return false;
    return std::any_of(s.held.begin(), s.held.end(), [&](const auto& h) { return h.tryGet() == thing; });
}

void PcMouseInput::ForgetDestroyed() {
    State& s = S();
    auto gone = std::erase_if(s.held, [](const auto& h) { return !h.alive(); });
    if (gone > 0) ChangedEvent().Invoke();
}

void PcMouseInput::BeginPinch(engine::GameObject* thing) {
    State& s = S();
    s.pinched = thing;
    s.pinchedAt = thing;
    s.pinch = 1;
    s.pinching = false;
    ++s.pinchCount;
}

void PcMouseInput::Pinch(float spread) {
    S().pinch = spread;
    S().pinching = true;
}

void PcMouseInput::EndPinch() {
    S().pinched = nullptr;
    S().pinchedAt = nullptr;
    S().pinching = false;
}

bool PcMouseInput::TryGetPinch(const engine::GameObject* thing, float& spread) {
    const State& s = S();
    spread = s.pinch;
    return s.pinching && thing && s.pinched.alive() && s.pinchedAt == thing;
}

int PcMouseInput::PinchCount() { return S().pinchCount; }

void PcMouseInput::ResetForTests() {
    S() = State{};
    ChangedEvent().RemoveAllListeners();
}

}  // namespace game
