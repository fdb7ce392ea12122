/*
 * Tests how cameras map between screen and world, which camera counts as the main one, and how
 * components learn that they enter or leave the view. Each test places cameras from code or scene
 * text, or relies on the default one that stands in when a scene has none. The expected numbers
 * assume a 1080 x 1920 screen, and the z of a screen point is its distance from the camera.
 */
#include "engine/core/Behaviour.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public test::EngineTest {
protected:
    Camera* MakeCamera(const char* name, Vector3 at, const char* tag = nullptr) {
        GameObject* go = GameObject::Create(name);
        // Without a tag the object keeps the one it was created with.
        if (tag) go->setTag(tag);
        go->transform()->setPosition(at);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WithoutASceneCameraWorldAndScreenPointsCoincide) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->isDefault());
    // Half the screen's height, so one unit is one pixel; with the camera at the screen's centre,
    // both coordinate systems share their origin.
    EXPECT_EQ(cam->orthographicSize(), 960);
    EXPECT_EQ(cam->transform()->position(), Vector3(540, 960, -10));
    EXPECT_EQ(cam->ScreenToWorldPoint({100, 1800, 10}), Vector3(100, 1800, 0));
    // Points off the screen are mapped too, not clamped.
    EXPECT_EQ(cam->WorldToScreenPoint({-20, 30, 0}), Vector3(-20, 30, 10));
    EXPECT_EQ(cam->ViewportToWorldPoint({0.5f, 1, 10}), Vector3(540, 1920, 0));
    EXPECT_EQ(cam->ScreenToWorld2D({7, 8}), Vector2(7, 8));
    EXPECT_EQ(GameObject::Find("Default Camera"), nullptr) << "it lives outside every scene";
    EXPECT_TRUE(Camera::allCameras().empty());

    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Camera::main()->ScreenToWorldPoint({700, 10, 10}), Vector3(700, 10, 0)) << "it follows the screen";
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
    Camera* first = MakeCamera("first", {0, 0, -10});
    Camera* tagged = MakeCamera("tagged", {0, 0, -10}, "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Disabling the component and deactivating its object both take a camera out of the choice.
    // With none left, main() gives the default camera, which is not counted.
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(Camera::main()->isDefault());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, ARolledZoomedCameraMapsBothWays) {
    Camera* cam = MakeCamera("cam", {1000, 2000, -10}, "MainCamera");
    cam->transform()->setEulerAngles({0, 0, 90});
    cam->setOrthographicSize(480);  // half a pixel per unit: zoomed in twice
    // Right of the screen centre is world up when the view is rolled a quarter turn.
    EXPECT_EQ(cam->ScreenToWorldPoint({540 + 200, 960, 10}), Vector3(1000, 2100, 0));
    // The view is 960 units high on 1920 pixels, half a unit a pixel. 100 pixels up are 50 units,
    // and after the quarter turn up points to world left: 1000 - 50 = 950.
    EXPECT_EQ(cam->ScreenToWorld2D({540, 960 + 100}), Vector2(950, 2000));
    // The second point lies far outside the view; the round trip has to hold there as well.
    for (Vector3 w : {Vector3{1010, 1990, 0}, Vector3{-300, 42, 0}}) {
        Vector3 s = cam->WorldToScreenPoint(w);
        EXPECT_EQ(cam->ScreenToWorldPoint(s), w);
    }
    Camera::Ray ray = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    // The ray starts on the near clip plane, not at the camera itself.
    EXPECT_EQ(ray.origin, Vector3(1000, 2000, -10 + cam->nearClipPlane()));
}

TEST_F(CameraTest, VisibilityFollowsTheRolledView) {
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    cam->setOrthographicSize(100);  // with 9:16 the view is 112.5 x 200
    struct Case { Rect bounds; float roll; bool visible; };
    // Half the view's width is 56.25, so a box starting at 56 reaches in and one starting at 57
    // does not. A quarter turn swaps the axes: x then reaches to 100 and y to 56.25. The last box
    // covers the whole view although none of its corners is inside, so a test of corners alone
    // would fail.
    for (const Case& c : {Case{{-10, -10, 20, 20}, 0, true}, Case{{56, 0, 10, 10}, 0, true},
                          Case{{57, 0, 10, 10}, 0, false}, Case{{0, 101, 5, 5}, 0, false},
                          Case{{90, 0, 5, 5}, 90, true}, Case{{0, 90, 5, 5}, 90, false},
                          Case{{-1000, -1000, 2000, 2000}, 30, true}}) {
        cam->transform()->setEulerAngles({0, 0, c.roll});
        EXPECT_EQ(cam->IsVisible(c.bounds), c.visible) << c.bounds.x << "," << c.bounds.y << " roll " << c.roll;
    }
}

// A renderer-like component that reports its bounds and records the camera's notices.
class Shown : public Behaviour {
public:
    Vector2 size{10, 10};
    std::vector<std::string> notices;
    int tracking = 0;
    void Awake() override {
        // The callback gives a rectangle centred on the object, worked out anew from its position.
        // The returned number is what IsTrackedVisible and StopTracking need later.
        tracking = Camera::TrackVisibility(this, [this] {
            Vector2 p = transform()->position();
            return Rect(p - size * 0.5f, size);
        });
    }
    void OnBecameVisible() override { notices.push_back("visible"); }
    void OnBecameInvisible() override { notices.push_back("invisible"); }
};

TEST_F(CameraTest, RenderersHearWhenTheyEnterAndLeaveTheView) {
    GameObject* go = GameObject::Create("spell");
    go->transform()->setPosition({540, 960, 0});
    auto* shown = go->AddComponent<Shown>();
    Frames(1);
    EXPECT_EQ(shown->notices, std::vector<std::string>{"visible"});
    EXPECT_TRUE(Camera::IsTrackedVisible(shown->tracking));
    go->transform()->setPosition({2000, 960, 0});
    Frames(2);
    EXPECT_EQ(shown->notices, (std::vector<std::string>{"visible", "invisible"}));
    // The centre is outside the 1080 wide screen, but half the width is 5, so the left edge is at
    // 1079.
    go->transform()->setPosition({1084, 960, 0});  // its edge still inside the screen
    Frames(1);
    EXPECT_EQ(shown->notices.back(), "visible");
    shown->setEnabled(false);  // a disabled renderer is seen by no camera
    Frames(1);
    EXPECT_EQ(shown->notices.back(), "invisible");
    EXPECT_FALSE(Camera::IsTrackedVisible(shown->tracking));
    Camera::StopTracking(shown->tracking);
    shown->setEnabled(true);
    Frames(1);
    // Still the four notices from before: once tracking has stopped, enabling the component again
    // brings no fifth.
    EXPECT_EQ(shown->notices.size(), 4u);
}

TEST_F(CameraTest, ACameraComesFromASceneFile) {
    ASSERT_TRUE(LoadText("Cam", R"({ "scene": "Cam", "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        { "type": "Camera", "orthographicSize": 5, "backgroundColor": "#202020", "clearFlags": "SolidColor",
          "depth": 90, "nearClipPlane": 1, "farClipPlane": 1000 } ] } ] })"));
    Camera* cam = Camera::main();
    ASSERT_FALSE(cam->isDefault());
    EXPECT_EQ(cam->depth(), 90);
    EXPECT_EQ(cam->nearClipPlane(), 1);
    // The view is 10 units high, so the screen's top-right corner is 5 up and 5 * 1080 / 1920 =
    // 2.81 to the right. A distance of 100 from z -10 gives 90.
    EXPECT_EQ(cam->ScreenToWorldPoint({1080, 1920, 100}), Vector3(5 * 1080.0f / 1920.0f, 5, 90));
    ExpectCleanLog();
}

}  // namespace
