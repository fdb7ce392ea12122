/*
 * Gives the clown game's core its game services through BindToGame, or does nothing if the
 * reference is unset.
 */
#include "game/meta/minigames/MyTrickyClown.h"

namespace game {

void MyTrickyClown::Describe(engine::TypeBuilder<MyTrickyClown>& t) { t.Field("trickyClown", &MyTrickyClown::trickyClown); }
ENGINE_REGISTER_COMPONENT(MyTrickyClown);

void MyTrickyClown::Awake() {
    if (TrickyClown* core = trickyClown.tryGet()) core->BindToGame();
}

}  // namespace game
