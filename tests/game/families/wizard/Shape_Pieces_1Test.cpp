#include <string>

#include "game/core/toolkit/DraggableItem.h"
#include "game/families/wizard/Shape_Pieces_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// The scene has four shapes: first halves on the left, second halves on the right.
class Shape_Pieces_1Test : public test::WizardPlayTest {
protected:
    Shape_Pieces_1* Start() {
        auto* level = OpenPuzzle<Shape_Pieces_1>("Shape_Pieces_1");
        // The joined shapes are hidden, and hidden objects are not found by name.
        engine::Ref<engine::GameObject> joined[] = {level->item13, level->item23, level->item33, level->item43};
        for (int shape = 1; shape <= 4; ++shape) {
            halves[shape][1] = Find("Canvas/item" + std::to_string(shape) + "1");
            halves[shape][2] = Find("Canvas/item" + std::to_string(shape) + "2");
            halves[shape][3] = joined[shape - 1].tryGet();
        }
        return level;
    }
    engine::GameObject* Half(int shape, int part) { return halves[shape][part]; }
    engine::Vector3 Position(engine::GameObject* go) { return go->transform()->position(); }
    engine::GameObject* halves[5][4] = {};
};

TEST_F(Shape_Pieces_1Test, IsWonByPuttingEveryShapeTogether) {
    auto* level = Start();
    EXPECT_EQ(level->countMax, 4);
    test::DragTo(Half(1, 1), Half(2, 2));  // another shape's half: nothing
    EXPECT_EQ(level->count, 0);
    EXPECT_TRUE(Half(1, 1)->activeSelf() && Half(2, 2)->activeSelf());

    test::DragTo(Half(3, 1), Half(3, 2));
    EXPECT_EQ(level->count, 1);
    EXPECT_FALSE(Half(3, 1)->activeSelf() || Half(3, 2)->activeSelf());
    ASSERT_TRUE(Half(3, 3)->activeSelf());
    // The joined shape stands where the dragged half met the other, whichever half it was.
    EXPECT_EQ(Position(Half(3, 3)), Position(Half(3, 1)));
    EXPECT_NE(Position(Half(3, 3)), Position(Half(3, 2)));
    test::DragTo(Half(4, 2), Half(4, 1));
    EXPECT_TRUE(Half(4, 3)->activeSelf());
    EXPECT_EQ(Position(Half(4, 3)), Position(Half(4, 2)));
    EXPECT_NE(Position(Half(4, 3)), Position(Half(4, 1)));

    test::DragTo(Half(1, 1), Half(1, 2));
    test::DragTo(Half(2, 1), Half(2, 2));
    EXPECT_EQ(level->count, 4);
    // The last join was of shape 2, which switches every drag off.
    EXPECT_FALSE(Half(4, 1)->GetComponent<DraggableItem>()->enabled());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(Shape_Pieces_1Test, IsWonByTheSkip) {
    Start();
    test::DragTo(Half(1, 1), Half(1, 2));
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

// The fifth first half alone decides five shapes; without it the fourth decides four.
TEST_F(Shape_Pieces_1Test, CountsTheShapesByTheFirstHalvesSet) {
    struct Case {
        const char* halves;
        int countMax;
    };
    for (const Case& c : {Case{"", 3}, Case{R"(, "item41": "Canvas/h")", 4}, Case{R"(, "item51": "Canvas/h")", 5},
                          Case{R"(, "item41": "Canvas/h", "item51": "Canvas/h")", 5}}) {
        SCOPED_TRACE(c.halves);
        std::string scene = std::string(R"({ "scene": "Shapes", "objects": [
          { "name": "Canvas", "components": [ {"type": "Canvas"} ], "children": [
            { "name": "h", "rect": [0, 0, 100, 100], "components": [ {"type": "TriggerEmitter"} ] },
            { "name": "Level", "components": [ {"type": "Shape_Pieces_1",
              "item11": "Canvas/h", "item21": "Canvas/h", "item31": "Canvas/h")") + c.halves + R"(} ] } ] } ] })";
        ASSERT_TRUE(LoadText("Shapes", scene));
        EXPECT_EQ(Get<Shape_Pieces_1>("Canvas/Level")->countMax, c.countMax);
    }
}

}  // namespace
