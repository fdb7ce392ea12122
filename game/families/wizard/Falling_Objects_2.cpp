/*
 * A falling-objects variant that shows only the bad items, so the column of the good one looks
 * like a gap.
 */
#include "game/families/wizard/Falling_Objects_2.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"

namespace game {

void Falling_Objects_2::Describe(engine::TypeBuilder<Falling_Objects_2>& t) {
    t.Base<FallingObjectsPuzzle>().Field("badSprites", &Falling_Objects_2::badSprites).Method("Res", &Falling_Objects_2::Res);
}
ENGINE_REGISTER_COMPONENT(Falling_Objects_2);

bool Falling_Objects_2::Dress(engine::Image& item, bool bad, int) {
    // Hidden, the good item cannot be caught, yet its fall still counts towards the win.
    if (!bad) return false;
    ExtensionMethods::SetSpriteNativeSize(engine::Ref<engine::Image>(&item), wizard::AnyOf(badSprites));
    return true;
}

// Registered by name in Describe, so it can be called through that name.
void Falling_Objects_2::Res() { Lose(nullptr); }

}  // namespace game
