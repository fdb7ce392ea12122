// Levels that need a phone motion or two fingers, won on a desktop-class device by the mouse
// alone: the levels' own drags with the mouse, the motions through the controls menu, the
// pinch through the radial hold menu.
#include "engine/input/InputDriver.h"
#include "engine/input/WindowPointer.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "game/families/tricky/LevelTricky1.h"
#include "game/families/tricky/LevelTricky11.h"
#include "game/families/tricky/LevelTricky12.h"
#include "game/families/wizard/BorrickPlay.h"
#include "game/families/wizard/Borrick_4.h"
#include "game/levels/Level1/Level1.h"
#include "game/pc/PcControlsMenu.h"
#include "game/pc/PcFirstUse.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcMouseTutorial.h"
#include "game/pc/PcPlatform.h"
#include "game/pc/PcRadialMenu.h"
#include "platform/AndroidDevice.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::Vector2;

namespace {

const engine::InputDriver desktopMouse(engine::PointerKind::Mouse);

// Desktop detection on, as the desktop window runs, and the mouse tutorial already read.
void OnTheDesktop() {
    platform::AndroidDevice::SetSystemFeature(PcPlatform::PcFeature, true);
    PcPlatform::SetForTests(std::nullopt);
    PcFirstUse::Mark(PcFirstUse::MouseIntro);
    PcFirstUse::Mark(PcFirstUse::MouseNeeded);
}

Vector2 AtPcMousePlay(const engine::GameObject* go) { return engine::InputDriver::ScreenPointOf(go); }

class PcMousePlayTest : public test::LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        OnTheDesktop();
    }
    PcControlsMenu* Menu() { return PcControlsMenu::Current(); }
    // The motion button, then the entry once the panel has flown out.
    void PlayMotion(int entry) {
        ASSERT_NE(Menu(), nullptr);
        desktopMouse.Tap(AtPcMousePlay(Menu()->button()->gameObject()));
        Seconds(0.6);
        ASSERT_TRUE(Menu()->isOpen());
        desktopMouse.Tap(AtPcMousePlay(Menu()->entry(entry)->gameObject()));
    }
};

TEST_F(PcMousePlayTest, TheTiltLevelIsWonByTurningThePhoneRightFromTheMenu) {
    auto* level = Open<LevelTricky1>("LevelTricky1");
    desktopMouse.Drag(AtPcMousePlay(Obj("block")), AtPcMousePlay(Obj("block")) + Vector2{-250, 0});
    ASSERT_TRUE(Shown("ball"));
    PlayMotion(1);
    EXPECT_FALSE(level->isDone()) << "the turn is shown first, then applied";
    EXPECT_TRUE(Until([&] { return level->isDone(); }, 2));
    EXPECT_EQ(PcMotionSimulator::Orientation(), engine::DeviceOrientation::LandscapeRight);
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_FALSE(PcMotionSimulator::IsTurned()) << "straightened before the end, upright in the next scene";
}

TEST_F(PcMousePlayTest, TheTurnLevelIsWonByTurningThePhoneUpsideDownFromTheMenu) {
    auto* level = Open<LevelTricky11>("LevelTricky11");
    Seconds(3);
    desktopMouse.Drag(AtPcMousePlay(Obj("liora")), AtPcMousePlay(Obj("dracula")));
    ASSERT_TRUE(Shown("lioraWithDracula"));
    PlayMotion(4);
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(6));
}

TEST_F(PcMousePlayTest, ThePinchLevelIsWonByHoldingTheWordAndSlidingRight) {
    auto* level = Open<LevelTricky12>("LevelTricky12");
    engine::GameObject* word = Obj("Words/power_en");
    Vector2 at = AtPcMousePlay(word);
    auto h = desktopMouse.Press(at);
    Seconds(0.6);
    ASSERT_EQ(Menu()->radialMenu()->state(), PcRadialMenu::State::Open);
    for (int i = 1; i <= 12; ++i) {
        engine::InputDriver::Move(h, at + Vector2{20.0f * static_cast<float>(i), 0});
        Frames(1);
    }
    EXPECT_GT(word->transform()->localScale().x, 3);
    engine::InputDriver::Release(h);
    Frames(2);
    EXPECT_TRUE(level->isDone());
    EXPECT_TRUE(WinScreenWithin(6));
}

// Held still on the rock for a second, the wheel opens; sliding to its Together entry and
// letting go there switches the mode and leaves the rock where it lay: the wheel took the press
// from the drag. Pressed as the window presses, whose left button is a finger. The rock can be
// dragged once the opening talk is over.
TEST_F(PcMousePlayTest, ChoosingTogetherOnADraggableThingDragsNothing) {
    auto* level = Open<Level1>("Level1");
    ASSERT_TRUE(Until([&] { return level->isTextMainOver(); }, 15));
    engine::GameObject* rock = Obj("rock");
    const engine::Vector3 lay = rock->transform()->position();
    const Vector2 at = AtPcMousePlay(rock);
    engine::WindowPointer window;
    window.Moved(at);
    window.LeftDown(at);
    Seconds(1);
    PcRadialMenu* wheel = Menu()->radialMenu();
    ASSERT_EQ(wheel->state(), PcRadialMenu::State::Open);
    engine::Transform* together = wheel->root()->Find("Wheel/Together");
    ASSERT_NE(together, nullptr);
    const Vector2 to = AtPcMousePlay(together->gameObject());
    for (int i = 1; i <= 10; ++i) {
        window.Moved(at + (to - at) * (static_cast<float>(i) / 10));
        Frames(1);
    }
    EXPECT_EQ(rock->transform()->position(), lay);
    window.LeftUp(to);
    Seconds(1);
    EXPECT_EQ(PcMouseInput::Current(), PcMouseInput::Mode::Together);
    EXPECT_EQ(rock->transform()->position(), lay);
    // Once the mode is left, the rock is dragged as before.
    PcMouseInput::SetMode(PcMouseInput::Mode::None);
    window.LeftDown(at);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        window.Moved(at + Vector2{0, -20.0f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_NE(rock->transform()->position(), lay);
    window.LeftUp(at + Vector2{0, -120});
    Frames(1);
}

// The rock lies by the left edge: held there, the wheel opens beside the pointer so that its
// ends and its Together entry are whole in the window.
TEST_F(PcMousePlayTest, TheWheelOpenedByTheEdgeLiesWhollyInTheWindow) {
    auto* level = Open<Level1>("Level1");
    ASSERT_TRUE(Until([&] { return level->isTextMainOver(); }, 15));
    const Vector2 at = AtPcMousePlay(Obj("rock"));
    auto h = desktopMouse.Press(at);
    Seconds(1);
    PcRadialMenu* wheel = Menu()->radialMenu();
    ASSERT_EQ(wheel->state(), PcRadialMenu::State::Open);
    const float w = static_cast<float>(engine::Screen::width()), h2 = static_cast<float>(engine::Screen::height());
    const float k = w / 1080;  // screen pixels per canvas unit
    for (const char* entry : {"Wheel/Smaller", "Wheel/Bigger", "Wheel/Together"}) {
        engine::Transform* t = wheel->root()->Find(entry);
        ASSERT_NE(t, nullptr) << entry;
        const Vector2 p = AtPcMousePlay(t->gameObject());
        const float half = PcRadialMenu::EndSize.x * 0.5f * k;
        EXPECT_GE(p.x - half, 0) << entry;
        EXPECT_LE(p.x + half, w) << entry;
        EXPECT_GE(p.y - half, 0) << entry;
        EXPECT_LE(p.y + half, h2) << entry;
    }
    engine::InputDriver::Release(h);
    Frames(2);
}

class PcMouseShakeTest : public test::BorrickPlayTest {
protected:
    void SetUp() override {
        BorrickPlayTest::SetUp();
        OnTheDesktop();
    }
};

TEST_F(PcMouseShakeTest, TheShakeLevelIsWonByShakingThePhoneFromTheMenu) {
    auto* level = OpenStory<Borrick_4>("Borrick_4");
    auto thing = [](const char* n) { return engine::GameObject::Find(n); };
    desktopMouse.Drag(AtPcMousePlay(thing("emptyBucket")), AtPcMousePlay(Obj("well")));
    ASSERT_TRUE(Until([&] { return level->bucketOk; }, 2));
    desktopMouse.Tap(AtPcMousePlay(Obj("wellHandle")));
    ASSERT_TRUE(Until([&] { return level->bucketWithWaterOK; }, 6));
    desktopMouse.Drag(AtPcMousePlay(thing("fullBucket")), AtPcMousePlay(Obj("treeTrigger")));
    ASSERT_TRUE(Until([&] { return level->treeGrownOK; }, 4));
    Seconds(0.8);
    PcControlsMenu* menu = PcControlsMenu::Current();
    ASSERT_NE(menu, nullptr);
    desktopMouse.Tap(AtPcMousePlay(menu->button()->gameObject()));
    Seconds(0.6);
    desktopMouse.Tap(AtPcMousePlay(menu->entry(0)->gameObject()));
    EXPECT_TRUE(Until([&] { return level->treeShakenOK; }, 1));
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
