#include <cmath>
#include <memory>

#include "engine/audio/AudioLog.h"
#include "engine/core/Clock.h"
#include "game/levels/Level179/Level179.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

constexpr double kSixtieth = 1.0 / 60;

class Level179Test : public test::OneLevelTest<Level179> {
protected:
    Level179Test() : OneLevelTest("Level179") {}
    // Herding plays on a fixed frame rate so that every run takes the same steps.
    Level179* StartAt(double frameSeconds = kSixtieth) {
        engine().SetClock(std::make_unique<engine::SimulatedClock>(frameSeconds));
        return Start();
    }
    engine::Vector3 DorvinAt() { return Obj("dorvin")->transform()->position(); }
    // Picks the garlic up and holds it at `at` (world points are screen points here).
    engine::PointerHandle HoldGarlicAt(engine::Vector2 at) {
        auto finger = test::Press(Obj("garlic"));
        test::MoveTo(finger, at);
        return finger;
    }
};

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

// Brought round to his far side and walked at him, the garlic drives him into the bed; the
// shake sound never overlaps itself on the way.
TEST_F(Level179Test, Level179IsWonByHerdingDorvinIntoTheBed) {
    StartAt();
    EXPECT_EQ(engine::AudioLog::CountPlayed("lioraNoNo"), 1);
    const engine::Vector2 start = Flat(DorvinAt());
    const engine::Vector2 toBed = (Flat(Obj("bed")->transform()->position()) - start).normalized();
    auto finger = HoldGarlicAt(start - toBed * 260);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 1);
    EXPECT_EQ(Flat(DorvinAt()), start) << "far enough away he stays";
    const double began = engine::Time::timeAsDouble();
    engine::Vector2 at = start - toBed * 260;
    for (int i = 0; i < 200 && !Shown("bed2"); ++i) {
        at = at + toBed * 3;
        test::MoveTo(finger, at);
    }
    ASSERT_TRUE(Shown("bed2"));
    EXPECT_FALSE(Shown("dorvin"));
    const double herded = engine::Time::timeAsDouble() - began;
    EXPECT_GE(engine::AudioLog::CountPlayed("shake"), 1);
    EXPECT_LE(engine::AudioLog::CountPlayed("shake"), static_cast<int>(herded / 0.8) + 1);
    test::Release(finger);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Below the limit he backs away, at it and beyond he stays.
TEST_F(Level179Test, Level179DorvinBacksAwayOnlyFromGarlicCloserThanTheLimit) {
    struct Case { float offset; bool moves; };
    for (Case c : {Case{-1, true}, Case{+1, false}, Case{+40, false}}) {
        SCOPED_TRACE(c.offset);
        auto* level = StartAt();
        const engine::Vector3 start = DorvinAt();
        auto finger = HoldGarlicAt(Flat(start) + engine::Vector2{level->minDistance() + c.offset, 0});
        Frames(5);
        EXPECT_EQ(DorvinAt() != start, c.moves);
        test::Release(finger);
    }
}

// Pushed against his rectangle's left side he stops there: a step is taken whole or not at
// all, so he neither crosses the edge nor slides along it.
TEST_F(Level179Test, Level179DorvinIsCorneredAtHisRectangleEdge) {
    StartAt();
    const engine::Vector3 start = DorvinAt();
    const engine::GameObject* room = Obj("room");
    const float left = room->transform()->position().x + room->GetComponent<engine::RectTransform>()->rect().xMin();
    auto finger = HoldGarlicAt({start.x + 150, start.y});
    for (int i = 0; i < 300; ++i) test::MoveTo(finger, {DorvinAt().x + 146, start.y});
    EXPECT_GE(DorvinAt().x, left);
    EXPECT_LT(DorvinAt().x, left + 20);
    EXPECT_NEAR(DorvinAt().y, start.y, 0.01f);
    const float cornered = DorvinAt().x;
    Frames(30);
    EXPECT_EQ(DorvinAt().x, cornered);
    test::Release(finger);
}

// His step follows the game time that passed, not the count of frames: in 0.1 s he backs away
// by the same share at 30 and at 60 frames a second.
TEST_F(Level179Test, Level179DorvinBacksAwayAtTheSamePaceAtAnyFrameRate) {
    for (double frame : {kSixtieth, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        StartAt(frame);
        auto finger = HoldGarlicAt(Flat(DorvinAt()) + engine::Vector2{0, 120});
        const engine::Vector2 garlic = Flat(Obj("garlic")->transform()->position());
        const float before = engine::Vector2::Distance(Flat(DorvinAt()), garlic);
        Frames(static_cast<int>(std::lround(0.1 / frame)));
        const float after = engine::Vector2::Distance(Flat(DorvinAt()), garlic);
        EXPECT_NEAR(after / before, std::pow(1.02, 6), 1e-3);
        test::Release(finger);
    }
}

// Only Dorvin lies down in the bed: the garlic dropped on it does nothing.
TEST_F(Level179Test, Level179TheGarlicOnTheBedDoesNothing) {
    auto* level = StartAt();
    test::DragTo(Obj("garlic"), Obj("bed"));
    Frames(5);
    EXPECT_FALSE(level->IsOver());
    EXPECT_TRUE(Shown("dorvin"));
}

// The help puts him back where he started first, whatever herding came before.
TEST_F(Level179Test, Level179HelpStartsFromDorvinsOwnPlace) {
    auto* level = StartAt();
    const engine::Vector3 start = DorvinAt();
    auto finger = HoldGarlicAt(Flat(start) + engine::Vector2{120, 0});
    Frames(20);
    test::Release(finger);
    ASSERT_NE(DorvinAt(), start);
    engine::Task<bool> help = level->GetHelp();
    EXPECT_LT(engine::Vector2::Distance(Flat(DorvinAt()), Flat(start)), 3.0f);
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
