/*
 * Checks that a button's answer to whether it can be used stays right while the groups above it
 * change. A small scene nests the button in two groups, and a table of steps then switches, moves,
 * adds and destroys things one at a time. After each step the button's own answer is compared with
 * the expected one and with a new walk up the groups, and a frame later its visible state has to
 * agree as well.
 */
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// "other" starts without a group, so that the button can first move to a place where nothing
// refuses.
const char* kScene = R"({ "scene": "Groups", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
    { "name": "outer", "rect": [0, 0, 400, 400], "components": [ { "type": "CanvasGroup" } ], "children": [
      { "name": "inner", "rect": [0, 0, 300, 300], "components": [ { "type": "CanvasGroup" } ], "children": [
        { "name": "button", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] },
    { "name": "other", "rect": [0, 600, 400, 400] } ] } ] })";

class UiCanvasGroupTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Groups", kScene));
    }
};

// A control keeps what it learnt of the groups above it between frames: each step changes one
// thing that decides the answer, and the control must see it at once, as a fresh walk does.
TEST_F(UiCanvasGroupTest, AControlSeesEveryChangeOfTheGroupsAboveIt) {
    auto* button = Get<Button>("Canvas/outer/inner/button");
    auto* outer = Get<CanvasGroup>("Canvas/outer");
    auto* inner = Get<CanvasGroup>("Canvas/outer/inner");
    Transform* other = Find("Canvas/other")->transform();
    // Filled in by one step and used by a later one; the steps capture it by reference.
    CanvasGroup* added = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // The order matters, as each step builds on the state left by those before it. The outer
    // group, for example, refuses from the second step until near the end, so moving the button
    // back gives false.
    const Step steps[] = {
        {"no group refuses", [] {}, true},
        {"the outer group refuses", [&] { outer->interactable = false; }, false},
        {"the inner group ignores its parents", [&] { inner->ignoreParentGroups = true; }, true},
        {"the inner group counts its parents again", [&] { inner->ignoreParentGroups = false; }, false},
        {"the outer group is disabled", [&] { outer->setEnabled(false); }, true},
        {"the outer group is enabled", [&] { outer->setEnabled(true); }, false},
        {"the control moves out of both groups", [&] { button->transform()->SetParent(other); }, true},
        {"a refusing group is added above it",
         [&] {
             added = Find("Canvas/other")->AddComponent<CanvasGroup>();
             added->interactable = false;
         },
         false},
        {"that group is destroyed", [&] { Destroy(added); Frames(1); }, true},
        {"the control moves back", [&] { button->transform()->SetParent(inner->transform()); }, false},
        {"the outer group agrees again", [&] { outer->interactable = true; }, true},
        {"the control itself refuses", [&] { button->interactable = false; }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(button->IsInteractable(), s.interactable);
        // The walk asks only the groups, so the button's own flag is added by hand.
        EXPECT_EQ(button->interactable && CanvasGroup::AllowsInteraction(button->gameObject()), s.interactable)
            << "a fresh walk of the groups agrees";
        // The selection state is read after a frame, unlike the answers above, which have to be
        // right at once.
        Frames(1);
        EXPECT_EQ(button->currentSelectionState() == Selectable::SelectionState::Disabled, !s.interactable);
    }
    ExpectCleanLog();
}

}  // namespace
