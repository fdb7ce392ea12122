#pragma once
// A pile that comes to rest: 200 dynamic boxes in twenty columns of ten, each row a little
// off the one below, falling onto a floor through 50 trigger circles. Used by the physics
// test (every box asleep in time) and the benchmark (the engine against bare Box2D).
#include <string>

namespace test {

struct SettlingBoxes {
    static constexpr int kColumns = 20, kRows = 10, kTriggers = 50;
    static constexpr float kBox = 40, kTriggerRadius = 30;
    static constexpr float kFloorY = -900, kFloorWidth = 2400, kFloorHeight = 100;

    static float BoxX(int i) { return -950.0f + 100.0f * static_cast<float>(i % kColumns) + (i / kColumns % 2 ? 6.0f : 0.0f); }
    static float BoxY(int i) { return -700.0f + 60.0f * static_cast<float>(i / kColumns); }
    static float TriggerX(int i) { return -900.0f + 200.0f * static_cast<float>(i % 10) + 50.0f * static_cast<float>(i / 10 % 2); }
    static float TriggerY(int i) { return -780.0f + 120.0f * static_cast<float>(i / 10); }

    // The scene as a scene file, named "SettlingBoxes"; boxes are "box0".."box199".
    static std::string SceneText() {
        auto num = [](float v) { return std::to_string(v); };
        std::string s = R"({ "scene": "SettlingBoxes", "objects": [ { "name": "floor", "position": [0, )" + num(kFloorY) +
                        R"(], "components": [ { "type": "BoxCollider2D", "size": [)" + num(kFloorWidth) + ", " +
                        num(kFloorHeight) + "] } ] }";
        for (int i = 0; i < kColumns * kRows; ++i)
            s += R"(, { "name": "box)" + std::to_string(i) + R"(", "position": [)" + num(BoxX(i)) + ", " + num(BoxY(i)) +
                 R"(], "components": [ { "type": "BoxCollider2D", "size": [)" + num(kBox) + ", " + num(kBox) +
                 R"(] }, { "type": "Rigidbody2D" } ] })";
        for (int i = 0; i < kTriggers; ++i)
            s += R"(, { "name": "trigger)" + std::to_string(i) + R"(", "position": [)" + num(TriggerX(i)) + ", " +
                 num(TriggerY(i)) + R"(], "components": [ { "type": "CircleCollider2D", "isTrigger": true, "radius": )" +
                 num(kTriggerRadius) + " } ] }";
        return s + "] }";
    }
};

}  // namespace test
