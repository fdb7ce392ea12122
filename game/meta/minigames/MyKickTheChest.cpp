/*
 * Gives the chest core its sound, network, analytics and next-level listeners through BindToGame;
 * an unset reference is skipped.
 */
#include "game/meta/minigames/MyKickTheChest.h"

namespace game {

void MyKickTheChest::Describe(engine::TypeBuilder<MyKickTheChest>& t) { t.Field("kickTheChest", &MyKickTheChest::kickTheChest); }
ENGINE_REGISTER_COMPONENT(MyKickTheChest);

void MyKickTheChest::Awake() {
    if (KickTheChest* core = kickTheChest.tryGet()) core->BindToGame();
}

}  // namespace game
