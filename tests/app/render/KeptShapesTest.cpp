// The software drawing that keeps rounded panels and discs as textures between frames paints
// exactly the pixels of the drawing that fills their triangles every frame: the game's screens
// are drawn both ways, frame after frame while they animate, and compared pixel for pixel.
#include <cstring>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/DataManager.h"
#include "support/ServicesFixture.h"

namespace {

using app::render::Renderer;
using app::render::SoftwareTarget;

// The first pixel where two pictures of one size differ, as text; empty when none does.
std::string FirstDifference(const SoftwareTarget& a, const SoftwareTarget& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.Pixel(x, y) == b.Pixel(x, y))) {
                auto text = [](app::render::Rgba p) {
                    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
                           std::to_string(p.a) + ")";
                };
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + text(a.Pixel(x, y)) + " kept, " +
                       text(b.Pixel(x, y)) + " filled";
            }
    return "";
}

// Both drawings of the running engine, side by side at one size.
class SideBySide {
public:
    SideBySide(app::render::FontLibrary& fonts, int width, int height)
        : keptTarget_(width, height),
          filledTarget_(width, height),
          kept_(keptTarget_.renderer(), fonts, keptTarget_.pixelFormat()),
          filled_(filledTarget_.renderer(), fonts) {}

    // Draws a frame both ways; answers how many shapes came from kept textures.
    int Draw() {
        auto vp = app::render::Viewport::Fit(keptTarget_.width(), keptTarget_.height());
        int kept = kept_.Draw(vp).keptShapes;
        EXPECT_EQ(filled_.Draw(vp).keptShapes, 0);
        keptTarget_.Present();
        filledTarget_.Present();
        return kept;
    }
    std::string Difference() const { return FirstDifference(keptTarget_, filledTarget_); }

private:
    SoftwareTarget keptTarget_, filledTarget_;
    Renderer kept_, filled_;
};

class KeptShapesTest : public test::ServicesTest, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<app::render::FontLibrary>(); }
    static void TearDownTestSuite() { fonts.reset(); }
    static std::unique_ptr<app::render::FontLibrary> fonts;
};

std::unique_ptr<app::render::FontLibrary> KeptShapesTest::fonts;

// Screens full of panels, discs and masks, at the benchmark's quarter size and at a size whose
// scale leaves the shapes' corners between pixels.
TEST_P(KeptShapesTest, AScreenDrawnFromKeptShapesIsTheSamePicture) {
    game::DataManager::playerData().SetLastReachedLevel(40);
    ASSERT_TRUE(Load(GetParam()));
    Frames(2);
    for (auto [width, height] : {std::pair{270, 480}, std::pair{333, 592}}) {
        SideBySide pictures(*fonts, width, height);
        int kept = 0;
        for (int frame = 0; frame < 6; ++frame) {
            kept += pictures.Draw();
            ASSERT_EQ(pictures.Difference(), "") << GetParam() << " at " << width << " x " << height << ", frame " << frame;
            Frames(1);
        }
        // The first frame meets each shape, the second keeps it, later ones draw it from there.
        EXPECT_GT(kept, 0) << GetParam() << " at " << width << " x " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptShapesTest, ::testing::Values("AllLevels", "Home", "Shop", "Pets"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A panel moved by a fraction of a pixel lands on other pixels: it is not drawn from the texture
// kept of it where it stood; one running off the picture's left edge is filled as before.
TEST_F(KeptShapesTest, AShapeMovedByAFractionIsDrawnWhereItNowStands) {
    ASSERT_TRUE(LoadText("Shot", R"({ "scene": "Shot", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
        "children": [
          { "name": "panel", "rect": [0, 0, 300, 200], "components": [ { "type": "Image", "sprite": "red" } ] },
          { "name": "glass", "rect": [40, 30, 300, 200], "components": [ { "type": "Image", "sprite": "white", "color": "#4080ff80" } ] }
        ] } ] })"));
    SideBySide pictures(*fonts, 270, 480);
    auto* glass = Find("Canvas/glass")->GetComponent<engine::RectTransform>();
    int kept = 0;
    for (float x : {40.0f, 40.0f, 40.0f, 41.3f, 41.3f, 42.1f, 42.1f, 42.1f, -700.0f, -700.0f, -700.0f}) {
        glass->setAnchoredPosition({x, 30});
        kept += pictures.Draw();
        ASSERT_EQ(pictures.Difference(), "") << "glass at x " << x;
    }
    EXPECT_GT(kept, 0);
}

}  // namespace
