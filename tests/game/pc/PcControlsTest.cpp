// The controls menu, its guidance, the radial hold menu, the turned level view and the mouse
// tutorial, on a level screen as the level scenes have it, driven by the mouse.
#include <cmath>

#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/SceneRouteState.h"
#include "game/families/tricky/LevelTricky1.h"
#include "game/levels/Level1/Level1.h"
#include "game/levels/Level112/Level112.h"
#include "game/pc/PcControlsMenu.h"
#include "game/pc/PcFirstUse.h"
#include "game/pc/PcLevelView.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcMouseTutorial.h"
#include "game/pc/PcPlatform.h"
#include "game/pc/PcRadialMenu.h"
#include "game/pc/PcTooltip.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::DeviceOrientation;
using engine::Vector2;

namespace {

// Presses, moves and releases a mouse on real level scenes and reads the outcome from
// PcMotionSimulator, PcMouseInput, the time scale and the menu's own widgets. The fixture switches
// the platform to PC first, and the first-use flags set before a level opens decide which guidance
// appears by itself. Much of the behaviour is timed, so a test steps the clock between a press and
// its check. Menu() is asked again after a level is reopened, since the controls belong to the
// scene.
const engine::InputDriver mouse(engine::PointerKind::Mouse);
Vector2 At(const engine::GameObject* go) { return engine::InputDriver::ScreenPointOf(go); }

class PcControlsTest : public test::LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // Comes before any level is opened. The phone test sets it back to false ahead of its own
        // Open and then finds no menu at all.
        PcPlatform::SetForTests(true);
    }
    // Without these flags the tutorial would open by itself about a second into a level and set
    // the time scale to 0 in the middle of a test. Call it before Open.
    void Read() {
        PcFirstUse::Mark(PcFirstUse::MouseIntro);
        PcFirstUse::Mark(PcFirstUse::MouseNeeded);
    }
    PcControlsMenu* Menu() { return PcControlsMenu::Current(); }
    // Expects an upright phone: while the phone is turned, the same click stands it up and leaves
    // the panel closed. The wait lets the wheel finish opening before its entries are clicked.
    void OpenPanel() {
        mouse.Tap(At(Menu()->button()->gameObject()));
        Seconds(0.6);
    }
    // Guidance done: the mouse tutorial read, a phone motion used.
    PcControlsMenu* Tilted() {
        Read();
        // With the phone flag set too, the guide has nothing left to point at, so its tip and halo
        // stay out of the way of the clicks.
        PcFirstUse::Mark(PcFirstUse::Phone);
        Open<LevelTricky1>("LevelTricky1");
        return Menu();
    }
};

TEST_F(PcControlsTest, OnAPhoneNoControlsAreMade) {
    PcPlatform::SetForTests(false);
    Open<LevelTricky1>("LevelTricky1");
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PcMotionButton"), nullptr);
}

TEST_F(PcControlsTest, OnlyPuzzleScenesGetTheControls) {
    // A family prefix alone does not decide: Bonus1 and LogicPuzzle3 are puzzles, while BonusMain
    // and LogicMain, the menus of similar name, are not.
    for (auto [scene, puzzle] : {std::pair{"Level12", true}, {"LevelTricky3", true}, {"Bonus1", true}, {"Borrick_2", true},
                                  {"LogicPuzzle3", true}, {"BonusMain", false}, {"LogicMain", false}, {"MGG_LuckyBall", false},
                                  {"CarChase1", false}, {"Home", false}})
        EXPECT_EQ(PcControlsMenu::IsPuzzle(scene), puzzle) << scene;
}

TEST_F(PcControlsTest, TheSliderSettlesNearWholeTurnsAndKeepsOtherAngles) {
    // Around a quarter turn the pull reaches 10 degrees: -100 goes to -90 but -101 stays. Around
    // the half turn it is tighter: -176, 4 degrees off, settles, while 174, 6 degrees off, stays.
    // The sign is kept, so -176 becomes -180 and not 180.
    for (auto [released, settled] : {std::pair{83.0f, 90.0f}, {79.0f, 79.0f}, {-176.0f, -180.0f}, {4.0f, 0.0f},
                                      {-100.0f, -90.0f}, {-101.0f, -101.0f}, {174.0f, 174.0f}})
        EXPECT_FLOAT_EQ(PcControlsMenu::Snap(released), settled) << released;
}

TEST_F(PcControlsTest, HoldingTheTurnByHandEntryOpensTheSliderWhichTurnsThePhoneByHand) {
    PcControlsMenu* menu = Tilted();
    OpenPanel();
    Vector2 entry = At(menu->entry(PcControlsMenu::ByHand)->gameObject());
    mouse.Tap(entry);
    Seconds(0.3);
    EXPECT_FALSE(menu->tilting()) << "a click alone plays nothing";
    EXPECT_FLOAT_EQ(PcMotionSimulator::Tilt(), 0);
    // The click may have closed the wheel. It is reopened only in that case, because OpenPanel
    // clicks the button whatever the state is.
    if (!menu->isOpen()) OpenPanel();
    auto h = mouse.Press(entry);
    // Just over a second of holding is enough to swap the wheel for the slider; the short click
    // above was not.
    Seconds(1.05);
    ASSERT_TRUE(menu->tilting());
    EXPECT_FALSE(menu->isOpen());
    // The knob starts under the pointer: 360 level-screen units of slide are a roll of 180.
    float unitsPerPixel = menu->slider()->lossyScale().x;
    // A roll of 83 needs 83 / 180 * 360 = 166 units of slide. The factor taken from lossyScale
    // turns those units into screen pixels, which the pointer moves in.
    engine::InputDriver::Move(h, entry + Vector2{83.0f / 180 * 360 * unitsPerPixel, 0});
    Frames(1);
    // While the button is held the roll is taken as it is. Settling to 90 happens only on release,
    // as checked further down.
    EXPECT_NEAR(PcMotionSimulator::Tilt(), 83, 0.5);
    // 83 lies past the 60 degrees at which the simulator stops reading a roll as Portrait.
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::LandscapeRight);
    EXPECT_TRUE(menu->feedback()->IsShownTurned()) << "the level follows the slider at once";
    engine::InputDriver::Release(h);
    Frames(1);
    EXPECT_FALSE(menu->tilting());
    EXPECT_FLOAT_EQ(PcMotionSimulator::Tilt(), 90);
    Seconds(0.3);
    // The view turns against the phone: a roll of +90 draws the level at -90.
    EXPECT_NEAR(menu->feedback()->view()->angle(), -90, 1e-3);
    EXPECT_EQ(menu->buttonArt(), "pc_upright");
}

TEST_F(PcControlsTest, AWholeTurnPlaysFirstAppliesThenAndTheButtonTurnsItBack) {
    PcControlsMenu* menu = Tilted();
    OpenPanel();
    mouse.Tap(At(menu->entry(1)->gameObject()));
    // The choice is only played at first. Level code that reads the simulator sees the new
    // orientation when the motion has finished, here after 0.6 seconds at the latest.
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::Portrait) << "shown before it is applied";
    Seconds(0.3);
    float mid = menu->feedback()->view()->angle();
    // Both bounds leave a degree of room, so the view has to be on its way at 0.3 seconds, neither
    // still upright nor already at the end.
    EXPECT_LT(mid, -1);
    EXPECT_GT(mid, -89);
    Seconds(0.3);
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::LandscapeRight);
    EXPECT_NEAR(menu->feedback()->view()->angle(), -90, 1e-3);
    EXPECT_EQ(menu->buttonArt(), "pc_upright");
    // One click on the button stands the phone upright without opening the panel.
    mouse.Tap(At(menu->button()->gameObject()));
    EXPECT_FALSE(menu->isOpen());
    Seconds(0.6);
    EXPECT_FALSE(PcMotionSimulator::IsTurned());
    EXPECT_FALSE(menu->feedback()->IsShownTurned());
    // Once upright, ToLevel must hand points back exactly. An offset or scale left over from the
    // turned view would shift every later click.
    EXPECT_EQ(PcLevelView::ToLevel({10, 20}), (Vector2{10, 20})) << "upright again: points pass unchanged";
}

TEST_F(PcControlsTest, TurningRightWhileTheFigureStandsTurnedRightPlaysNothing) {
    PcControlsMenu* menu = Tilted();
    OpenPanel();
    // Turns the simulator directly, past the wheel, which therefore stays open with its entries
    // still clickable.
    PcMotionSimulator::Turn(DeviceOrientation::LandscapeRight);  // as the window's arrow key does
    // Entry 1 asks for the orientation the phone already has, so there is nothing to play and the
    // wheel is not closed. Entry 3 asks for a different one and does play.
    mouse.Tap(At(menu->entry(1)->gameObject()));
    EXPECT_FALSE(menu->feedback()->IsPlaying());
    EXPECT_TRUE(menu->isOpen()) << "no motion was played";
    mouse.Tap(At(menu->entry(3)->gameObject()));
    EXPECT_TRUE(menu->feedback()->IsPlaying()) << "another turn plays";
}

TEST_F(PcControlsTest, ThroughTheTurnedViewAPointRightOfTheTurnCentreIsAboveItInTheLevel) {
    PcControlsMenu* menu = Tilted();
    PcLevelView* view = menu->feedback()->view();
    ASSERT_FLOAT_EQ(view->Turn(DeviceOrientation::LandscapeRight, nullptr), 0.5f);
    Seconds(0.6);
    ASSERT_TRUE(view->IsTurned());
    float k = menu->transform()->lossyScale().y;
    // The view turns about the middle of the play area, not of the screen. PlayAreaCentre is in
    // level-screen units, so k scales it to pixels before it is added. This is the one point that
    // ToLevel must leave where it is.
    Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f + PcLevelView::PlayAreaCentre * k};
    Vector2 same = PcLevelView::ToLevel(centre);
    EXPECT_NEAR(same.x, centre.x, 0.01);
    EXPECT_NEAR(same.y, centre.y, 0.01);
    Vector2 right = PcLevelView::ToLevel(centre + Vector2{100, 0});
    EXPECT_NEAR(right.x, centre.x, 0.01);
    // A pointer 100 pixels to the right lands 111.1 above, since 100 / 0.9 = 111.1: the turned
    // level is drawn at nine tenths of its size, so distances grow on the way back into it. The x
    // stays at the centre because the turn is a full quarter.
    EXPECT_NEAR(right.y, centre.y + 111.1, 0.05);
}

TEST_F(PcControlsTest, TheRadialMenuPinchesOnlyOnceTheSlideLeavesTheDeadZoneMostlySideways) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    engine::GameObject* block = Obj("block");
    // The first slide is the longer one, about 36 units against 31.6, yet it must not pinch
    // because it runs mostly upwards. So direction counts as well as distance.
    for (auto [dx, dy, pinches] : {std::tuple{20.0f, 30.0f, false}, {30.0f, 10.0f, true}}) {
        float unitsPerPixel = Menu()->radialMenu()->root()->lossyScale().x;
        Vector2 at = At(block);
        // The count keeps rising through the loop, so each round compares it with its own starting
        // value.
        int before = PcMouseInput::PinchCount();
        auto h = mouse.Press(at);
        Seconds(0.55);
        ASSERT_EQ(Menu()->radialMenu()->state(), PcRadialMenu::State::Open);
        // A pinch is counted as soon as the wheel opens, before any slide. TryGetPinch still
        // answers no until the slide qualifies.
        EXPECT_EQ(PcMouseInput::PinchCount(), before + 1);
        engine::InputDriver::Move(h, at + Vector2{dx, dy} * unitsPerPixel);
        Frames(1);
        float spread = 0;
        EXPECT_EQ(PcMouseInput::TryGetPinch(block, spread), pinches) << dx << "," << dy;
        // Only 4 units of the slide count, the rest being used up by the dead zone: 8^(4/200) is
        // about 1.042. The spread thus starts close to 1 and does not jump when the pinch begins.
        if (pinches) { EXPECT_NEAR(spread, std::pow(8.0f, 4.0f / 200), 1e-3); }
        engine::InputDriver::Release(h);
        // The wheel needs this time to close; the next round must find it Idle before it presses
        // again.
        Seconds(0.3);
        EXPECT_EQ(Menu()->radialMenu()->state(), PcRadialMenu::State::Idle);
        EXPECT_FALSE(PcMouseInput::TryGetPinch(block, spread));
    }
}

TEST_F(PcControlsTest, PressesOnTheLevelScreensButtonsNeverArmTheRadialMenu) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    for (const char* path : {"CanvasUI/BottomButtons/HintButton", "CanvasUI/AndroidBackButton"}) {
        auto h = mouse.Press(At(Find(path)));
        // Longer than the 0.55 seconds that open the wheel on a block, so a wheel that was armed
        // here would have shown itself.
        Seconds(0.7);
        EXPECT_EQ(Menu()->radialMenu()->state(), PcRadialMenu::State::Idle) << path;
        engine::InputDriver::Release(h);
        Frames(2);
        // Letting go over the back button may leave the level and take the menu with it, so that
        // button comes last and the loop stops when the menu is gone.
        if (Menu() == nullptr) break;
    }
}

TEST_F(PcControlsTest, TogetherHoldsThePressedThingThenEveryClickedOneUntilAMarkIsClicked) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    PcRadialMenu* radial = Menu()->radialMenu();
    engine::GameObject* block = Obj("block");
    Vector2 at = At(block);
    auto h = mouse.Press(at);
    Seconds(0.6);
    ASSERT_EQ(radial->state(), PcRadialMenu::State::Open);
    float unitsPerPixel = radial->root()->lossyScale().x;
    // Straight up by the full radius reaches the Together choice, and the release picks it. The
    // thing that was pressed is held from that moment, without another click.
    engine::InputDriver::Move(h, at + Vector2{0, PcRadialMenu::Radius} * unitsPerPixel);
    Frames(1);
    engine::InputDriver::Release(h);
    Frames(1);
    EXPECT_EQ(PcMouseInput::Current(), PcMouseInput::Mode::Together);
    EXPECT_TRUE(PcMouseInput::IsHeld(block));
    Seconds(0.3);
    EXPECT_EQ(radial->liveMarks(), 1);
    // An empty place becomes a spot; clicking the block's mark ends the mode.
    mouse.Tap({60, 1500});
    EXPECT_EQ(PcMouseInput::Spots().size(), 1u);
    // The block is already held, so this click falls on its mark and ends the whole mode, the spot
    // included, and does not add the block again.
    mouse.Tap(At(block));
    EXPECT_EQ(PcMouseInput::Current(), PcMouseInput::Mode::None);
    Seconds(0.3);
    EXPECT_EQ(radial->liveMarks(), 0);
}

TEST_F(PcControlsTest, TheBackKeyClosesTheControlsOneLayerAtATime) {
    PcControlsMenu* menu = Tilted();
    // The mode is set first so that it lies beneath the panel and the tutorial, and all three
    // layers are there to be peeled off.
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    OpenPanel();
    mouse.Tap(At(menu->info()->gameObject()));
    ASSERT_TRUE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Each call closes the topmost layer and returns true: tutorial, then panel, then mode. Only a
    // false return leaves the key to the level.
    EXPECT_TRUE(PcControlsMenu::TakeBackKey());
    EXPECT_FALSE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    OpenPanel();
    EXPECT_TRUE(PcControlsMenu::TakeBackKey());
    EXPECT_FALSE(menu->panel()->activeSelf());
    EXPECT_TRUE(PcControlsMenu::TakeBackKey()) << "the Together mode";
    EXPECT_EQ(PcMouseInput::Current(), PcMouseInput::Mode::None);
    EXPECT_FALSE(PcControlsMenu::TakeBackKey()) << "the game's own back handling";
}

// The level's own back key asks the controls first: an open panel closes and the level is not
// left for the map.
TEST_F(PcControlsTest, TheLevelsBackKeyClosesTheOpenPanelFirst) {
    PcControlsMenu* menu = Tilted();
    OpenPanel();
    ASSERT_TRUE(menu->panel()->activeSelf());
    // Leaving for the map would change this name, so it is compared along with the active scene.
    const std::string lastScene = game::SceneRouteState::lastSceneName;
    test::Back();
    Frames(2);
    EXPECT_EQ(game::SceneRouteState::lastSceneName, lastScene);
    EXPECT_EQ(ActiveScene(), "LevelTricky1");
    EXPECT_FALSE(menu->panel()->activeSelf());
}

TEST_F(PcControlsTest, TheGuidePointsAtTheButtonThenRingsTheRightMotionUntilItIsUsed) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    PcControlsMenu* menu = Menu();
    // LevelTricky1 is listed as needing a turn to the right, and entry 1 is the one that plays it.
    EXPECT_EQ(menu->guideEntry(), 1);
    Seconds(1.1);
    EXPECT_TRUE(menu->halo()->gameObject()->activeSelf());
    PcTooltip* tip = menu->tooltip();
    ASSERT_TRUE(tip->IsShown());
    // With the wheel closed the wanted entry cannot be seen, so the tip points at the button first
    // and moves to the entry once the wheel is open.
    EXPECT_EQ(tip->Target.tryGet(), menu->button());
    // The tip is clickable: a click on it opens the panel.
    mouse.Tap(Vector2(menu->transform()->TransformPoint(engine::Vector3(tip->BubbleRect().center()))));
    ASSERT_TRUE(menu->isOpen());
    Seconds(0.6);
    EXPECT_EQ(tip->Target.tryGet(), menu->entry(1));
    mouse.Tap(At(menu->entry(1)->gameObject()));
    // Using the motion ends the guide: -1 stands for no entry, and the flag keeps it from
    // returning in later levels.
    EXPECT_EQ(menu->guideEntry(), -1);
    EXPECT_TRUE(PcFirstUse::Done(PcFirstUse::Phone));
}

TEST_F(PcControlsTest, TheTutorialOpensByItselfOnceAndNeverAfterGotIt) {
    Open<LevelTricky1>("LevelTricky1");
    // Together with the next wait this brackets the opening: closed at 0.8 seconds, open by 1.2.
    Seconds(0.8);
    EXPECT_FALSE(PcMouseTutorial::IsOpen());
    Seconds(0.4);
    ASSERT_TRUE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    engine::GameObject* button = Find("CanvasUI/PcMouseTutorial/Card/Button");
    mouse.Tap(At(button));
    EXPECT_EQ(PcMouseTutorial::OpenOne()->step(), 1);
    // The same button leads through every step: the first click moves on to step 1, the second
    // closes the tutorial and starts time again.
    mouse.Tap(At(button));
    EXPECT_FALSE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(PcFirstUse::Done(PcFirstUse::MouseIntro));
    EXPECT_FALSE(PcFirstUse::Done(PcFirstUse::MouseNeeded)) << "not a scene that needs the mouse";
    Open<LevelTricky1>("LevelTricky1");
    Seconds(2);
    EXPECT_FALSE(PcMouseTutorial::IsOpen());
}

// In a pinch level the tutorial that opened by itself explains the hold wheel; once read, no
// tip sends the player to the motion button, which this level does not want.
TEST_F(PcControlsTest, APinchLevelPointsToNoMotionAfterItsTutorial) {
    Open<Level112>("Level112");
    ASSERT_TRUE(Until([] { return PcMouseTutorial::IsOpen(); }, 3));
    engine::GameObject* button = Find("CanvasUI/PcMouseTutorial/Card/Button");
    // The number of steps is not fixed here. Up to four clicks are made, stopping as soon as the
    // tutorial closes, so a further click cannot land on the level behind it.
    for (int i = 0; i < 4 && PcMouseTutorial::IsOpen(); ++i) mouse.Tap(At(button));
    ASSERT_FALSE(PcMouseTutorial::IsOpen());
    PcControlsMenu* menu = Menu();
    // Checked on every frame, so a tip or halo that shows only briefly is caught too.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_FALSE(menu->tooltip()->IsShown() && menu->tooltip()->Target.tryGet() == menu->button()) << "frame " << i;
        ASSERT_FALSE(menu->halo()->gameObject()->activeSelf()) << "frame " << i;
    }
}

TEST_F(PcControlsTest, ATutorialDestroyedWithItsSceneGivesTheTimeScaleBack) {
    Open<LevelTricky1>("LevelTricky1");
    Seconds(1.2);
    ASSERT_TRUE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    RegisterEmptyScenes({"Elsewhere"});
    // The tutorial goes down with its scene, without a click on its button. Its teardown has to
    // restore the scale, or the next scene would start frozen.
    ASSERT_TRUE(Load("Elsewhere"));
    EXPECT_FALSE(PcMouseTutorial::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PcControlsTest, TheTutorialResumesToOneFromAPauseAndLeavesAnotherScaleAlone) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    // Time is already stopped before the tutorial opens. Closing must give 1 and not bring back
    // this 0, which would leave the game stuck.
    engine::Time::setTimeScale(0);
    PcMouseTutorial* t = PcMouseTutorial::Open(Menu()->gameObject()->rectTransform(), nullptr);
    int calls = 0;
    // Only one tutorial exists at a time. The second call returns it and drops the new callback,
    // so calls stays 0 after the close.
    EXPECT_EQ(PcMouseTutorial::Open(Menu()->gameObject()->rectTransform(), [&] { ++calls; }), t) << "the open one, its own callback";
    PcMouseTutorial::CloseByBack();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(calls, 0);
    PcMouseTutorial::Open(Menu()->gameObject()->rectTransform(), nullptr);
    // Something else changes the scale while the tutorial is open. Closing turns only a 0 back
    // into 1, so the 0.5 survives.
    engine::Time::setTimeScale(0.5f);
    PcMouseTutorial::CloseByBack();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::setTimeScale(1);
}

}  // namespace

namespace {

// Whether the tooltip's bubble covers the control as drawn more than the edge it may touch,
// in the level screen's space.
bool BubbleCovers(PcControlsMenu* menu, engine::RectTransform* control) {
    Vector2 m, h;
    PcTooltip::Where(menu->tooltip()->transform()->parent()->GetComponent<engine::RectTransform>(), control, m, h);
    // The half size is scaled to the control as drawn, then cut by 14 on each axis: a half width
    // of 60 at scale 1 counts as 46. The bubble may thus overlap an edge by up to 14 units.
    h = Vector2{h.x * control->localScale().x, h.y * control->localScale().y} - Vector2{14, 14};
    engine::Rect bubble = menu->tooltip()->BubbleRect();
    // Two boxes overlap only when their spans cross on both axes. The comparisons are strict, so
    // boxes that just touch do not count.
    return m.x - h.x < bubble.xMax() && bubble.xMin() < m.x + h.x && m.y - h.y < bubble.yMax() && bubble.yMin() < m.y + h.y;
}

// The order matters to the caller: the five entries come first, then info, then the hub's row.
// Buttons in the row that are switched off are left out, as they cannot be covered.
std::vector<engine::RectTransform*> WheelControls(PcControlsMenu* menu) {
    std::vector<engine::RectTransform*> all;
    for (int i = 0; i < 5; ++i) all.push_back(menu->entry(i));
    all.push_back(menu->info());
    // The hub and the buttons beside it.
    engine::Transform* row = menu->button()->parent();
    for (int i = 0; i < row->childCount(); ++i)
        if (engine::GameObject* button = row->GetChild(i)->gameObject(); button->activeInHierarchy())
            all.push_back(button->rectTransform());
    return all;
}

}  // namespace

// The wheel's entries stand close together on a quarter circle by the screen's right edge: a
// tip on one of them must leave its neighbours, the info entry, the hub and the buttons beside
// it in sight.
TEST_F(PcControlsTest, ATipInTheOpenWheelCoversNoOtherControl) {
    Read();
    Open<LevelTricky1>("LevelTricky1");
    PcControlsMenu* menu = Menu();
    OpenPanel();
    ASSERT_TRUE(Until([&] { return menu->tooltip()->Target.tryGet() == menu->entry(1); }, 2)) << "the guide's tip";
    for (engine::RectTransform* other : WheelControls(menu))
        EXPECT_TRUE(other == menu->entry(1) || !BubbleCovers(menu, other)) << "the guide's tip covers " << other->name();

    // With the flag set, the reopened level has no guide, whose tip would otherwise compete with
    // the hover tips below. The reload also makes a new menu, so the pointer is fetched again.
    PcFirstUse::Mark(PcFirstUse::Phone);
    Open<LevelTricky1>("LevelTricky1");
    menu = Menu();
    OpenPanel();
    std::vector<engine::RectTransform*> controls = WheelControls(menu);
    // Keeps the five entries and info as the controls to hover over. The hub's row is still tested
    // for being covered, because the inner loop builds the full list again.
    controls.resize(6);
    for (engine::RectTransform* control : controls) {
        engine::InputDriver::MouseMove(At(control->gameObject()));
        ASSERT_TRUE(Until([&] { return menu->tooltip()->Target.tryGet() == control; }, 3)) << control->name();
        for (engine::RectTransform* other : WheelControls(menu))
            EXPECT_TRUE(other == control || !BubbleCovers(menu, other)) << "the tip of " << control->name() << " covers " << other->name();
    }
}
