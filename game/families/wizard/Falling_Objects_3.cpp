/*
 * Chooses the picture of each falling item from its kind and its place in the wave, and turns
 * every good catch into one more revealed object. count2 is both the tally of catches and the
 * index of the next object to show.
 */
#include "game/families/wizard/Falling_Objects_3.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Falling_Objects_3::Describe(engine::TypeBuilder<Falling_Objects_3>& t) {
    t.Base<FallingObjectsPuzzle>()
        .Field("goodSprite", &Falling_Objects_3::goodSprite)
        .Field("badSprite1", &Falling_Objects_3::badSprite1)
        .Field("badSprite2", &Falling_Objects_3::badSprite2)
        .Field("count2", &Falling_Objects_3::count2)
        .Field("items", &Falling_Objects_3::items)
        .Method("Res", &Falling_Objects_3::Res);
}
ENGINE_REGISTER_COMPONENT(Falling_Objects_3);

bool Falling_Objects_3::Dress(engine::Image& item, bool bad, int slot) {
    // The good picture does not depend on the place; a bad item gets badSprite2 in slot 0 and
    // badSprite1 in any other slot.
    const engine::Sprite& picture = !bad ? goodSprite : slot == 0 ? badSprite2 : badSprite1;
    ExtensionMethods::SetSpriteNativeSize(engine::Ref<engine::Image>(&item), picture);
    return true;
}

// More waves than revealed objects (a larger maxCount) reveal nothing further.
void Falling_Objects_3::OnGoodCaught() {
    if (count2 < static_cast<int>(items.size())) levels::Show(items[static_cast<size_t>(count2)], true);
    ++count2;
}

void Falling_Objects_3::Res() { Lose(nullptr); }

}  // namespace game
