// Bodies at rest fall asleep: the write-back of poses must not make the next sync see a move.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"
#include "support/SettlingBoxes.h"

using namespace engine;

namespace {

class PhysicsSleepTest : public test::EngineTest {};

TEST_F(PhysicsSleepTest, APileOfBoxesFallsAsleepWithinAThousandSteps) {
    using test::SettlingBoxes;
    ASSERT_TRUE(LoadText("SettlingBoxes", SettlingBoxes::SceneText()));
    auto* physics = engine().System<PhysicsSystem>();
    for (int step = 0; step < 1000; ++step) physics->FixedStep();
    int awake = 0;
    std::string first;
    for (int i = 0; i < SettlingBoxes::kColumns * SettlingBoxes::kRows; ++i) {
        std::string name = "box" + std::to_string(i);
        if (!Get<Rigidbody2D>(name)->IsAwake()) continue;
        if (!awake++) first = name;
    }
    EXPECT_EQ(awake, 0) << "still awake, first " << first;
    // Resting where they fell: on the floor, in stacks, not scattered.
    for (const char* box : {"box0", "box39"})
        EXPECT_NEAR(Find(box)->transform()->position().y, SettlingBoxes::kFloorY + 50 + 20, 2) << box;

    // A move the game makes is still pushed into its sleeping body, and wakes it.
    GameObject* top = Find("box199");
    top->transform()->setPosition({top->transform()->position().x, 500, 0});
    physics->FixedStep();
    EXPECT_TRUE(Get<Rigidbody2D>("box199")->IsAwake());
    EXPECT_LT(top->transform()->position().y, 500);
    EXPECT_GT(top->transform()->position().y, 490);
    ExpectCleanLog();
}

}  // namespace
