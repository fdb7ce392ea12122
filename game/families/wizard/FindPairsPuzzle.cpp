/*
 * Plays a turn in two steps. Click shows a card's face and either remembers the card in
 * firstSelection or, for the second card, locks the table and schedules Compare. Compare removes
 * an equal pair, or asks the derived puzzle through Mismatched whether play goes on. A
 * firstSelection of -1 means that no card is waiting for a partner. Cards respond only once the
 * derived puzzle has called DealHandlers.
 */
#include "game/families/wizard/FindPairsPuzzle.h"

#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void FindPairsPuzzle::Describe(engine::TypeBuilder<FindPairsPuzzle>& t) {
    t.Base<LevelBase>()
        .Field("flipOn", &FindPairsPuzzle::flipOn)
        .Field("flipOff", &FindPairsPuzzle::flipOff)
        .Field("paired", &FindPairsPuzzle::paired)
        .Field("items", &FindPairsPuzzle::items)
        .Field("itemBack", &FindPairsPuzzle::itemBack)
        .Field("sprites", &FindPairsPuzzle::sprites)
        .Field("firstSelection", &FindPairsPuzzle::firstSelection)
        .Field("pairsLeft", &FindPairsPuzzle::pairsLeft);
}

void FindPairsPuzzle::DealHandlers() {
    engine::Ref<FindPairsPuzzle> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        int card = static_cast<int>(i);
        items[i]->onClick.AddListener([self, card] {
            if (self) self->Click(card);
        });
    }
}

void FindPairsPuzzle::Click(int i) {
    Sfx(flipOn);
    Show(i, sprites.at(i));
    // Without this the same card could be clicked twice, match itself and leave the table as a
    // pair.
    items.at(i)->interactable = false;
    if (firstSelection == -1) {
        firstSelection = i;
        return;
    }
    LockItems();
    engine::Ref<FindPairsPuzzle> self(this);
    int first = firstSelection;
    ExtensionMethods::WaitAndDo(self, 1, [self, first, i] { self->Compare(first, i); });
}

void FindPairsPuzzle::Compare(int first, int second) {
    if (sprites.at(first) != sprites.at(second)) {
        bool goesOn = Mismatched(first, second);
        // Cleared before the cards are released, so that the next card turned opens a new pair.
        firstSelection = -1;
        if (goesOn) ReleaseItems();
        return;
    }
    // Matched cards are deactivated, not just locked, because ReleaseItems makes every button
    // interactable again, these two included.
    items.at(first)->gameObject()->SetActive(false);
    items.at(second)->gameObject()->SetActive(false);
    Sfx(paired);
    if (--pairsLeft == 0) Win(nullptr);
    firstSelection = -1;
    ReleaseItems();
}

void FindPairsPuzzle::Show(int i, const engine::Sprite& face) {
    if (auto* image = items.at(i)->GetComponent<engine::Image>()) image->sprite = face;
}

void FindPairsPuzzle::SetInteractable(bool on) {
    for (auto& item : items) item->interactable = on;
}

engine::Task<bool> FindPairsPuzzle::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
