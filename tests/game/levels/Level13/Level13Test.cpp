#include "game/levels/Level13/Level13.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level13Test : public test::LevelPlayTest {
protected:
    Level13* Start() {
        level_ = Open<Level13>("Level13");
        return level_;
    }
    // Items move into the bar's slots, so they are reached through the level's fields.
    engine::GameObject* Item(const std::string& colour) {
        if (colour == "red") return level_->redDraggable->gameObject();
        if (colour == "green") return level_->greenDraggable->gameObject();
        return level_->blueDraggable->gameObject();
    }
    static bool InBar(const engine::GameObject* item) {
        return item->activeInHierarchy() && item->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    void Right() {
        test::Tap(Obj("arrowRight"));
        Seconds(1.1);
    }
    void Left() {
        test::Tap(Obj("arrowLeft"));
        Seconds(1.1);
    }
    // Drags the piece from the bar onto a slot, and lets a piece that did not go in slide back.
    void Place(const std::string& colour, int slot) {
        test::DragTo(Item(colour), Obj("bg/place" + std::to_string(slot)));
        Seconds(1.1);
    }
    engine::Vector3 Position(const std::string& path) { return Obj(path)->transform()->position(); }
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level13* level_ = nullptr;
};

TEST_F(Level13Test, Level13IsWonByFindingThePiecesAndSettingTheCode) {
    auto* level = Start();
    test::Tap(Obj("bg/green"));
    EXPECT_TRUE(level->greenTaken);
    EXPECT_TRUE(InBar(Item("green")));
    EXPECT_FALSE(Shown("arrowLeft"));
    Right();
    EXPECT_EQ(level->curPos, 1);
    EXPECT_EQ(Obj("bg")->rectTransform()->anchoredPosition().x, 0);
    test::Tap(Obj("bg/blue"));
    Right();
    EXPECT_FALSE(Shown("arrowRight"));
    test::Tap(Obj("bg/drawer1"));
    EXPECT_FALSE(Shown("bg/drawer1"));
    test::Tap(Obj("bg/drawer2/red"));
    EXPECT_TRUE(InBar(Item("red")));

    // A wrong slot: the piece stays there and blocks it until it is tapped back into the bar.
    Place("red", 0);
    EXPECT_EQ(level->snappedPlaces["red"], 0);
    EXPECT_FALSE(InBar(Item("red")));
    EXPECT_EQ(Position("bg/redSnapped"), Position("bg/place0"));
    Place("blue", 0);
    EXPECT_EQ(level->snappedPlaces["blue"], -1);
    EXPECT_TRUE(InBar(Item("blue")));
    test::Tap(Obj("bg/redSnapped"));
    EXPECT_FALSE(Shown("bg/redSnapped"));
    EXPECT_TRUE(InBar(Item("red")));
    EXPECT_EQ(level->snappedPlaces["red"], -1);

    Place("blue", 0);
    Place("green", 1);
    EXPECT_FALSE(level->IsOver());
    Place("red", 2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Obj("bg/redSnapped")->GetComponent<ButtonExtended>()->interactable);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level13Test, Level13WinsOnlyWithBlueGreenRedInAnyOrderOfPlacing) {
    auto* level = Start();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(Help());  // the three pieces into the bar
    EXPECT_TRUE(Shown("text2"));  // the help shows it on arriving at the middle screen
    Right();
    ASSERT_EQ(level->curPos, 2);
    Place("green", 0);
    Place("blue", 1);
    Place("red", 2);
    EXPECT_FALSE(level->IsEnding());
    for (const char* snapped : {"bg/greenSnapped", "bg/blueSnapped", "bg/redSnapped"}) test::Tap(Obj(snapped));
    Place("red", 2);
    Place("blue", 0);
    EXPECT_FALSE(level->IsEnding());
    Place("green", 1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level13Test, Level13ShowsTheSecondTextOnTheFirstArrivalAtTheThirdScreenOnly) {
    Start();
    Right();
    EXPECT_FALSE(Shown("text2"));
    Right();
    EXPECT_TRUE(Shown("text2"));
    Seconds(2.5);
    EXPECT_TRUE(Shown("text2"));
    Seconds(1.6);
    EXPECT_FALSE(Shown("text2"));
    Left();
    Right();
    EXPECT_FALSE(Shown("text2"));
}

TEST_F(Level13Test, Level13sHelpFinishesOverThePlayersPiecesAndStopsWhileTheRoomSlides) {
    auto* level = Start();
    EXPECT_TRUE(Help());  // green, here on the first screen
    EXPECT_TRUE(InBar(Item("green")));
    EXPECT_TRUE(Help());  // over to the drawer for red
    EXPECT_EQ(level->curPos, 2);
    EXPECT_TRUE(Shown("bg/drawer2"));
    EXPECT_TRUE(InBar(Item("red")));
    Place("red", 0);  // the player puts red in a wrong slot

    test::Tap(Obj("arrowLeft"));
    EXPECT_TRUE(level->isCamMoving);
    EXPECT_FALSE(Help(0.1));
    Seconds(1.1);
    EXPECT_TRUE(Help());  // blue, on this screen
    EXPECT_TRUE(Help());  // back to the panel, and the finish
    EXPECT_TRUE(level->IsOver());
    EXPECT_EQ(Position("bg/blueSnapped"), Position("bg/place0"));
    EXPECT_EQ(Position("bg/greenSnapped"), Position("bg/place1"));
    EXPECT_EQ(Position("bg/redSnapped"), Position("bg/place2"));
    EXPECT_FALSE(InBar(Item("blue")));
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

// The help's way back to the first screen must not offer a way further left, where there is
// no screen (the slide would have nowhere to go and the room would stay locked).
TEST_F(Level13Test, Level13sHelpBackOnTheFirstScreenShowsNoLeftArrow) {
    auto* level = Start();
    Right();
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_TRUE(Help());  // back for green
    EXPECT_EQ(level->curPos, 0);
    EXPECT_EQ(Obj("bg")->rectTransform()->anchoredPosition().x, 1000);
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_TRUE(level->greenTaken);
    EXPECT_FALSE(level->isCamMoving);
}

}  // namespace
