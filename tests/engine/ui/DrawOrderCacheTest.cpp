// The drawing order and the rectangles' bounds are kept between raycasts; these tests change the
// hierarchy, the canvases and the transforms between queries and check that no answer is stale.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the graphics, so comparing names also compares order, and a failure prints
// readable lists.
Names NamesOf(const std::vector<Graphic*>& graphics) {
    Names names;
    for (Graphic* g : graphics) names.push_back(g->name());
    return names;
}

// Every rectangle covers the screen centre (540, 960).
const char* kStack = R"({ "scene": "Stack", "objects": [
  { "name": "Main", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "a", "rect": [0, 0, 200, 200], "components": [ { "type": "Image" } ] },
    { "name": "b", "rect": [0, 0, 200, 200], "components": [ { "type": "Image" } ] },
    { "name": "c", "rect": [0, 0, 200, 200], "components": [ { "type": "Image" } ] },
    { "name": "holder", "rect": [0, 0, 300, 300], "children": [
      { "name": "d", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] } ] } ] },
  { "name": "Top", "components": [ { "type": "Canvas", "sortingOrder": 1 } ], "children": [
    { "name": "t", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] } ] } ] })";

class UiDrawOrderCacheTest : public test::EngineTest {
protected:
    // Takes an offset from the centre of a 1080 x 1920 screen, so while the canvas factor is 1 the
    // arguments are in the same coordinates as a top-level "rect" in the scenes. The result is
    // front-most first.
    Names HitsAt(float x, float y) { return NamesOf(GraphicRaycaster::RaycastAll({540 + x, 960 + y})); }
};

TEST_F(UiDrawOrderCacheTest, TheCachedOrderFollowsEveryHierarchyAndSortingChange) {
    ASSERT_TRUE(LoadText("Stack", kStack));
    GameObject* holder = Find("Main/holder");
    struct Step {
        const char* what;
        std::function<void()> change;
        Names hits;  // at the centre, front-most first
    };
    // Each step starts from the state the one before it left. At first Top's sortingOrder of 1
    // puts t in front of all of Main; inside Main later siblings cover earlier ones, and d leads
    // because its holder is the last sibling.
    const Step steps[] = {
        {"as loaded", [] {}, {"t", "d", "c", "b", "a"}},
        {"a sibling moved to the front", [&] { Find("Main/a")->transform()->SetAsLastSibling(); },
         {"t", "a", "d", "c", "b"}},
        {"a sibling moved to the back", [&] { Find("Main/a")->transform()->SetSiblingIndex(0); },
         {"t", "d", "c", "b", "a"}},
        {"the top canvas's sortingOrder lowered", [&] { Get<Canvas>("Top")->sortingOrder = -1; },
         {"d", "c", "b", "a", "t"}},
        {"an object deactivated", [&] { holder->SetActive(false); }, {"c", "b", "a", "t"}},
        {"and activated again", [&] { holder->SetActive(true); }, {"d", "c", "b", "a", "t"}},
        {"an image disabled", [&] { Get<Image>("Main/c")->setEnabled(false); }, {"d", "b", "a", "t"}},
        {"an image destroyed (at the end of the frame, but gone at once)",
         [&] { Destroy(Get<Image>("Main/b")); }, {"d", "a", "t"}},
        {"an object moved to the other canvas", [&] { Find("Main/holder/d")->transform()->SetParent(Find("Top")->transform()); },
         {"a", "d", "t"}},
        {"a nested canvas that sorts on its own",
         [&] {
             // The list stays the same at this step: a was already in front as part of Main, whose
             // order 0 beats Top's -1, and now it gets there with its own 3. It is the -5 of the
             // next step that shows the nested canvas sorting by itself.
             auto* nested = Find("Main/a")->AddComponent<Canvas>();
             nested->overrideSorting = true;
             nested->sortingOrder = 3;
         },
         {"a", "d", "t"}},
        {"the nested canvas below every other", [&] { Get<Canvas>("Main/a")->sortingOrder = -5; }, {"d", "t", "a"}},
        {"the nested canvas no longer sorting on its own", [&] { Get<Canvas>("Main/a")->overrideSorting = false; },
         {"a", "d", "t"}},
        {"an object destroyed at once", [&] { DestroyImmediate(Find("Main/a")); }, {"d", "t"}},
        {"an object created with an image",
         [&] {
             // By now Main has nothing else to draw: a is destroyed, b has lost its image, c's is
             // disabled and d has moved to Top. So e alone stands for Main, ahead of Top at -1.
             GameObject* e = GameObject::Create("e", true);
             e->transform()->SetParent(Find("Main")->transform(), false);
             e->AddComponent<Image>();
         },
         {"e", "d", "t"}},
        {"the top canvas disabled", [&] { Get<Canvas>("Top")->setEnabled(false); }, {"e"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // No frame runs between the change and this query, so the kept order has to notice the
        // change without one.
        EXPECT_EQ(HitsAt(0, 0), s.hits);
        // Everything covers the point: the drawing order is the same list back to front.
        Names drawn = NamesOf(GraphicRaycaster::DrawOrder());
        EXPECT_EQ(Names(drawn.rbegin(), drawn.rend()), s.hits);
        auto order = GraphicRaycaster::DrawOrder();
        // depth counts through all canvases together and without gaps: when e, d and t are drawn,
        // t has 0, d has 1 and e has 2.
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->depth(), static_cast<int>(i));
    }
    // The destruction that Destroy put off takes place in these frames; it must not disturb an
    // order that had already left b out.
    Frames(2);
    EXPECT_EQ(HitsAt(0, 0), (Names{"e"}));
    ExpectCleanLog();
}

// A panel with a child stretched over it and an icon 50 units right of its centre.
const char* kPanel = R"({ "scene": "Panel", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
    { "name": "panel", "rect": [0, 0, 200, 100], "components": [ { "type": "Image" } ], "children": [
      { "name": "fill", "stretch": true, "components": [ { "type": "Image" } ] },
      { "name": "icon", "rect": [50, 0, 20, 20], "components": [ { "type": "Image" } ] } ] } ] } ] })";

TEST_F(UiDrawOrderCacheTest, RectanglesFollowEveryTransformChangeBetweenQueries) {
    ASSERT_TRUE(LoadText("Panel", kPanel));
    auto* panel = Find("Canvas/panel")->rectTransform();
    auto* icon = Find("Canvas/panel/icon")->rectTransform();
    // The panel reaches from -100 to 100 and the icon from 40 to 60, so x 90 meets only the panel
    // and its stretched child.
    EXPECT_EQ(HitsAt(90, 0), (Names{"fill", "panel"}));
    EXPECT_EQ(HitsAt(50, 0), (Names{"icon", "fill", "panel"}));

    // The panel now covers -50 to 50. The icon hangs on the panel's centre, so it stays at 40 to
    // 60 and still takes the point at 45.
    panel->setSizeDelta({100, 100});
    EXPECT_EQ(HitsAt(90, 0), Names{}) << "the stretched child shrinks with its parent";
    EXPECT_EQ(HitsAt(45, 0), (Names{"icon", "fill", "panel"}));

    // The panel now covers -10 to 90 and the icon 80 to 100. Nothing was set on the children, so
    // their kept bounds have to follow a change to the parent.
    panel->setAnchoredPosition({40, 0});
    EXPECT_EQ(HitsAt(85, 0), (Names{"icon", "fill", "panel"}));
    EXPECT_EQ(HitsAt(-15, 0), Names{});

    // The anchored position now places the left edge: the panel covers 40 to 140, its centre moves
    // to 90, and the icon goes to 130 to 150.
    panel->setPivot({0, 0.5f});
    EXPECT_EQ(HitsAt(-15, 0), Names{}) << "now the panel starts at x 40";
    EXPECT_EQ(HitsAt(135, 0), (Names{"icon", "fill", "panel"}));

    // Turned by 45 degrees the icon reaches 14 units from its centre along the axes.
    panel->setPivot({0.5f, 0.5f});
    panel->setAnchoredPosition({0, 0});
    panel->setSizeDelta({200, 100});
    // Back in the first layout, 63 lies 3 units beyond the upright icon. The same point is asked
    // for again once the icon is turned.
    EXPECT_EQ(HitsAt(63, 0), (Names{"fill", "panel"}));
    icon->setLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(HitsAt(63, 0), (Names{"icon", "fill", "panel"}));
    // From the icon's centre this point is (9, 9). The turned square holds points with |x| + |y|
    // up to 14.14, and 18 is more. An upright box around it reaches 14.14 on both axes and does
    // contain the point, so bounds alone would report a hit here.
    EXPECT_EQ(HitsAt(59, 9), (Names{"fill", "panel"})) << "the turned icon's corner is cut away";

    // A scale of 0 flattens the icon to a line without area, so not even its own centre may hit
    // it.
    icon->setLocalScale({0, 1, 1});
    EXPECT_EQ(HitsAt(50, 0), (Names{"fill", "panel"}));
    // Doubled, the turned icon reaches 28.28 from its centre, up to x 78.28. The negative factor
    // swaps its sides, so bounds that took fixed corners as minimum and maximum would come out
    // reversed.
    icon->setLocalScale({-2, 2, 1});
    EXPECT_EQ(HitsAt(75, 0), (Names{"icon", "fill", "panel"})) << "a mirrored, doubled icon";

    // Half the screen: the scaler halves the canvas, and with it every rectangle's pixels.
    Screen::SetResolution(540, 960);
    // The canvas's transform takes up the new factor in a frame, and the two queries below depend
    // on it.
    Frames(1);
    // HitsAt still adds 540 and 960, so -270 and -480 lead to the new centre (270, 480). The
    // panel's half width of 100 units is now 50 pixels: 45 is inside and 55 outside.
    EXPECT_EQ(HitsAt(-270 + 45, -480), (Names{"fill", "panel"}));
    EXPECT_EQ(HitsAt(-270 + 55, -480), Names{});
    ExpectCleanLog();
}

// Two world canvases one behind the other before the camera at z -10.
const char* kBoards = R"({ "scene": "Boards", "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [540, 960, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Near", "position": [540, 960, 0], "components": [ { "type": "Canvas", "renderMode": "WorldSpace" } ],
    "children": [ { "name": "near", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] } ] },
  { "name": "Far", "position": [540, 960, 50], "components": [ { "type": "Canvas", "renderMode": "WorldSpace" } ],
    "children": [ { "name": "far", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] } ] } ] })";

TEST_F(UiDrawOrderCacheTest, WorldCanvasesAreSortedAgainWhenTheyOrTheCameraMove) {
    ASSERT_TRUE(LoadText("Boards", kBoards));
    // Near is 10 units from the camera and Far 60. The next line puts Far at a distance of 5, so
    // from then on its name no longer matches its place.
    EXPECT_EQ(HitsAt(0, 0), (Names{"near", "far"}));
    Find("Far")->transform()->setPosition({540, 960, -5});
    EXPECT_EQ(HitsAt(0, 0), (Names{"far", "near"}));
    // Looking back from z 100, the camera is 100 units from Near and 105 from Far, so the order
    // turns round although neither canvas has moved.
    Find("Main Camera")->transform()->setPosition({540, 960, 100});
    Find("Main Camera")->transform()->setEulerAngles({0, 180, 0});
    // Seen from behind, the canvas at z 0 is the nearer one again; x is mirrored.
    EXPECT_EQ(HitsAt(0, 0), (Names{"near", "far"}));
    ExpectCleanLog();
}

// --- the bounds only rule out what the exact test would refuse ---

float Uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

// About 55% stay unrotated, 30% turn in the plane, 10% tilt out of it and 5% get a quaternion
// whose length is left as drawn. In that last case w is at least 0.2, so the quaternion cannot be
// all zeros.
Quaternion RandomRotation(std::mt19937& rng) {
    float kind = Uniform(rng, 0, 1);
    if (kind < 0.55f) return Quaternion::identity();
    if (kind < 0.85f) return Quaternion::Euler({0, 0, Uniform(rng, -180, 180)});
    if (kind < 0.95f) return Quaternion::Euler({Uniform(rng, -80, 80), Uniform(rng, -80, 80), Uniform(rng, -180, 180)});
    return {0, 0, Uniform(rng, -1, 1), Uniform(rng, 0.2f, 1.5f)};  // not a unit quaternion
}

Vector3 RandomScale(std::mt19937& rng) {
    // Zeros flatten a rectangle, negative values mirror it, and 1e-3 and 250 widen the range of
    // sizes; nesting multiplies them. Listing {1, 1, 1} three times makes the plain case 3 of 11.
    const Vector3 scales[] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0.5f, 0.5f, 1}, {2, 3, 1}, {-1, 1, 1},
                              {1, -2, 1}, {0, 1, 1}, {1e-3f, 1e-3f, 1}, {1, 1, 0}, {250, 250, 1}};
    // The distribution includes both ends, hence size - 1.
    return scales[std::uniform_int_distribution<size_t>(0, std::size(scales) - 1)(rng)];
}

void Randomise(RectTransform* rt, std::mt19937& rng) {
    // Braced lists are evaluated from left to right, so x is drawn before y on every compiler.
    Vector2 a{Uniform(rng, -0.2f, 1.2f), Uniform(rng, -0.2f, 1.2f)};
    // Half the time the anchors coincide and sizeDelta alone gives the size. Otherwise the
    // rectangle also depends on its parent's size, and b may lie below a; together with sizes down
    // to -40 this can give a negative width or height.
    Vector2 b = Uniform(rng, 0, 1) < 0.5f ? a : Vector2{Uniform(rng, -0.2f, 1.2f), Uniform(rng, -0.2f, 1.2f)};
    rt->setAnchorMin(a);
    rt->setAnchorMax(b);
    rt->setPivot({Uniform(rng, -0.5f, 1.5f), Uniform(rng, -0.5f, 1.5f)});
    rt->setSizeDelta({Uniform(rng, -40, 300), Uniform(rng, -40, 300)});
    rt->setAnchoredPosition3D({Uniform(rng, -400, 400), Uniform(rng, -400, 400), Uniform(rng, -30, 30)});
    rt->setLocalRotation(RandomRotation(rng));
    rt->setLocalScale(RandomScale(rng));
}

// The answer from scratch: every graphic of the one canvas in hierarchy order, exact test each.
std::vector<Graphic*> ExactHits(Transform* canvas, Vector2 p) {
    std::vector<Graphic*> order;
    // Parents go in before their children and siblings in order, which matches the drawing order
    // while no nested canvas sorts on its own. The std::function gives the lambda a name to call
    // itself by.
    std::function<void(Transform*)> walk = [&](Transform* t) {
        // Returning here drops the whole subtree, since nothing below an inactive object is active
        // in the hierarchy.
        if (!t->gameObject()->activeInHierarchy()) return;
        for (Graphic* g : t->gameObject()->GetComponents<Graphic>())
            if (g->isActiveAndEnabled()) order.push_back(g);
        // Reached even when the object's own graphic is disabled or absent, because its children
        // can still be hit.
        for (Transform* c : t->children()) walk(c);
    };
    walk(canvas);
    std::vector<Graphic*> hits;
    // Goes through the list from the end, since what is drawn last is in front.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->Raycast(p, nullptr)) hits.push_back(*it);
    return hits;
}

TEST_F(UiDrawOrderCacheTest, TheBoundsNeverDropAHitOfTheExactTest) {
    ASSERT_TRUE(LoadText("Random", R"({ "scene": "Random", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ] } ] })"));
    Transform* canvas = Find("Canvas")->transform();
    // The seed is fixed, so with the same standard library each run builds the same scene and
    // probes, and a failure can be repeated.
    std::mt19937 rng(20240611);
    std::vector<RectTransform*> rects;
    for (int i = 0; i < 40; ++i) {
        std::string name = "r";
        name += std::to_string(i);
        GameObject* go = GameObject::Create(name, true);
        // The test for an empty list has to come first, as size() - 1 would wrap round to a huge
        // index. About 70% of the later rectangles hang under an earlier one, so rotations and
        // scales pile up along the chain.
        Transform* parent = rects.empty() || Uniform(rng, 0, 1) < 0.3f
                                ? canvas
                                : rects[std::uniform_int_distribution<size_t>(0, rects.size() - 1)(rng)];
        go->transform()->SetParent(parent, false);
        // The rest have no graphic to hit but still pass their transform on to their children.
        if (Uniform(rng, 0, 1) < 0.85f) go->AddComponent<Image>();
        rects.push_back(go->rectTransform());
        Randomise(rects.back(), rng);
    }
    int hits = 0, probes = 0;
    // A round makes 40 rectangles * 9 points * 7 offsets = 2520 probes, 7560 over the three. The
    // second and third rounds query rectangles that moved after their bounds had been used.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (RectTransform* rt : rects) {
            auto corners = rt->GetWorldCorners();
            std::vector<Vector2> points;
            // Adds the four corners and the middle of each edge, with % 4 joining the last corner
            // to the first. Near the outline, rounding can most easily make the bounds and the
            // exact test disagree.
            for (int k = 0; k < 4; ++k) {
                Vector3 c = corners[static_cast<size_t>(k)], n = corners[static_cast<size_t>((k + 1) % 4)];
                points.push_back({c.x, c.y});
                points.push_back({(c.x + n.x) / 2, (c.y + n.y) / 2});
            }
            points.push_back({Uniform(rng, 0, 1080), Uniform(rng, 0, 1920)});
            // On the edges and just either side of them.
            const Vector2 offsets[] = {{0, 0}, {1e-3f, 0}, {-1e-3f, 0}, {0, 1e-3f}, {0, -1e-3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}};
            for (Vector2 p : points)
                for (Vector2 d : offsets) {
                    Vector2 q = p + d;
                    auto expected = ExactHits(canvas, q);
                    // Compares the graphics and their order. ASSERT ends the test at the first
                    // difference; otherwise one wrong bound could fail again at a great many
                    // probes.
                    ASSERT_EQ(GraphicRaycaster::RaycastAll(q), expected) << "at " << q.x << ", " << q.y;
                    hits += static_cast<int>(expected.size());
                    ++probes;
                }
        }
        // Changes between queries: the bounds must follow each of them.
        for (int k = 0; k < 12; ++k) Randomise(rects[std::uniform_int_distribution<size_t>(0, rects.size() - 1)(rng)], rng);
    }
    // hits adds up every graphic under a probe, so one probe can count several times; the total
    // has to pass 7560 / 4 = 1890. If nearly all the lists were empty, the comparisons above would
    // pass without showing much.
    EXPECT_GT(hits, probes / 4) << "the probes should hit often enough to mean something";
}

}  // namespace
