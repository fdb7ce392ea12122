#pragma once
// Playing a falling-objects puzzle: its waves drop 3, 6 and 9 s after the start; an item passes
// the character from 2.8 to 3.5 s after its drop and stops below it, so a wave's items have
// passed 1 s after the next drop.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "game/families/wizard/FallingObjectsPuzzle.h"
#include "WizardPlay.h"

namespace test {

class FallingObjectsPlayTest : public WizardPlayTest {
protected:
    template <class L = game::FallingObjectsPuzzle>
    L* StartPuzzle(const std::string& scene) {
        auto* level = OpenPuzzle<L>(scene);
        Began();
        return level;
    }
    // After a scene was loaded some other way.
    void Began() {
        guy = Obj("guy");
        startedAt = engine::Time::timeAsDouble();
    }
    // The items of the latest wave named so, in the order they were dropped.
    std::vector<engine::GameObject*> Latest(const std::string& name) {
        std::vector<engine::GameObject*> found;
        engine::Transform* level = Obj("Level")->transform();
        for (int i = std::max(0, level->childCount() - 3); i < level->childCount(); ++i)
            if (level->GetChild(i)->gameObject()->name() == name) found.push_back(level->GetChild(i)->gameObject());
        return found;
    }
    // Slides the character sideways under the item.
    void MoveUnder(engine::GameObject* item) {
        engine::Vector2 to{ScreenPointOf(item).x, ScreenPointOf(guy).y};
        DragTo(guy, to);
    }
    static float Y(engine::GameObject* item) { return item->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
    // Runs until `t` seconds of game time after the start.
    void At(double t) { Seconds(t - (engine::Time::timeAsDouble() - startedAt)); }
    // Stands under the good item of each wave as it falls, up to `waves` waves.
    void DodgeWaves(game::FallingObjectsPuzzle* level, int waves) {
        for (int wave = 1; wave <= waves; ++wave) {
            At(3 * wave + 1);
            ASSERT_FALSE(level->IsEnding()) << wave;
            ASSERT_EQ(Latest("bad").size(), 2u) << wave;
            ASSERT_EQ(Latest("good").size(), 1u) << wave;
            MoveUnder(Latest("good")[0]);
        }
    }

    engine::GameObject* guy = nullptr;
    double startedAt = 0;
};

}  // namespace test
