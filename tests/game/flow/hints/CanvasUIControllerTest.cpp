#include "game/flow/hints/CanvasUIController.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/toolkit/Inventory.h"
#include "game/services/BannerSafeBottom.h"
#include "game/services/PopupRewarded.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CanvasUIControllerTest : public test::GameTest {
protected:
    void Level(bool withInventory) {
        const std::string scene = fmt::format(R"({{ "objects": [
            {{ "name": "Canvas", "components": [ {{ "type": "Canvas" }} ], "children": [
              {{ "name": "Bottom", "rect": [0, -850, 1000, 150] }},
              {{ "name": "Cover", "active": false, "stretch": true, "components": [ {{ "type": "Image" }} ] }},
              {{ "name": "Shop", "active": false, "components": [ {{ "type": "InGameIntegratedShopPanel" }} ] }},
              {{ "name": "SkipSolution", "rect": [0, 700, 400, 120],
                 "components": [ {{ "type": "Image" }}, {{ "type": "Button" }},
                                 {{ "type": "SkipSolutionButton", "skipSolutionButton": "Canvas/SkipSolution" }} ] }}
              {} ] }},
            {{ "name": "UI", "components": [ {{ "type": "CanvasUIController", "bottomButtonHolder": "Canvas/Bottom",
                "disableInputBackground": "Canvas/Cover", "skipSolutionButton": "Canvas/SkipSolution",
                "inGameIntegratedShopPanel": "Canvas/Shop" }} ] }} ] }})",
            withInventory ? R"(, { "name": "Bar", "rect": [0, -700, 1000, 200], "components": [ { "type": "Inventory" } ] })" : "");
        ASSERT_TRUE(LoadText("Level", scene));
    }
    engine::GameObject* Child(const char* name) {
        return engine::GameObject::Find("Canvas")->transform()->Find(name)->gameObject();
    }
};

TEST_F(CanvasUIControllerTest, SkipSolutionButtonTakesOverTheScreen) {
    for (bool withInventory : {false, true}) {
        SCOPED_TRACE(withInventory ? "with an inventory bar" : "without an inventory bar");
        Level(withInventory);
        CanvasUIController* controller = CanvasUIController::instance();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(Child("SkipSolution")->activeSelf());
        const float barY = withInventory ? Child("Bar")->rectTransform()->anchoredPosition().y : 0;

        controller->EnableSkipSolutionButton();
        EXPECT_FALSE(Child("Bottom")->activeSelf());
        EXPECT_TRUE(Child("Cover")->activeSelf());
        EXPECT_TRUE(Child("SkipSolution")->activeSelf());
        if (withInventory) {
            EXPECT_TRUE(Inventory::cur->IsAway());
            EXPECT_EQ(Child("Bar")->rectTransform()->anchoredPosition().y, barY - Inventory::AwayDistance);
        }
        ExpectCleanLog();
    }
}

TEST_F(CanvasUIControllerTest, BottomRowIsKeptAboveTheBannerAndTheShopOpensThroughIt) {
    Level(false);
    EXPECT_NE(Child("Bottom")->GetComponent<BannerSafeBottom>(), nullptr);

    CanvasUIController::instance()->EnableDisableShopPanel(true);
    EXPECT_TRUE(Child("Shop")->activeSelf());
    CanvasUIController::instance()->EnableDisableShopPanel(false);
    EXPECT_FALSE(Child("Shop")->activeSelf());
    // Left without an ad: the rewarded popup holds the pause until it closes.
    EXPECT_TRUE(game::PopupRewarded::isOpen);
    game::PopupRewarded::Close();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CanvasUIControllerTest, ASecondControllerRemovesItself) {
    Level(false);
    CanvasUIController* first = CanvasUIController::instance();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<CanvasUIController>();
    Frames(1);
    EXPECT_EQ(CanvasUIController::instance(), first);
    EXPECT_EQ(other->GetComponent<CanvasUIController>(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr);
}

}  // namespace
}  // namespace game
