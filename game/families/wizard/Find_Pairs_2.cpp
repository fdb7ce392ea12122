#include "game/families/wizard/Find_Pairs_2.h"

#include "game/levels/LevelHelpers.h"

namespace game {

void Find_Pairs_2::Describe(engine::TypeBuilder<Find_Pairs_2>& t) { t.Base<FindPairsPuzzle>(); }
ENGINE_REGISTER_COMPONENT(Find_Pairs_2);

// The cards show what the scene gives them: their backs.
void Find_Pairs_2::Start() { DealHandlers(); }

bool Find_Pairs_2::Mismatched(int first, int second) {
    Show(first, itemBack);
    Show(second, itemBack);
    levels::Sfx(flipOff);
    return true;
}

}  // namespace game
