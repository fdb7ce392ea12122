/*
 * Plays the level through drags on the slimes in the pile. Fighters are pulled off a baby, the
 * baby is dropped on the mother of its own colour, and the level is over once both are home.
 * Fighters walk back until then, so a baby has to be taken soon after it is uncovered.
 */
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level215/Level215.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level215Test : public test::OneLevelTest<Level215> {
protected:
    Level215Test() : OneLevelTest("Level215") {}
    engine::GameObject* Pile(const std::string& name) { return Obj("Pile/" + name); }
    void Uncover(std::initializer_list<const char*> fighters) {
        for (const char* f : fighters) test::DragBy(Pile(f), {0, -420});
    }
    void Rescue(const char* baby, const char* mother) {
        DropOn(Pile(baby), Obj(mother));
        Seconds(1.2);
    }
    bool Happy(const char* face) {
        // Compares sprite names, so a face counts as happy once it shows the same picture as the
        // level's happy mother face.
        return Obj(face)->GetComponent<engine::Image>()->sprite.name == level_->mamaGelukkigGezicht->sprite.name;
    }
};

TEST_F(Level215Test, Level215IsWonByBringingBothBabiesHome) {
    auto* level = Start();
    Uncover({"BlauwSlijm (10)", "RoodSlijm (7)", "RoodSlijm (3)"});
    // A baby on the other colour's mother does nothing.
    DropOn(Pile("blauwBabySlijm"), Obj("roodMamaSlijm"));
    EXPECT_FALSE(level->blueHome());
    EXPECT_FALSE(level->redHome());
    EXPECT_FALSE(Happy("roodMamaSlijm/face"));
    Seconds(3);  // the fighters walk back and cover the pile's left again
    Uncover({"BlauwSlijm (10)", "RoodSlijm (7)", "RoodSlijm (3)"});
    Rescue("blauwBabySlijm", "blauwMamaSlijm");
    EXPECT_TRUE(level->blueHome());
    EXPECT_TRUE(Happy("blauwMamaSlijm/face"));
    EXPECT_FALSE(Pile("blauwBabySlijm")->GetComponent<DraggableItem>()->enabled());
    EXPECT_FALSE(level->IsOver());

    // The red baby lies under a different set of fighters from the blue one.
    Uncover({"BlauwSlijm (7)", "BlauwSlijm (3)", "RoodSlijm (2)"});
    Rescue("roodBabySlijm", "roodMamaSlijm");
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A fighter dropped aside walks back to its place; after the win one still away stays there.
TEST_F(Level215Test, Level215sFightersComeBackUntilTheWin) {
    auto* level = Start();
    const int i = level->FindSlijm("RoodSlijm (1)");
    // The index is used on the next lines, so a -1 has to end the test here.
    ASSERT_GE(i, 0);
    EXPECT_EQ(level->FindSlijm("nobody"), -1);
    const auto fighter = level->fighters()[i];
    test::DragBy(Pile("RoodSlijm (1)"), {0, 400});
    EXPECT_TRUE(fighter->stopped);
    Seconds(3);
    const engine::Vector3 at = Pile("RoodSlijm (1)")->transform()->localPosition();
    EXPECT_NEAR(at.x, fighter->firstPos.x, 30);
    EXPECT_NEAR(at.y, fighter->firstPos.y, 30);

    Uncover({"BlauwSlijm (10)", "RoodSlijm (7)", "RoodSlijm (3)"});
    Rescue("blauwBabySlijm", "blauwMamaSlijm");
    Uncover({"BlauwSlijm (7)", "BlauwSlijm (3)", "RoodSlijm (2)"});
    // Dropped without Rescue, whose 1.2 seconds would pass before the fighter's position is noted.
    DropOn(Pile("roodBabySlijm"), Obj("roodMamaSlijm"));
    ASSERT_TRUE(level->IsOver());
    engine::Transform* pushed = Pile("RoodSlijm (2)")->transform();
    const engine::Vector3 away = pushed->localPosition();
    Seconds(0.9);
    // Uncover shifts a fighter by {0, -420}, in y alone, so a walk home would show up in y.
    EXPECT_NEAR(pushed->localPosition().y, away.y, 0.5f);
    EXPECT_EQ(pushed->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite.name,
              level->happySlimeFace->sprite.name);
}

}  // namespace
