#pragma once
// The device motion simulated on desktop-class devices: what the game core's motion wrapper
// reads in place of the accelerometer and the orientation sensor. The controls menu holds the
// phone at a roll (whole turns or any angle) or shakes it; the accelerometer follows the roll
// smoothly and jumps for exactly one frame on a shake, as the shake detector expects.
//
// Rolls are degrees, positive when the phone is turned clockwise (towards LandscapeRight),
// within [-180, 180]. All timing is real time, so it keeps moving while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector3.h"

namespace game {

class PcMotionSimulator {
public:
    static constexpr float TurnSpeed = 4;       // g per second of real time the gravity follows the roll at
    static constexpr float ShakeStrength = 4;   // the one-frame jolt along x
    static constexpr float ShakeSeconds = 0.6f;
    static constexpr float SidewaysFrom = 60;
    static constexpr float UpsideDownFrom = 135;

    static engine::DeviceOrientation Orientation();
    static engine::Vector3 Acceleration();
    static float Tilt();
    static bool IsTurned();
    static bool IsShaking();
    // Raised when the orientation changes, when the roll changes between zero and not zero,
    // and on every shake.
    static engine::Event<>& Changed();

    // A whole orientation: upside down 180, left -90, right 90, anything else upright.
    static void Turn(engine::DeviceOrientation orientation);
    // A free roll, clamped to [-180, 180], with the orientation it reads as.
    static void TiltTo(float degrees);
    static void Shake();

    // One frame of `dt` real seconds (the runner calls it).
    static void Tick(float dt);

    // Upright and still, no runner.
    static void ResetForTests();

    // Keeps the simulator ticking on every frame of every scene.
    class Runner : public engine::Behaviour {
    public:
        void Update() override;
        void OnDestroy() override;
    };

private:
    static void Hold(float roll, engine::DeviceOrientation orientation);
    static void EnsureRunner();
};

}  // namespace game
