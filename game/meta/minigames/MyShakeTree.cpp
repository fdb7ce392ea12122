/*
 * Connects the tree game's core through BindToGame and the ground separately; either reference may
 * be unset without stopping the other.
 */
#include "game/meta/minigames/MyShakeTree.h"

namespace game {

void MyShakeTree::Describe(engine::TypeBuilder<MyShakeTree>& t) {
    t.Field("shakeTree", &MyShakeTree::shakeTree).Field("shakeTheTreeGround", &MyShakeTree::shakeTheTreeGround);
}
ENGINE_REGISTER_COMPONENT(MyShakeTree);

void MyShakeTree::Awake() {
    if (ShakeTheTree* core = shakeTree.tryGet()) core->BindToGame();
    // The ground has its own PlayAudioClip, so binding the core alone would leave it silent.
    if (ShakeTheTreeGround* ground = shakeTheTreeGround.tryGet())
        ground->PlayAudioClip.AddListener([](engine::AudioClip clip) { MiniGameCore::PlaySound(clip); });
}

}  // namespace game
