/*
 * One shared state holds the pose, and the getters only read it. Turn and TiltTo both end in Hold,
 * which stores roll and orientation at once, while Tick moves the gravity vector towards that roll
 * frame by frame and derives the acceleration from it. The first Hold or Shake made while an
 * engine exists creates a runner object that outlives scene changes, calls Tick on every update
 * and brings the listener that resets the pose on scene loads.
 */
#include "game/pc/PcMotionSimulator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {
namespace {

using engine::DeviceOrientation;
using engine::Vector3;

struct PcMotionSimulatorState {
    Vector3 gravity{0, -1, 0};
    float shakeLeft = 0;
    // Set by Shake and used up by the next Tick, so the jolt lasts one tick while shakeLeft runs
    // on for its full time.
    bool jolt = false;
    engine::Ref<PcMotionSimulator::Runner> runner;
    engine::Event<>::Id sceneLoadedId = 0;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    Vector3 acceleration{0, -1, 0};
    float tilt = 0;
};

PcMotionSimulatorState& pcMotionSimulatorState() {
    static PcMotionSimulatorState s;
    return s;
}

engine::Event<>& ChangedEvent() {
    static engine::Event<> changed;
    return changed;
}

// Every level starts with the phone upright and still.
void OnSceneLoaded(engine::Scene, engine::LoadSceneMode mode) {
    // An additive load keeps the level running, so the pose must survive it.
    if (mode != engine::LoadSceneMode::Single) return;
    PcMotionSimulatorState& s = pcMotionSimulatorState();
    s.jolt = false;
    s.gravity = {0, -1, 0};
    s.shakeLeft = 0;
    s.acceleration = {0, -1, 0};
    // Gravity and shake are reset by now in either case; listeners hear of it only when the
    // orientation or the roll really changes.
    if (s.orientation == DeviceOrientation::Portrait && s.tilt == 0) return;
    s.tilt = 0;
    s.orientation = DeviceOrientation::Portrait;
    ChangedEvent().Invoke();
}

}  // namespace

DeviceOrientation PcMotionSimulator::Orientation() { return pcMotionSimulatorState().orientation; }
Vector3 PcMotionSimulator::Acceleration() { return pcMotionSimulatorState().acceleration; }
float PcMotionSimulator::Tilt() { return pcMotionSimulatorState().tilt; }
bool PcMotionSimulator::IsTurned() { return !engine::Mathf::Approximately(pcMotionSimulatorState().tilt, 0); }
bool PcMotionSimulator::IsShaking() { return pcMotionSimulatorState().shakeLeft > 0; }
engine::Event<>& PcMotionSimulator::Changed() { return ChangedEvent(); }

void PcMotionSimulator::Turn(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::PortraitUpsideDown: Hold(180, orientation); break;
        case DeviceOrientation::LandscapeLeft: Hold(-90, orientation); break;
        case DeviceOrientation::LandscapeRight: Hold(90, orientation); break;
        // Any other orientation is stored as Portrait, not as the value passed in.
        default: Hold(0, DeviceOrientation::Portrait); break;
    }
}

void PcMotionSimulator::TiltTo(float degrees) {
    float roll = engine::Mathf::Clamp(degrees, -180.0f, 180.0f);
    DeviceOrientation o = DeviceOrientation::Portrait;
    // The largest threshold is tested first because 150 would also pass the sideways test. So 150
    // reads as upside down, -70 as LandscapeLeft, and 59 stays Portrait although the tilt itself
    // is kept.
    if (std::fabs(roll) >= UpsideDownFrom) o = DeviceOrientation::PortraitUpsideDown;
    else if (roll >= SidewaysFrom) o = DeviceOrientation::LandscapeRight;
    else if (roll <= -SidewaysFrom) o = DeviceOrientation::LandscapeLeft;
    Hold(roll, o);
}

void PcMotionSimulator::Hold(float roll, DeviceOrientation orientation) {
    EnsureRunner();
    PcMotionSimulatorState& s = pcMotionSimulatorState();
    bool wasZero = engine::Mathf::Approximately(s.tilt, 0), isZero = engine::Mathf::Approximately(roll, 0);
    // Dragging the roll from 10 to 20 raises nothing, but 0 to 10 does, since IsTurned flips. The
    // state is written before the event, so listeners read the new pose.
    bool counts = orientation != s.orientation || wasZero != isZero;
    s.tilt = roll;
    s.orientation = orientation;
    if (counts) ChangedEvent().Invoke();
}

void PcMotionSimulator::Shake() {
    EnsureRunner();
    pcMotionSimulatorState().shakeLeft = ShakeSeconds;
    pcMotionSimulatorState().jolt = true;
    ChangedEvent().Invoke();
}

void PcMotionSimulator::Tick(float dt) {
    PcMotionSimulatorState& s = pcMotionSimulatorState();
    float r = s.tilt * engine::Mathf::Deg2Rad;
    // Roll 0 gives (0, -1, 0) and roll 90 gives (1, 0, 0).
    Vector3 target{std::sin(r), -std::cos(r), 0};
    Vector3 d = target - s.gravity;
    float step = TurnSpeed * dt, len = d.magnitude();
    // Moves in a straight line and lands exactly on the target once it is within one step, so it
    // can't overshoot or divide by zero. With dt 0.02 a step is 0.08, so a quarter turn (length
    // 1.41) takes about 0.35 seconds.
    s.gravity = len <= step || len == 0 ? target : s.gravity + d * (step / len);
    if (s.shakeLeft > 0) s.shakeLeft -= dt;
    s.acceleration = s.jolt ? s.gravity + Vector3{ShakeStrength, 0, 0} : s.gravity;
    s.jolt = false;
}

void PcMotionSimulator::EnsureRunner() {
    PcMotionSimulatorState& s = pcMotionSimulatorState();
    // Without an engine the callers still store their values, and a later call tries again.
    if (s.runner || !engine::Engine::Current()) return;
    engine::GameObject* go = engine::GameObject::Create("PcMotionSimulator");
    engine::DontDestroyOnLoad(go);
    s.runner = go->AddComponent<Runner>();
    s.sceneLoadedId = engine::SceneManager::sceneLoaded().AddListener(OnSceneLoaded);
}

void PcMotionSimulator::Runner::Update() { Tick(engine::Time::unscaledDeltaTime()); }

void PcMotionSimulator::Runner::OnDestroy() {
    PcMotionSimulatorState& s = pcMotionSimulatorState();
    // Only the recorded runner may remove the listener: after a reset the stored id is no longer
    // this runner's.
    if (s.runner.tryGet() != this) return;
    engine::SceneManager::sceneLoaded().RemoveListener(s.sceneLoadedId);
    s.runner = nullptr;
}

void PcMotionSimulator::ResetForTests() {
    // The runner and its listener belong to the test's engine, which goes with them.
    pcMotionSimulatorState() = PcMotionSimulatorState{};
    // The event lives outside the state struct, so it needs its own clearing.
    ChangedEvent().RemoveAllListeners();
}

}  // namespace game
