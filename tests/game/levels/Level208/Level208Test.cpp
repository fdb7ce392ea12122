#include "game/levels/Level208/Level208.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level208Test : public test::OneLevelTest<Level208> {
protected:
    Level208Test() : OneLevelTest("Level208") {}
    void Arrow(const char* which) {
        test::Tap(Obj(which));
        Seconds(1.1);
    }
    bool InBar(const std::string& item) { return Shown("InventoryBar/Slot0/" + item) || Shown("InventoryBar/Slot1/" + item) ||
                                                 Shown("InventoryBar/Slot2/" + item) || Shown("InventoryBar/Slot3/" + item); }
    engine::GameObject* BarItem(const std::string& item) {
        for (int i = 0; i < 4; ++i)
            if (auto* o = engine::GameObject::Find("Canvas/InventoryBar/Slot" + std::to_string(i) + "/" + item)) return o;
        return nullptr;
    }
    void OpenTheSafe() {
        for (int square : {0, 1, 2, 2, 3}) test::Tap(Obj("bg/square" + std::to_string(square)));
    }
};

// Apple and chicken picked up, the safe cracked and its half taken: the banana is refused
// while slots 0-2 are full. The chicken eaten makes room; the banana fed gives the second half;
// the halves joined and set into the door win.
TEST_F(Level208Test, Level208IsWonByFeedingTheBananaCrackingTheSafeAndMendingTheDoor) {
    auto* level = Start();
    EXPECT_TRUE(Shown("arrowRight"));
    test::Tap(Obj("bg/apple"));
    Arrow("arrowRight");
    EXPECT_EQ(level->pos, 1);
    test::Tap(Obj("bg/chicken"));
    OpenTheSafe();
    EXPECT_TRUE(level->safeDone);
    test::Tap(Obj("bg/square0"));
    EXPECT_EQ(level->squareColorsIndexes[0], 1) << "the lock is done";
    ASSERT_TRUE(Until([&] { return Shown("bg/safeOpen"); }, 3));
    test::Tap(Obj("bg/safeOpen/doorPiece1"));
    ASSERT_TRUE(InBar("doorPiece1Draggable"));
    Arrow("arrowRight");
    EXPECT_FALSE(Shown("arrowRight"));
    test::Tap(Obj("bg/banana"));
    EXPECT_TRUE(Shown("bg/banana")) << "slots 0-2 are full";
    Arrow("arrowLeft");
    DropOn(BarItem("chickenDraggable"), Obj("bg/slime"));
    EXPECT_FALSE(InBar("chickenDraggable"));
    EXPECT_FALSE(Shown("bg/doorPiece2"));
    Arrow("arrowRight");
    test::Tap(Obj("bg/banana"));
    ASSERT_TRUE(InBar("bananaDraggable"));
    Arrow("arrowLeft");
    DropOn(BarItem("bananaDraggable"), Obj("bg/slime"));
    EXPECT_TRUE(Shown("bg/slime/slimeHappy"));
    EXPECT_FALSE(InBar("appleDraggable")) << "the banana takes every food";
    ASSERT_TRUE(Shown("bg/doorPiece2"));
    test::Tap(Obj("bg/doorPiece2"));
    Seconds(0.2);
    DropOn(BarItem("doorPiece2Draggable"), BarItem("doorPiece1Draggable"));
    ASSERT_TRUE(InBar("doorPieceFullDraggable"));
    Arrow("arrowLeft");
    EXPECT_EQ(level->pos, 0);
    DropOn(BarItem("doorPieceFullDraggable"), Obj("bg/piecePlace"));
    EXPECT_TRUE(Shown("bg/piecePlace/pieceSet"));
    ASSERT_TRUE(Until([&] { return Shown("bg/doorOpen"); }, 1.5));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The skip from the partial states where a half was left lying: the banana fed but the second
// half not taken, or the safe open but the first half not taken. The help takes what lies there
// and ends the level itself.
TEST_F(Level208Test, Level208TheSkipFinishesFromPartialStates) {
    for (bool fedBanana : {true, false}) {
        Start();
        if (fedBanana) {
            Arrow("arrowRight");
            Arrow("arrowRight");
            test::Tap(Obj("bg/banana"));
            Arrow("arrowLeft");
            DropOn(BarItem("bananaDraggable"), Obj("bg/slime"));
            ASSERT_TRUE(Shown("bg/doorPiece2"));
        } else {
            Arrow("arrowRight");
            OpenTheSafe();
            ASSERT_TRUE(Until([&] { return Shown("bg/safeOpen"); }, 3));
        }
        Skip();
        EXPECT_TRUE(WinScreenWithin(30)) << fedBanana;
        EXPECT_FALSE(SkipForcedTheWin()) << fedBanana;
    }
}

// A help that cannot finish (the door piece gone from the scene) answers false: it does not
// claim an end that did not come.
TEST_F(Level208Test, Level208HelpAnswersWhetherTheLevelIsEnding) {
    auto* level = Start();
    engine::Destroy(Obj("InventoryBar")->transform()->Find("doorPieceFullDraggable")->gameObject());
    Frames(1);
    EXPECT_FALSE(HelpAnswers(*level, 20));
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
