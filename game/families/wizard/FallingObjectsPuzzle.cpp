/*
 * Drops waves of items on a timer, lets tweens carry them down and settles the result from two
 * events: an item landing or an item touching the character. Start schedules all the waves at
 * once, and DropWave names each item "bad" or "good" for the contact handler to read. Both
 * outcomes go through Stop first, which ends the remaining falls and makes later waves and
 * contacts do nothing. Derived puzzles supply only the picture and the effect of a good catch.
 */
#include "game/families/wizard/FallingObjectsPuzzle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"

namespace game {

void FallingObjectsPuzzle::Describe(engine::TypeBuilder<FallingObjectsPuzzle>& t) {
    t.Base<LevelBase>()
        .Field("healthAudio", &FallingObjectsPuzzle::healthAudio)
        .Field("fallSpeed", &FallingObjectsPuzzle::fallSpeed)
        .Field("guy", &FallingObjectsPuzzle::guy)
        .Field("places", &FallingObjectsPuzzle::places)
        .Field("targetPlace", &FallingObjectsPuzzle::targetPlace)
        .Field("count", &FallingObjectsPuzzle::count)
        .Field("maxCount", &FallingObjectsPuzzle::maxCount)
        .Field("delay", &FallingObjectsPuzzle::delay)
        .Field("itemPrefab", &FallingObjectsPuzzle::itemPrefab);
}

void FallingObjectsPuzzle::Start() {
    engine::Ref<FallingObjectsPuzzle> self(this);
    guy->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGuyContact(other);
    });
    // Rounds up: 9 items need (9 + 2) / 3 = 3 waves, 10 need 4.
    int waves = (maxCount + 2) / 3;
    // The first wave comes after one full delay: at 3, 6 and 9 seconds with a delay of 3.
    for (int wave = 1; wave <= waves; ++wave)
        ExtensionMethods::WaitAndDo(self, wave * delay, [self] {
            // Stop does not cancel these timers, so each one checks for itself.
            if (!self->over) self->DropWave();
        });
}

void FallingObjectsPuzzle::DropWave() {
    std::vector<int> columns{0, 1, 2};
    engine::Ref<FallingObjectsPuzzle> self(this);
    for (int slot = 0; slot < 3; ++slot) {
        // Drawing from the columns still left keeps two items of a wave out of the same column.
        size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(columns.size())));
        int column = columns[pick];
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(pick));
        // The third draw empties the list, so the last item is the good one and takes the column
        // left over.
        bool bad = !columns.empty();
        engine::GameObject* item = engine::Instantiate(itemPrefab->gameObject(), transform());
        item->setName(bad ? "bad" : "good");
        bool shown = Dress(*item->GetComponent<engine::Image>(), bad, slot);
        auto* rect = item->GetComponent<engine::RectTransform>();
        rect->setAnchoredPosition(places.at(static_cast<size_t>(column))->anchoredPosition());
        item->SetActive(shown);
        // Speed-based, so fallSpeed is units per second and not a duration: 700 units at 350 take
        // two seconds. The id lets Stop end all the falls together.
        engine::DOAnchorPosY(rect, targetPlace->anchoredPosition().y, fallSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetId(this)
            .OnComplete([self] {
                if (self) self->Landed();
            });
    }
}

// A vanished item keeps its fall, so it still counts here.
void FallingObjectsPuzzle::Landed() {
    // Equality makes the win happen once. With maxCount 10, twelve items drop and the tenth
    // landing wins; Stop ends the other two falls.
    if (++count != maxCount) return;
    Stop();
    Win(nullptr);
}

void FallingObjectsPuzzle::OnGuyContact(engine::Collider2D* other) {
    if (over || !other) return;
    // Switched off so that one item cannot report a second contact.
    other->setEnabled(false);
    engine::GameObject* item = other->gameObject();
    item->SetActive(false);
    // The name alone decides; anything without "bad" in it counts as a good catch.
    if (item->name().find("bad") != std::string::npos) {
        Stop();
        Lose(nullptr);
        return;
    }
    OnGoodCaught();
}

void FallingObjectsPuzzle::Stop() {
    // Raised before the tweens are ended, so nothing that follows finds the puzzle still running.
    over = true;
    engine::Tweens::Kill(this);
}

engine::Task<bool> FallingObjectsPuzzle::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
