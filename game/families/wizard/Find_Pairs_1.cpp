#include "game/families/wizard/Find_Pairs_1.h"

#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Find_Pairs_1::Describe(engine::TypeBuilder<Find_Pairs_1>& t) {
    t.Base<LevelBase>()
        .Field("flipOn", &Find_Pairs_1::flipOn)
        .Field("flipOff", &Find_Pairs_1::flipOff)
        .Field("paired", &Find_Pairs_1::paired)
        .Field("items", &Find_Pairs_1::items)
        .Field("itemBack", &Find_Pairs_1::itemBack)
        .Field("sprites", &Find_Pairs_1::sprites)
        .Field("firstSelection", &Find_Pairs_1::firstSelection)
        .Field("pairsLeft", &Find_Pairs_1::pairsLeft);
}
ENGINE_REGISTER_COMPONENT(Find_Pairs_1);

void Find_Pairs_1::Start() { engine::Forget(Preview(engine::Ref<Find_Pairs_1>(this)), "Find_Pairs_1 preview"); }

// Cards pressed before the handlers are given do nothing.
engine::Task<> Find_Pairs_1::Preview(engine::Ref<Find_Pairs_1> self) {
    for (size_t i = 0; i < self->items.size(); ++i) self->Show(static_cast<int>(i), self->sprites.at(i));
    co_await ExtensionMethods::WaitAsync(self, 3);
    if (!self) co_return;
    for (size_t i = 0; i < self->items.size(); ++i) self->Show(static_cast<int>(i), self->itemBack);
    for (size_t i = 0; i < self->items.size(); ++i) {
        int card = static_cast<int>(i);
        self->items[i]->onClick.AddListener([self, card] {
            if (self) self->Click(card);
        });
    }
}

void Find_Pairs_1::Click(int i) {
    Sfx(flipOn);
    Show(i, sprites.at(i));
    items.at(i)->interactable = false;
    if (firstSelection == -1) {
        firstSelection = i;
        return;
    }
    LockItems();
    engine::Ref<Find_Pairs_1> self(this);
    int first = firstSelection;
    ExtensionMethods::WaitAndDo(self, 1, [self, first, i] { self->Compare(first, i); });
}

void Find_Pairs_1::Compare(int first, int second) {
    if (sprites.at(first) != sprites.at(second)) {
        Lose(nullptr);
        firstSelection = -1;
        return;
    }
    items.at(first)->gameObject()->SetActive(false);
    items.at(second)->gameObject()->SetActive(false);
    Sfx(paired);
    if (--pairsLeft == 0) Win(nullptr);
    firstSelection = -1;
    ReleaseItems();
}

void Find_Pairs_1::Show(int i, const engine::Sprite& face) {
    if (auto* image = items.at(i)->GetComponent<engine::Image>()) image->sprite = face;
}

void Find_Pairs_1::SetInteractable(bool on) {
    for (auto& item : items) item->interactable = on;
}

engine::Task<bool> Find_Pairs_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
