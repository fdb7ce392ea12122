#pragma once
// The engine's clocks as game code reads them. Game time is real time times the time scale.

namespace engine {

class Time {
public:
    static float deltaTime();           // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float fixedDeltaTime();      // 0.02
    static float time();                // scaled seconds since start
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();
    static float maximumDeltaTime();    // 1/3 s
    static bool inFixedTimeStep();
};

}  // namespace engine
