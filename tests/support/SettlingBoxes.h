#pragma once
// A pile that comes to rest: 200 dynamic boxes in forty columns of five, each row a little
// off the one below, falling onto a floor between two walls through 50 trigger circles. Used by the physics
// test (every box asleep in time) and the benchmark (the engine against bare Box2D).
#include <string>

namespace test {

struct SettlingBoxes {
    static constexpr int kColumns = 40, kRows = 5, kTriggers = 50;
    static constexpr float kBox = 40, kTriggerRadius = 30;
    static constexpr float kFloorY = -900, kFloorWidth = 2600, kFloorHeight = 100;
    static constexpr float kWallX = 1250, kWallY = -400, kWallWidth = 100, kWallHeight = 1100;

    static float BoxX(int i) { return -1072.5f + 55.0f * static_cast<float>(i % kColumns) + (i / kColumns % 2 ? 4.0f : 0.0f); }
    static float BoxY(int i) { return -750.0f + 60.0f * static_cast<float>(i / kColumns); }
    // Degrees: the boxes land on their corners and turn as they settle.
    static float BoxAngle(int i) { return static_cast<float>(i * 7 % 45); }
    static float TriggerX(int i) { return -900.0f + 200.0f * static_cast<float>(i % 10) + 50.0f * static_cast<float>(i / 10 % 2); }
    static float TriggerY(int i) { return -780.0f + 120.0f * static_cast<float>(i / 10); }

    // The scene as a scene file, named "SettlingBoxes"; boxes are "box0".."box199".
    static std::string SceneText() {
        auto num = [](float v) { return std::to_string(v); };
        std::string s = R"({ "scene": "SettlingBoxes", "objects": [ { "name": "floor", "position": [0, )" + num(kFloorY) +
                        R"(], "components": [ { "type": "BoxCollider2D", "size": [)" + num(kFloorWidth) + ", " +
                        num(kFloorHeight) + "] } ] }";
        for (float x : {-kWallX, kWallX})
            s += R"(, { "name": "wall", "position": [)" + num(x) + ", " + num(kWallY) +
                 R"(], "components": [ { "type": "BoxCollider2D", "size": [)" + num(kWallWidth) + ", " + num(kWallHeight) +
                 "] } ] }";
        for (int i = 0; i < kColumns * kRows; ++i)
            s += R"(, { "name": "box)" + std::to_string(i) + R"(", "position": [)" + num(BoxX(i)) + ", " + num(BoxY(i)) +
                 R"(], "rotation": )" + num(BoxAngle(i)) + R"(, "components": [ { "type": "BoxCollider2D", "size": [)" + num(kBox) + ", " + num(kBox) +
                 R"(] }, { "type": "Rigidbody2D" } ] })";
        for (int i = 0; i < kTriggers; ++i)
            s += R"(, { "name": "trigger)" + std::to_string(i) + R"(", "position": [)" + num(TriggerX(i)) + ", " +
                 num(TriggerY(i)) + R"(], "components": [ { "type": "CircleCollider2D", "isTrigger": true, "radius": )" +
                 num(kTriggerRadius) + " } ] }";
        return s + "] }";
    }
};

}  // namespace test
