// The screens around the levels (home, the map, pets, shop, settings, the end screens and the
// seven mini-games), laid out so that no control covers another as the screen shows: two
// buttons that overlap take each other's taps. What a scroll view or a mask hides counts only
// where it shows; a control inside another is a part of it.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "support/GameTest.h"
#include "support/ScreenBox.h"

namespace {

using test::Box;

const std::set<std::string> kControls = {"Button", "ButtonExtended", "Toggle", "Slider", "Scrollbar", "DraggableItem"};

struct Control {
    Box box;
    engine::Transform* transform = nullptr;
};

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (auto* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

bool IsControl(const engine::GameObject* go) {
    for (const auto& c : go->components()) {
        if (!kControls.count(c->typeName())) continue;
        auto* b = dynamic_cast<const engine::Behaviour*>(c.get());
        if (!b || b->enabled()) return true;
    }
    return false;
}

// The box as it shows: cut to every mask above it.
std::optional<Box> ShownBox(engine::GameObject* go) {
    auto box = test::ScreenBox(go, PathOf(go));
    for (auto* t = go->transform()->parent(); box && t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<engine::Mask>();
        auto* rect = t->gameObject()->GetComponent<engine::RectMask2D>();
        if (!(mask && mask->enabled() && mask->MaskEnabled()) && !(rect && rect->enabled())) continue;
        auto clip = test::ScreenBox(t->gameObject(), "");
        if (!clip) continue;
        box->x0 = std::max(box->x0, clip->x0);
        box->y0 = std::max(box->y0, clip->y0);
        box->x1 = std::min(box->x1, clip->x1);
        box->y1 = std::min(box->y1, clip->y1);
        if (box->x0 >= box->x1 || box->y0 >= box->y1) return std::nullopt;
    }
    return box;
}

void Collect(engine::Transform* t, std::vector<Control>& out) {
    engine::GameObject* go = t->gameObject();
    // Shrunk to nothing, a control waits for its turn (the mini-games' continue button grows
    // where the play button shrank).
    engine::Vector3 scale = t->localScale();
    if (!go->activeInHierarchy() || engine::CanvasGroup::EffectiveAlpha(go) <= 0.01f || scale.x == 0 || scale.y == 0) return;
    if (IsControl(go) && engine::CanvasGroup::AllowsInteraction(go))
        if (auto box = ShownBox(go)) {
            // A screen-wide catcher of taps (a popup's backdrop) is no control of its own.
            bool onScreen = box->x1 > 0 && box->y1 > 0 && box->x0 < 1080 && box->y0 < 1920;
            if (onScreen && box->width() < 1000 && box->height() < 1500) out.push_back({*box, t});
        }
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}

bool Within(const engine::Transform* inner, const engine::Transform* outer) {
    for (auto* t = inner->parent(); t; t = t->parent())
        if (t == outer) return true;
    return false;
}

// The map's character stands on the node of the level to play and plays it when tapped.
const std::set<std::string> kStandsOnItsNode = {"Canvas/Scroll/Viewport/Content/Liora"};

bool SameCentre(const Box& a, const Box& b) {
    return std::abs((a.x0 + a.x1) - (b.x0 + b.x1)) < 4 && std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) < 4;
}

class ScreenLayoutTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {};

void ExpectNoControlCoversAnother(const std::string& scene) {
    std::vector<Control> controls;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) Collect(root->transform(), controls);
    EXPECT_FALSE(controls.empty()) << scene;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (Within(a.transform, b.transform) || Within(b.transform, a.transform)) continue;
            if ((kStandsOnItsNode.count(a.box.name) || kStandsOnItsNode.count(b.box.name)) && SameCentre(a.box, b.box)) continue;
            EXPECT_FALSE(a.box.Overlaps(b.box)) << scene << ": " << a.box.name << " " << a.box << " and " << b.box.name << " " << b.box;
        }
}

TEST_P(ScreenLayoutTest, NoControlCoversAnother) {
    ASSERT_TRUE(Load(GetParam()));
    Seconds(2);
    ExpectNoControlCoversAnother(GetParam());
}

// Further on, the map shows the logic puzzles' button between the nodes, bonus and Borrick nodes.
TEST_F(ScreenLayoutTest, NoControlCoversAnotherOnTheMapFurtherOn) {
    for (int reached : {3, 12, 40, 90, 160, game::DataManager::GetLevelOrderCount() - 1}) {
        game::DataManager::playerData().SetLastReachedLevel(reached);
        ASSERT_TRUE(Load("AllLevels"));
        Seconds(2);
        ExpectNoControlCoversAnother("AllLevels at level " + std::to_string(reached));
    }
}

// The map's character shows the number of the level she stands on under her face, which is
// drawn as the square in the middle of her box: on it, the number would hide her face.
TEST_F(ScreenLayoutTest, TheMapsLevelNumberLeavesLiorasFaceClear) {
    const std::string liora = "Canvas/Scroll/Viewport/Content/Liora";
    for (int reached : {1, 40, 160}) {
        game::DataManager::playerData().SetLastReachedLevel(reached);
        ASSERT_TRUE(Load("AllLevels"));
        Seconds(1);
        auto body = test::ScreenBox(Find(liora), liora);
        auto number = test::ScreenBox(Find(liora + "/LevelText"), "LevelText");
        ASSERT_TRUE(body && number) << reached;
        EXPECT_EQ(Get<engine::Text>(liora + "/LevelText")->text(), std::to_string(reached));
        float side = std::min(body->width(), body->height()), cx = (body->x0 + body->x1) / 2, cy = (body->y0 + body->y1) / 2;
        Box face{"face", cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2};
        EXPECT_FALSE(number->Overlaps(face)) << "at level " << reached << ": " << *number << " on " << face;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values("Home", "AllLevels", "Pets", "Shop", "Settings", "NextLevelWin", "NextLevelLose",
                                           "MGG_WheelScreen", "MGG_SlotMachine", "MGG_LuckyBall", "MGG_KickTheChest",
                                           "MGG_ShakeTheTree", "MGG_TrickyClown", "MGG_WizardHats"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
