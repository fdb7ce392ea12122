/*
 * Gives the wheel's core its game services through BindToGame, or does nothing if the reference is
 * unset.
 */
#include "game/meta/minigames/MySpinWheel.h"

namespace game {

void MySpinWheel::Describe(engine::TypeBuilder<MySpinWheel>& t) { t.Field("spinWheel", &MySpinWheel::spinWheel); }
ENGINE_REGISTER_COMPONENT(MySpinWheel);

void MySpinWheel::Awake() {
    if (WheelPanel* core = spinWheel.tryGet()) core->BindToGame();
}

}  // namespace game
