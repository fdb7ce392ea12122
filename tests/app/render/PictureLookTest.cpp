#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "app/render/TextureCache.h"
#include "engine/io/Assets.h"
#include "engine/ui/SpriteCatalogue.h"
#include "support/EngineTest.h"

using app::render::Rgba;

namespace {

// Pictures of the game's picture set on scenes drawn at the full 1080 x 1920: a rect [x, y, w, h]
// of a screen-overlay canvas is centred on screen (540 + x, 960 + y).
class PictureLookTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<app::render::FontLibrary>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    void Shoot() {
        target = std::make_unique<app::render::SoftwareTarget>(1080, 1920);
        app::render::Renderer renderer(target->renderer(), *fonts);
        renderer.Draw(app::render::Viewport::Fit(1080, 1920));
        target->Present();
    }
    std::string Scene(const std::string& children) const {
        return R"({ "scene": "Shot", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                    "children": [ )" + children + " ] } ] }";
    }
    // Pixels of a screen rectangle (origin bottom-left) that `test` accepts.
    template <class F> int Count(int x0, int y0, int x1, int y1, F test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(target->Pixel(x, 1920 - y)) ? 1 : 0;
        return n;
    }
    static bool Yellowish(Rgba p) { return p.r > 180 && p.g > 130 && p.b < 110; }

    static std::unique_ptr<app::render::FontLibrary> fonts;
    std::unique_ptr<app::render::SoftwareTarget> target;
};

std::unique_ptr<app::render::FontLibrary> PictureLookTest::fonts;

TEST_F(PictureLookTest, NamesAndCatalogueEntriesDrawPicturesShapesAndFigures) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "key", "rect": [-300, 600, 200, 200], "components": [ { "type": "Image", "sprite": "gray" } ] },
        { "name": "keyTrig", "rect": [0, 600, 200, 200], "components": [ { "type": "Image", "sprite": "gray" } ] },
        { "name": "thing", "rect": [300, 600, 200, 200], "components": [ { "type": "Image", "sprite": "key" } ] },
        { "name": "liora", "rect": [-300, 0, 200, 400], "components": [ { "type": "Image", "sprite": "gray" } ],
          "children": [ { "name": "Face", "rect": [0, 130, 120, 120], "components": [ { "type": "Image", "sprite": "wheat" } ] } ] },
        { "name": "panel", "rect": [300, 0, 200, 200], "components": [ { "type": "Image", "sprite": "red" } ] })")));
    Shoot();
    auto gray = [](Rgba p) { return p.r == 128 && p.g == 128 && p.b == 128; };
    // A grey placeholder named "key" shows the key picture, as does a sprite naming the entry.
    EXPECT_GT(Count(140, 1460, 340, 1660, Yellowish), 4000);
    EXPECT_EQ(Count(140, 1460, 340, 1660, gray), 0);
    EXPECT_GT(Count(740, 1460, 940, 1660, Yellowish), 4000);
    // A drop area keeps its colour, all of it.
    EXPECT_GT(Count(460, 1480, 620, 1640, gray), 160 * 160 - 10);
    // Liora's face is her figure's face; her body takes her figure's colour, not the scene's grey.
    EXPECT_GT(Count(180, 1030, 300, 1150, Yellowish), 3000);
    auto pink = [](Rgba p) { return p.r > 240 && p.g > 90 && p.g < 120 && p.b > 170; };
    EXPECT_GT(Count(160, 800, 320, 900, pink), 160 * 100 - 10);
    // A plain panel has rounded corners: its very corner shows what lies behind.
    auto red = [](Rgba p) { return p.r == 255 && p.g == 0 && p.b == 0; };
    EXPECT_EQ(Count(740, 860, 744, 864, red), 0);
    EXPECT_EQ(Count(800, 900, 900, 1000, red), 100 * 100);
}

// The strip of the studio's other games is drawn in its own colour: "cross" alone dresses a
// placeholder as a wrong-answer cross, which a cross-promotion strip is not.
TEST_F(PictureLookTest, ACrossPromotionStripKeepsItsColour) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "CrossPromo", "rect": [0, -600, 1000, 200], "components": [ { "type": "Image", "sprite": "teal" } ] },
        { "name": "cross", "rect": [0, 300, 300, 300], "components": [ { "type": "Image", "sprite": "teal" } ] })")));
    Shoot();
    auto teal = [](Rgba p) { return p.r == 0 && p.g == 128 && p.b == 128; };
    auto red = [](Rgba p) { return p.r > 180 && p.g < 90 && p.b < 90; };
    EXPECT_GT(Count(100, 300, 980, 420, teal), 880 * 120 - 10);
    EXPECT_EQ(Count(40, 260, 1040, 460, red), 0);
    // A thing named a cross alone still shows the cross.
    EXPECT_GT(Count(390, 1110, 690, 1410, red), 1000);
}

// A character whose face is a sibling of its own ("liora" beside "lioraFace0") is that face's
// body: one face, not a second face picture drawn over the body.
TEST_F(PictureLookTest, ACharacterBesideItsFaceIsTheBodyUnderIt) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "liora", "rect": [0, 0, 200, 400], "components": [ { "type": "Image", "sprite": "gray" } ] },
        { "name": "lioraFace0", "rect": [0, 130, 120, 120], "components": [ { "type": "Image", "sprite": "wheat" } ] })")));
    Shoot();
    EXPECT_GT(Count(480, 1030, 600, 1150, Yellowish), 3000);
    auto pink = [](Rgba p) { return p.r > 240 && p.g > 90 && p.g < 120 && p.b > 170; };
    EXPECT_GT(Count(460, 800, 620, 1000, pink), 160 * 200 - 10);
}

// A face that changes mood in play keeps its character's face, with the mood as a badge on its
// corner; a mood away from any character is the mood's picture.
TEST_F(PictureLookTest, AMoodOnAFaceIsTheCharactersFaceWithABadge) {
    auto face = [](int x, const char* sprite) {
        return R"({ "name": "liora", "rect": [)" + std::to_string(x) + R"(, 0, 200, 400], "components": [ { "type": "Image", "sprite": "gray" } ],
          "children": [ { "name": "Face", "rect": [0, 130, 160, 160], "components": [ { "type": "Image", "sprite": ")" + sprite + R"(" } ] } ] },)";
    };
    ASSERT_TRUE(LoadText("Shot", Scene(face(-300, "wheat") + face(0, "happymood") + R"(
        { "name": "blob", "rect": [300, 0, 200, 200], "components": [ { "type": "Image", "sprite": "gray" } ],
          "children": [ { "name": "face", "rect": [0, 0, 160, 160], "components": [ { "type": "Image", "sprite": "sadmood" } ] } ] })")));
    Shoot();
    auto hair = [](Rgba p) { return p.r > 60 && p.r < 140 && p.g > 30 && p.g < 90 && p.b < 60; };
    // Both faces are Liora's (her brown hair) ...
    int plainHair = Count(160, 1010, 320, 1170, hair), moodHair = Count(460, 1010, 620, 1170, hair);
    EXPECT_GT(plainHair, 1000);
    EXPECT_GT(moodHair, plainHair / 2);
    // ... and only the second carries a badge over its top-right corner, where the plain one
    // shows its hair or the body behind it.
    int differ = 0;
    for (int y = 1120; y < 1190; ++y)
        for (int x = 570; x < 640; ++x) {
            Rgba a = target->Pixel(x - 300, 1920 - y), b = target->Pixel(x, 1920 - y);
            differ += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    EXPECT_GT(differ, 1500);
    // The mood alone on a thing that is no character: the sad face's yellow, not a grey panel.
    EXPECT_GT(Count(780, 880, 940, 1040, Yellowish), 8000);
}

// An icon of the mouse mode is its picture on a round disc of its colour: the disc's colour
// near its rim but not in the rectangle's corners, the picture's colours in its middle.
TEST_F(PictureLookTest, AnIconIsItsPictureOnADiscOfItsColour) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "Shake", "rect": [0, 0, 300, 300], "components": [ { "type": "Image", "sprite": "pc_shake" } ] })")));
    Shoot();
    const auto* entry = engine::SpriteCatalogue::Current().Find("pc_shake");
    ASSERT_TRUE(entry && entry->disc);
    const engine::Color disc = *entry->disc;
    auto isDisc = [&](Rgba p) {
        return std::abs(p.r - int(disc.r * 255)) < 3 && std::abs(p.g - int(disc.g * 255)) < 3 && std::abs(p.b - int(disc.b * 255)) < 3;
    };
    // The rim: a band inside the circle left of the picture.
    EXPECT_GT(Count(400, 950, 420, 970, isDisc), 380);
    // The corners of the rectangle stay what lies behind.
    EXPECT_EQ(Count(392, 812, 402, 822, isDisc), 0);
    // The middle is the picture, not the disc.
    EXPECT_LT(Count(510, 930, 570, 990, isDisc), 3600 / 2);
}

// A tinted picture is its picture drawn in the tint: the rating screen's star not chosen is the
// chosen star faded, on the same spot.
TEST_F(PictureLookTest, ATintedPictureIsItsPictureFaded) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "Back", "rect": [0, 0, 1080, 1920], "components": [ { "type": "Image", "sprite": "#000000" } ] },
        { "name": "Full", "rect": [-200, 0, 300, 300], "components": [ { "type": "Image", "sprite": "star" } ] },
        { "name": "Empty", "rect": [200, 0, 300, 300], "components": [ { "type": "Image", "sprite": "star_empty" } ] })")));
    Shoot();
    auto lit = [](Rgba p) { return p.r > 180 && p.g > 130; };
    auto drawn = [](Rgba p) { return p.r > 20 || p.g > 20 || p.b > 20; };
    int fullLit = Count(190, 810, 490, 1110, lit), emptyLit = Count(590, 810, 890, 1110, lit);
    EXPECT_GT(fullLit, 20000);
    EXPECT_LT(emptyLit, fullLit / 10);
    // The faded star still shows its shape where the full one is drawn.
    EXPECT_GT(Count(590, 810, 890, 1110, drawn), Count(190, 810, 490, 1110, drawn) * 8 / 10);
}

// A picture on a turned object turns with it: each pixel of the upright ship shows again where
// the turn carries it, whichever way and however far the object is turned.
TEST_F(PictureLookTest, APictureTurnsWithItsObject) {
    struct Case {
        int degrees;
        int cos, sin;
    };
    for (const Case c : {Case{90, 0, 1}, Case{-90, 0, -1}, Case{180, -1, 0}}) {
        SCOPED_TRACE(c.degrees);
        ASSERT_TRUE(LoadText("Shot", Scene(R"(
            { "name": "upright", "rect": [-250, 0, 300, 300], "components": [ { "type": "Image", "sprite": "ship" } ] },
            { "name": "turned", "rect": [250, 0, 300, 300], "rotation": )" + std::to_string(c.degrees) + R"(,
              "components": [ { "type": "Image", "sprite": "ship" } ] })")));
        Shoot();
        auto near = [](Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; };
        const Rgba backdrop = target->Pixel(5, 5);
        int inked = 0, same = 0;
        for (int row = 820; row < 1100; row += 2)
            for (int x = 150; x < 430; x += 2) {
                const Rgba upright = target->Pixel(x, row);
                if (near(upright, backdrop)) continue;
                ++inked;
                // Output rows run down, so a turn the other way round carries a pixel's centre
                // from the upright centre (290, 960) to the turned one's (790, 960).
                const float ox = static_cast<float>(x) + 0.5f - 290, oy = static_cast<float>(row) + 0.5f - 960;
                const float tx = static_cast<float>(c.cos) * ox + static_cast<float>(c.sin) * oy;
                const float ty = -static_cast<float>(c.sin) * ox + static_cast<float>(c.cos) * oy;
                const int tx0 = static_cast<int>(std::floor(790 + tx)), ty0 = static_cast<int>(std::floor(960 + ty));
                // Within a pixel of it: the renderer may round an edge either way.
                bool found = false;
                for (int j = -1; j <= 1 && !found; ++j)
                    for (int i = -1; i <= 1 && !found; ++i) found = near(upright, target->Pixel(tx0 + i, ty0 + j));
                same += found ? 1 : 0;
            }
        ASSERT_GT(inked, 2000);
        EXPECT_GT(same, inked * 95 / 100);
    }
}

TEST_F(PictureLookTest, InlineSpriteTagsInTextsAreTheirIcons) {
    ASSERT_TRUE(LoadText("Shot", Scene(R"(
        { "name": "Label", "rect": [0, 0, 600, 120],
          "components": [ { "type": "Text", "text": "<sprite name=coin>", "fontSize": 100, "alignment": "MiddleCenter", "color": "black" } ] })")));
    Shoot();
    // The coin's gold where a black square stood before.
    EXPECT_GT(Count(440, 900, 640, 1020, Yellowish), 1500);
}

TEST_F(PictureLookTest, EveryPictureOfTheCatalogueDrawsAsOnePicture) {
    const auto& cat = engine::SpriteCatalogue::Current();
    ASSERT_GT(cat.entries().size(), 200u);
    app::render::SoftwareTarget t(64, 64);
    app::render::TextureCache cache(t.renderer(), *fonts);
    std::string broken;
    for (const auto& [name, e] : cat.entries()) {
        if (e.kind == engine::CatalogueEntry::Kind::Shape) continue;
        const auto* pic = cache.Emoji(e.picture);
        // A sequence the font does not join draws as several pictures side by side.
        if (!pic || pic->width > pic->height * 3 / 2) broken += " " + name;
    }
    EXPECT_EQ(broken, "") << "pictures missing from the emoji font or drawn in pieces";
}

}  // namespace
