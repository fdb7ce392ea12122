/*
 * Loads small JSON scenes into the engine, draws them into an off-screen picture and reads single
 * pixels or counts of coloured pixels back to judge the result. The fixture shares one font
 * library among its tests and holds the last picture, so a scene must be loaded and drawn before a
 * pixel is read, and drawn again after a change. Sample points are chosen just inside or outside
 * an expected edge, or where two shapes overlap, so that a wrong size, turn or order changes the
 * colour found. Two tests at the end need no scene: they check the error for absent fonts and the
 * arithmetic between screen and window.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/SourceDir.h"

using app::render::Rgba;

namespace {

// Screenshots of small scenes drawn with the software renderer at the full 1080 x 1920. Under
// a screen-overlay canvas a rect [x, y, w, h] is centred on screen (540 + x, 960 + y); the
// picture's row for screen y is 1920 - y.
class RenderTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<app::render::FontLibrary>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    // Draws the loaded scene into a new target with a new renderer, so nothing from an earlier
    // shot can show in this one. The renderer ends with the call; the target stays for the pixel
    // checks.
    void Shoot(bool labels = false) {
        target = std::make_unique<app::render::SoftwareTarget>(1080, 1920);
        app::render::Renderer renderer(target->renderer(), *fonts);
        renderer.options().labelPlaceholders = labels;
        renderer.Draw(app::render::Viewport::Fit(1080, 1920));
        target->Present();
    }
    // The pixel at a screen point (origin bottom-left).
    Rgba At(int x, int y) const { return target->Pixel(x, 1920 - y); }
    // Pixels in a screen rectangle whose red, green and blue all exceed `level`.
    int Bright(int x0, int y0, int x1, int y1, int level = 200) const {
        // The right and upper bounds are left out: x 140 to 940 covers 800 columns.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // At turns y 1920 into row 0 and y 1 into the last row, 1919. A y of 0 would ask
                // for row 1920, one past the picture, so bands start at 1 or higher.
                Rgba p = At(x, y);
                if (p.r > level && p.g > level && p.b > level) ++n;
            }
        return n;
    }
    // The left-most screen x of a bright pixel in a band, or -1.
    int LeftmostBright(int x0, int y0, int x1, int y1) const {
        // Goes column by column from the left, asking Bright for a strip one pixel wide, and stops
        // at the first column with a hit; x1 itself is not looked at.
        for (int x = x0; x < x1; ++x)
            if (Bright(x, y0, x + 1, y1) > 0) return x;
        return -1;
    }
    // Wraps the children, given as JSON objects parted by commas, in a single canvas, so a child
    // named "panel" is found at the path "Canvas/panel".
    std::string Scene(const std::string& children) const {
        return R"({ "scene": "Shot", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                    "children": [ )" + children + " ] } ] }";
    }

    // Built once for the suite and lent by reference to the renderers, so it has to outlive each
    // of them.
    static std::unique_ptr<app::render::FontLibrary> fonts;
    // Null until a test draws for the first time; reading a pixel before that would dereference
    // nothing.
    std::unique_ptr<app::render::SoftwareTarget> target;
};

std::unique_ptr<app::render::FontLibrary> RenderTest::fonts;

const Rgba kBackground{48, 77, 120, 255};  // the default camera's background
// The colour name "green" in a scene means 0, 128, 0, not the full 255.
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 128, 0, 255}, kWhite{255, 255, 255, 255};

::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 2) {
    // The parameters are ints so that a difference below zero stays negative until abs. The
    // tolerance is inclusive: at 2, a channel off by 2 passes and one off by 3 fails. Alpha is not
    // compared.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(RenderTest, AnImageFillsItsRectangleOverTheCameraBackground) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "box", "rect": [-300, 500, 200, 100], "components": [ { "type": "Image", "color": "red" } ] },
        { "name": "corner", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [100, 50],
          "components": [ { "type": "Image", "color": "green" } ] })")));
    Shoot();
    // box: screen x 140..340, y 1410..1510.
    EXPECT_TRUE(Near(At(145, 1415), kRed));
    // This point and the one before lie five pixels inside opposite corners of the box, so
    // together they pin its position and its size.
    EXPECT_TRUE(Near(At(335, 1505), kRed));
    // Five pixels beyond the left edge at 140, then five above the top edge at 1510.
    EXPECT_TRUE(Near(At(135, 1460), kBackground));
    EXPECT_TRUE(Near(At(240, 1515), kBackground));
    // Anchored to the top-right corner: x 980..1080, y 1870..1920.
    EXPECT_TRUE(Near(At(1075, 1915), kGreen));
    EXPECT_TRUE(Near(At(975, 1915), kBackground));
}

// Turned by 90 degrees, the 400 x 40 bar covers x 520..560 and y 760..1160, so the point 150 above
// the centre is red and the one 150 to the right, which an unturned bar would cover, is not. The
// other bar is 100 wide and scaled by 3, so it reaches 150 to each side: 140 is inside, 160
// outside.
TEST_F(RenderTest, RotationAndScaleUseTheWorldCorners) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "bar", "rect": [0, 0, 400, 40], "rotation": 90, "components": [ { "type": "Image", "color": "red" } ] },
        { "name": "wide", "rect": [0, -600, 100, 40], "scale": [3, 1], "components": [ { "type": "Image", "color": "green" } ] })")));
    Shoot();
    EXPECT_TRUE(Near(At(540, 960 + 150), kRed)) << "turned upright";
    EXPECT_TRUE(Near(At(540 + 150, 960), kBackground));
    EXPECT_TRUE(Near(At(540 + 140, 360), kGreen)) << "three times as wide";
    EXPECT_TRUE(Near(At(540 + 160, 360), kBackground));
}

// Each level's turn, scale and anchors carry down the hierarchy: a stretched child of a turned,
// widened parent, and its own offset child, land where the engine puts their corners.
TEST_F(RenderTest, NestedTurnsScalesAndAnchorsCarryDown) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "arm", "rect": [-100, 200, 300, 100], "rotation": 90, "scale": [2, 1], "children": [
            { "name": "band", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "size": [-20, -40], "children": [
                { "name": "tip", "rect": [60, 0, 30, 30], "components": [ { "type": "Image", "color": "red" } ] } ] } ] })")));
    Shoot();
    // The expected place comes from the engine's own world corners instead of fixed numbers, so
    // this checks that the renderer agrees with the engine's layout.
    auto corners = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/arm/band/tip")->transform())->GetWorldCorners();
    float cx = 0, cy = 0;
    // The mean of the four corners is the centre whichever way the rectangle is turned.
    for (engine::Vector3 c : corners) cx += c.x / 4, cy += c.y / 4;
    int x = static_cast<int>(cx), y = static_cast<int>(cy);
    EXPECT_TRUE(Near(At(x, y), kRed)) << "at the tip's centre " << x << ", " << y;
    EXPECT_TRUE(Near(At(x + 40, y), kBackground));
    EXPECT_TRUE(Near(At(x, y + 60), kBackground)) << "the tip is 30 wide, twice that tall once turned";
    // The parent's scale of 2 makes the tip 60 tall, 30 to each side of its centre. Unscaled it
    // would end at 15, and this point at 20 would miss it.
    EXPECT_TRUE(Near(At(x, y + 20), kRed));
}

TEST_F(RenderTest, MasksClipTheirChildrenToTheirShape) {
    struct Case {
        const char* mask;
        const char* rotation;
    };
    // An image mask with its own graphic hidden, a rectangle mask, and the image mask turned by 45
    // degrees, which a clip to an upright rectangle would get wrong.
    const Case cases[] = {{R"({ "type": "Image", "color": "white" }, { "type": "Mask", "showMaskGraphic": false })", "0"},
                          {R"({ "type": "RectMask2D" })", "0"},
                          {R"({ "type": "Image", "color": "white" }, { "type": "Mask", "showMaskGraphic": false })", "45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " turned " + c.rotation);
        // The turn is joined into the JSON as a bare number, which is why the cases hold it as
        // text.
        ASSERT_TRUE(LoadText("Shot", Scene(std::string(R"({ "name": "frame", "rect": [0, 0, 200, 200], "rotation": )") +
                                           c.rotation + R"(, "components": [ )" + c.mask + R"( ], "children": [
            { "name": "big", "size": [600, 600], "components": [ { "type": "Image", "color": "green" } ] } ] })")));
        Shoot();
        EXPECT_TRUE(Near(At(540, 960), kGreen)) << "inside the mask";
        // The mask ends 100 from the centre, or about 141 at a corner when turned, while the child
        // reaches 300, so only clipping can leave the background at 200.
        EXPECT_TRUE(Near(At(540 + 200, 960), kBackground)) << "outside the mask, inside the child";
        // Near the corner of the upright square: inside it, but outside the turned one.
        bool turned = std::string(c.rotation) != "0";
        // Upright, 90 across and 90 up is within the half side of 100. The turned square holds
        // only points whose two offsets add up to about 141 or less, and 90 + 90 is 180.
        EXPECT_TRUE(Near(At(540 + 90, 960 + 90), turned ? kBackground : kGreen));
    }
}

TEST_F(RenderTest, CanvasGroupAlphaBlendsTheSubtree) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "group", "rect": [0, 0, 400, 400], "components": [ { "type": "CanvasGroup", "alpha": 0.5 } ], "children": [
          { "name": "white", "size": [200, 200], "components": [ { "type": "Image", "color": "white" } ] } ] },
        { "name": "solid", "rect": [0, 400, 200, 200], "components": [ { "type": "Image", "color": "#ffffff80" } ] })")));
    Shoot();
    // White mixed evenly with the background, rounded up: (255 + 48 + 1) / 2 is 152, and the
    // others are 166 and 188. The alpha 80 in hexadecimal is 128 of 255, slightly over a half, so
    // the checks allow 3.
    Rgba half{(255 + 48 + 1) / 2, (255 + 77 + 1) / 2, (255 + 120 + 1) / 2, 255};
    EXPECT_TRUE(Near(At(540, 960), half, 3));
    EXPECT_TRUE(Near(At(540, 1360), half, 3)) << "the colour's own alpha blends the same way";
    Find("Canvas/group")->GetComponent<engine::CanvasGroup>()->setAlpha(0);
    // The change shows only in a new picture; the old target still holds the half-faded one.
    Shoot();
    EXPECT_TRUE(Near(At(540, 960), kBackground));
}

// On the row y 960, a covers x 440..640, b 490..690, top 620..820 and the ball 240..840. The ball
// thus lies under all the points checked and shows only at 300, where no canvas image covers it,
// although it comes last in the scene. The canvas Front comes first in the scene, so only its
// sorting order can put it on top.
TEST_F(RenderTest, LaterSiblingsAndHigherSortingCanvasesDrawInFront) {
    ASSERT_TRUE(LoadText("Shot", R"({ "scene": "Shot", "objects": [
        { "name": "Front", "components": [ { "type": "Canvas", "sortingOrder": 1 } ], "children": [
          { "name": "top", "rect": [180, 0, 200, 200], "components": [ { "type": "Image", "color": "white" } ] } ] },
        { "name": "Back", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "a", "rect": [0, 0, 200, 200], "components": [ { "type": "Image", "color": "red" } ] },
          { "name": "b", "rect": [50, 0, 200, 200], "components": [ { "type": "Image", "color": "green" } ] } ] },
        { "name": "ball", "position": [540, 960], "components": [ { "type": "SpriteRenderer", "sprite": "blue:600x100" } ] } ] })"));
    Shoot();
    EXPECT_TRUE(Near(At(460, 960), kRed));
    EXPECT_TRUE(Near(At(560, 960), kGreen)) << "b is later than a";
    EXPECT_TRUE(Near(At(660, 960), kWhite)) << "the canvas with the higher order is in front";
    EXPECT_TRUE(Near(At(300, 960), {0, 0, 255, 255})) << "world sprites lie behind overlay canvases";
}

// With the camera at x 640 the front sprite covers screen x 340..540 and the back one 440..640. At
// 530 they overlap, at 580 only the back one is left, and 700 is past both.
TEST_F(RenderTest, WorldSpritesGoThroughTheMainCameraBySortingOrder) {
    ASSERT_TRUE(LoadText("Shot", R"({ "scene": "Shot", "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [640, 960, -10],
          "components": [ { "type": "Camera", "backgroundColor": "black" } ] },
        { "name": "front", "position": [540, 960], "components": [ { "type": "SpriteRenderer", "sprite": "red:200x200",
            "sortingOrder": 2 } ] },
        { "name": "back", "position": [640, 960], "components": [ { "type": "SpriteRenderer", "sprite": "white:200x200" } ] } ] })"));
    Shoot();
    // The camera looks 100 to the right, so everything shows 100 further left.
    EXPECT_TRUE(Near(At(440, 960), kRed));
    EXPECT_TRUE(Near(At(530, 960), kRed)) << "the higher sorting order covers the later object";
    EXPECT_TRUE(Near(At(580, 960), kWhite));
    EXPECT_TRUE(Near(At(700, 960), {0, 0, 0, 255})) << "the camera's background";
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
    struct Case {
        const char* fill;
        int inX, inY, outX, outY;  // offsets from the image's centre
    };
    // Horizontal fills start at the left, or at the right with origin 1. The vertical quarter is
    // the lowest 50 of 200, so 80 below the centre is filled and the centre is not. For the last
    // case, measured from the bottom-left corner, the points are (120, 160) and (160, 120): about
    // 37 and 53 degrees from straight up, on either side of the 45 that half of the quarter turn
    // reaches.
    const Case cases[] = {
        {R"("fillMethod": "Horizontal", "fillAmount": 0.5)", -50, 0, 50, 0},
        {R"("fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.5)", 50, 0, -50, 0},
        {R"("fillMethod": "Vertical", "fillAmount": 0.25)", 0, -80, 0, 0},
        // From the bottom, clockwise, a quarter: the bottom-left quarter of the disc.
        {R"("fillMethod": "Radial360", "fillAmount": 0.25)", -40, -40, 40, 40},
        {R"("fillMethod": "Radial360", "fillAmount": 0.25, "fillClockwise": false)", 40, -40, -40, -40},
        // From the bottom-left corner, clockwise from straight up: the half above the diagonal.
        {R"("fillMethod": "Radial90", "fillAmount": 0.5)", 20, 60, 60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        ASSERT_TRUE(LoadText("Shot", Scene(std::string(R"({ "name": "gauge", "rect": [0, 0, 200, 200], "components": [
            { "type": "Image", "color": "red", "imageType": "Filled", )") + c.fill + " } ] }")));
        Shoot();
        EXPECT_TRUE(Near(At(540 + c.inX, 960 + c.inY), kRed));
        EXPECT_TRUE(Near(At(540 + c.outX, 960 + c.outY), kBackground));
    }
}

TEST_F(RenderTest, TextShowsItsVisibleCharactersWithoutMovingThem) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "panel", "rect": [0, 0, 800, 200], "components": [ { "type": "Image", "color": "black" } ], "children": [
          { "name": "label", "stretch": true, "components": [ { "type": "Text", "text": "HELLO <color=red>WORLD</color>",
              "fontSize": 80, "alignment": "Center" } ] } ] })")));
    auto* label = Get<engine::Text>("Canvas/panel/label");
    Shoot();
    // The band is the whole panel. Bright wants all three channels high, so the red WORLD is not
    // counted and this is the ink of HELLO alone.
    int all = Bright(140, 860, 940, 1060);
    int left = LeftmostBright(140, 860, 940, 1060);
    EXPECT_GT(all, 1000) << "white ink in the panel";
    EXPECT_GT(left, 140 + 30) << "centred: not at the panel's edge";
    int redInk = 0;
    // WORLD is the second half of a centred line, so its ink is sought right of the middle. Only
    // every fourth row is read, which keeps the count and its threshold small.
    for (int x = 540; x < 940; ++x)
        for (int y = 900; y < 1020; y += 4) {
            Rgba p = At(x, y);
            if (p.r > 200 && p.g < 60 && p.b < 60) ++redInk;
        }
    EXPECT_GT(redInk, 50) << "the rich-text colour";

    label->setMaxVisibleCharacters(2);
    Shoot();
    int two = Bright(140, 860, 940, 1060);
    EXPECT_GT(two, 0);
    // Two of the five white letters should give about two fifths of the ink; three fifths leaves
    // room for letters of unequal weight.
    EXPECT_LT(two, all * 3 / 5) << "H and E of HELLO";
    // The same left edge means that the line is still centred by its full text, not by the two
    // letters shown.
    EXPECT_EQ(LeftmostBright(140, 860, 940, 1060), left) << "typing does not shift the line";

    label->setMaxVisibleCharacters(0);
    Shoot();
    EXPECT_EQ(Bright(140, 860, 940, 1060), 0);
}

// One renderer frame after frame, as the window draws: what it keeps of a label between frames
// follows every change of the label, of its characters' colours and of its fading.
TEST_F(RenderTest, ALabelDrawnFrameAfterFrameFollowsEachChange) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "panel", "rect": [0, 0, 800, 200], "components": [ { "type": "Image", "color": "black" },
              { "type": "CanvasGroup" } ], "children": [
          { "name": "label", "stretch": true, "components": [ { "type": "Text", "text": "HELLO",
              "fontSize": 80, "alignment": "Center" } ] } ] })")));
    auto* label = Get<engine::Text>("Canvas/panel/label");
    target = std::make_unique<app::render::SoftwareTarget>(1080, 1920);
    // Unlike Shoot, this keeps one renderer and one target for the whole test, because only a
    // renderer that lives on can show something outdated.
    app::render::Renderer renderer(target->renderer(), *fonts);
    // Draws and presents one more frame, then answers its white ink.
    auto frame = [&] {
        renderer.Draw(app::render::Viewport::Fit(1080, 1920));
        target->Present();
        return Bright(140, 860, 940, 1060);
    };
    // Reads the frame presented last and draws nothing itself, so frame() has to run first after a
    // change.
    auto redInk = [&] {
        int n = 0;
        for (int x = 140; x < 940; ++x)
            for (int y = 900; y < 1020; y += 4) {
                Rgba p = At(x, y);
                if (p.r > 200 && p.g < 60 && p.b < 60) ++n;
            }
        return n;
    };
    const int hello = frame();
    ASSERT_GT(hello, 500);
    EXPECT_EQ(frame(), hello) << "drawn again the same";

    label->setText("HELLO HELLO");
    // Twice the letters should give about twice the ink; a label still drawn from the old layout
    // would stay at the count of hello.
    EXPECT_GT(frame(), hello * 3 / 2) << "the new text, not the one kept";
    EXPECT_EQ(redInk(), 0);
    // Colours the first H without touching the text, so the renderer must notice a change that
    // leaves the string as it was.
    label->SetCharacterColor(0, engine::Color::red());
    frame();
    EXPECT_GT(redInk(), 20) << "a character's colour set after the layout";

    // The group sits on the panel, so the label fades through its parent and not through a change
    // of its own. The background that then shows is too dark for Bright to count.
    Find("Canvas/panel")->GetComponent<engine::CanvasGroup>()->setAlpha(0);
    EXPECT_EQ(frame(), 0) << "faded out";
    Find("Canvas/panel")->GetComponent<engine::CanvasGroup>()->setAlpha(1);
    label->setText("HI");
    const int hi = frame();
    EXPECT_GT(hi, 0);
    EXPECT_LT(hi, hello / 2);
}

TEST_F(RenderTest, PlaceholdersCarryTheirNameAndPicturesComeFromAssets) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pics");
    {
        // 16 x 8: blue on the left half, yellow on the right.
        SDL_Surface* s = app::Sdl().CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
        // The pitch is the length of a row in bytes and may be more than the 16 pixels need;
        // divided by 4 it counts in pixels of 32 bits, as the pointer does.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    x < 8 ? app::Sdl().MapRGBA(s->format, 0, 0, 255, 255) : app::Sdl().MapRGBA(s->format, 255, 255, 0, 255);
        app::render::SavePng(s, (dir / "pics/two.png").string());
        // Saving leaves the surface with the test, which has to free it.
        app::Sdl().FreeSurface(s);
    }
    // The sprite paths are relative, so the root is set before the scene is loaded.
    engine::Assets::SetRoot(dir);
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "picture", "rect": [-200, 0, 200, 100], "components": [ { "type": "Image", "sprite": "pics/two.png" } ] },
        { "name": "gone", "rect": [200, 0, 200, 100], "components": [ { "type": "Image", "sprite": "pics/none.png", "color": "green" } ] },
        { "name": "rock", "rect": [0, -400, 300, 200], "components": [ { "type": "Image", "sprite": "white" } ] })")));
    Shoot(true);
    // The root and the files stay until the drawing is done; the checks below need only the pixels
    // and the log.
    engine::Assets::SetRoot({});
    std::filesystem::remove_all(dir);
    // The picture covers x 240..440, so 290 lies in its blue left half and 390 in its yellow right
    // half. A mirrored picture would swap them.
    EXPECT_TRUE(Near(At(290, 960), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(390, 960), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(740, 960), kGreen)) << "a missing picture draws its placeholder";
    bool warned = false;
    // A warning counts once an entry names the path; its other wording is free to change.
    for (auto& e : logs().Entries()) warned = warned || e.message.find("pics/none.png") != std::string::npos;
    EXPECT_TRUE(warned);
    // The name is written dark in the top-left corner of the white rock (x 390..690, y 460..660).
    int dark = 0;
    for (int y = 620; y < 660; ++y)
        for (int x = 390; x < 500; ++x) dark += At(x, y).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    EXPECT_TRUE(Near(At(540, 560), kWhite)) << "the rest of the rock is its colour";
}

TEST_F(RenderTest, TheWindowCheckSceneLoadsAndDraws) {
    auto file = test::SourceDir() / "tests/fixtures/window/Showcase.json";
    std::ifstream in(file);
    // A file that does not open gives an empty text, which the next check reports with its path.
    // The extra parentheses round the first iterator keep the line from being read as the
    // declaration of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << file;
    ASSERT_TRUE(LoadText("RenderShowcase", text));
    // Looks at the log before drawing, so it covers what loading the scene has written.
    ExpectCleanLog();
    Shoot();
    EXPECT_TRUE(Near(At(540 - 380, 360), kWhite)) << "the slider's handle at its left end";
}

TEST(RenderFontTest, MissingFontsAreReportedClearly) {
    auto empty = std::filesystem::temp_directory_path() / ("no-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    try {
        // The constructor gets the empty directory as its only place to search and must throw; the
        // line after it runs only if it did not.
        app::render::FontLibrary fonts({empty});
        ADD_FAILURE() << "no error without fonts";
    } catch (const app::render::FontError& e) {
        std::string message = e.what();
        // The message must name the font file, the package that brings it and the directory
        // searched, so that a user can act on it.
        EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
        EXPECT_NE(message.find(empty.string()), std::string::npos) << message;
    }
    std::filesystem::remove_all(empty);
}

TEST(RenderViewportTest, AWindowOfAnotherShapeGetsBarsAndMapsBack) {
    // The height decides the scale: 1000 / 1920 is about 0.521, less than 1000 / 1080. The picture
    // is then 562.5 wide, which leaves a bar of 218.75 on each side and none above or below.
    auto vp = app::render::Viewport::Fit(1000, 1000);
    EXPECT_NEAR(vp.scale, 1000.0f / 1920.0f, 1e-6);
    EXPECT_NEAR(vp.x, (1000 - 1080 * vp.scale) / 2, 1e-3);
    EXPECT_NEAR(vp.y, 0, 1e-3);
    // The bottom-right corner of the screen: x becomes 218.75 + 562.5 = 781.25, and y is flipped,
    // as output rows run down.
    engine::Vector2 out = vp.ToOutput({1080, 0});
    EXPECT_NEAR(out.x, vp.x + 1080 * vp.scale, 1e-3);
    EXPECT_NEAR(out.y, 1000, 1e-3) << "the screen's bottom is the output's last row";
    engine::Vector2 back = vp.ToScreen(out.x, out.y);
    // An output pixel is 1.92 screen units here, so rounding errors grow on the way back and the
    // tolerance is wider.
    EXPECT_NEAR(back.x, 1080, 1e-2);
    EXPECT_NEAR(back.y, 0, 1e-2);
}

}  // namespace
