#include "game/pc/PcMouseInput.h"

namespace game {
namespace {

struct State {
    engine::Ref<engine::GameObject> target;
    bool active = false;
    bool spreadReported = false;
    float spread = 1;
    int pinchCount = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool PcMouseInput::TryGetPinch(const engine::GameObject* thing, float& spread) {
    const State& s = S();
    spread = s.spread;
    return s.active && s.spreadReported && thing && s.target.tryGet() == thing;
}

int PcMouseInput::PinchCount() { return S().pinchCount; }

void PcMouseInput::BeginPinch(engine::GameObject* thing) {
    State& s = S();
    s.target = engine::Ref<engine::GameObject>(thing);
    s.active = thing != nullptr;
    s.spreadReported = false;
    s.spread = 1;
    ++s.pinchCount;
}

void PcMouseInput::ReportSpread(float spread) {
    State& s = S();
    if (!s.active) return;
    s.spread = spread;
    s.spreadReported = true;
}

void PcMouseInput::EndPinch() {
    S().active = false;
    S().spreadReported = false;
}

void PcMouseInput::ResetForTests() { S() = State{}; }

}  // namespace game
