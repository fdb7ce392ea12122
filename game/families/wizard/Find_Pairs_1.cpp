/*
 * Shows the faces, waits, turns the cards to their backs and only then deals the click handlers. A
 * wrong pair loses and answers false, which keeps the base class from releasing the cards.
 */
#include "game/families/wizard/Find_Pairs_1.h"

#include "game/core/util/ExtensionMethods.h"

namespace game {

void Find_Pairs_1::Describe(engine::TypeBuilder<Find_Pairs_1>& t) { t.Base<FindPairsPuzzle>(); }
ENGINE_REGISTER_COMPONENT(Find_Pairs_1);

void Find_Pairs_1::Start() { engine::Forget(Preview(engine::Ref<Find_Pairs_1>(this)), "Find_Pairs_1 preview"); }

// Cards pressed before the handlers are given do nothing.
engine::Task<> Find_Pairs_1::Preview(engine::Ref<Find_Pairs_1> self) {
    for (size_t i = 0; i < self->items.size(); ++i) self->Show(static_cast<int>(i), self->sprites.at(i));
    co_await ExtensionMethods::WaitAsync(self, 3);
    // The puzzle may be gone after the wait, so the reference is tested again before its members
    // are used.
    if (!self) co_return;
    for (size_t i = 0; i < self->items.size(); ++i) self->Show(static_cast<int>(i), self->itemBack);
    self->DealHandlers();
}

// Every card stays locked.
bool Find_Pairs_1::Mismatched(int, int) {
    Lose(nullptr);
    return false;
}

}  // namespace game
