/*
 * Fills in the two hooks of the falling-objects base: each item gets a random picture from the
 * list for its kind, and a good catch has no effect on the outcome.
 */
#include "game/families/wizard/Falling_Objects_1.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Falling_Objects_1::Describe(engine::TypeBuilder<Falling_Objects_1>& t) {
    t.Base<FallingObjectsPuzzle>()
        .Field("badSprites", &Falling_Objects_1::badSprites)
        .Field("goodSprites", &Falling_Objects_1::goodSprites);
}
ENGINE_REGISTER_COMPONENT(Falling_Objects_1);

bool Falling_Objects_1::Dress(engine::Image& item, bool bad, int) {
    // Takes the sprite's own size, since the pictures may differ in size.
    ExtensionMethods::SetSpriteNativeSize(engine::Ref<engine::Image>(&item), wizard::AnyOf(bad ? badSprites : goodSprites));
    return true;
}

void Falling_Objects_1::OnGoodCaught() { levels::Sfx(healthAudio); }

}  // namespace game
