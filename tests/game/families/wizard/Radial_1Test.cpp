#include <cmath>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"
#include "game/families/wizard/Radial_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// The rings start at 130 (outer), 3 (middle) and 250 (inner) degrees. Each is taken by its
// own band: the outer 380, the middle 210 and the inner 80 units from the centre.
class Radial_1Test : public test::WizardPlayTest {
protected:
    Radial_1* Start() {
        auto* level = OpenPuzzle<Radial_1>("Radial_1");
        rings[1] = Obj("ring1");
        rings[2] = Obj("ring2");
        rings[3] = Obj("ring3");
        return level;
    }
    // Presses ring k on its band, turns it by `degrees` about the centre and lets go.
    void Turn(int k, float degrees) {
        static const float radius[] = {0, 380, 210, 80};
        engine::Vector2 centre = test::ScreenPointOf(rings[k]);
        int points = std::max(2, static_cast<int>(std::abs(degrees) / 5));
        std::vector<engine::Vector2> path;
        for (int i = 0; i <= points; ++i) {
            float a = degrees * static_cast<float>(i) / static_cast<float>(points) * engine::Mathf::Deg2Rad;
            path.push_back(centre + engine::Vector2{std::cos(a), std::sin(a)} * radius[k]);
        }
        engine::InputDriver().DragPath(path, points);
    }
    float Z(int k) { return rings[k]->transform()->localEulerAngles().z; }
    engine::GameObject* rings[4] = {};
};

TEST_F(Radial_1Test, IsWonByLettingGoWithTheMarksLinedUpTheShortWayRound) {
    auto* level = Start();
    Turn(3, 115);  // inner to 5: beside the middle one, the outer still far off
    EXPECT_NEAR(Z(3), 5, 0.5f);
    EXPECT_FALSE(level->IsOver());
    Turn(1, 220);  // outer to 350: 13 degrees from the middle
    EXPECT_NEAR(Z(1), 350, 0.5f);
    EXPECT_FALSE(level->IsOver());
    Turn(1, 5);  // 355: 8 degrees short of 3
    ASSERT_TRUE(level->IsOver());
    // The snap turns the outer ring forward across 0, never back round the long way.
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        float z = Z(1);
        EXPECT_TRUE(z >= 354 || z <= 12) << z;
    }
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Z(1), 3), 0, 0.01f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Z(3), 3), 0, 0.01f);
    EXPECT_NEAR(Z(2), 3, 0.01f);

    Turn(2, 90);  // locked
    EXPECT_NEAR(Z(2), 3, 0.01f);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Strictly within the threshold, measured between each pair of neighbours on the screen.
TEST_F(Radial_1Test, AlignedMeansEachNeighbouringPairWithinTenDegrees) {
    struct Case {
        float r1, r2, r3;
        bool aligned;
    };
    auto* level = Start();
    for (const Case& c : {Case{355, 3, 3, true}, Case{350, 3, 3, false}, Case{3, 3, 12.5f, true},
                          Case{3, 3, 13.5f, false}, Case{0, 9, 18, true}, Case{183, 190, 175, false}}) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2 << " " << c.r3);
        rings[1]->transform()->setLocalEulerAngles({0, 0, c.r1});
        rings[2]->transform()->setLocalEulerAngles({0, 0, c.r2});
        rings[3]->transform()->setLocalEulerAngles({0, 0, c.r3});
        EXPECT_EQ(level->IsAligned(), c.aligned);
    }
}

TEST_F(Radial_1Test, IsWonByTheSkip) {
    Start();
    Turn(3, 60);
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
