/*
 * Turns a prize's collision with the ground into a payout. Land takes the prize out of the physics
 * and flies it along a curve for one second; when the flight ends, its reward goes to the tree's
 * MiniGamesRewards panel and the prize is hidden. Once the panel calls back, the tree's
 * OnRewardGivenEvent is raised, which lets the tree choose between another shake and the end.
 */
#include "game/meta/minigames/ShakeTheTreeGround.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/meta/minigames/ShakeTheTree.h"
#include "game/meta/minigames/ShakeTheTreeRewards.h"

namespace game {

void ShakeTheTreeGround::Describe(engine::TypeBuilder<ShakeTheTreeGround>& t) {
    t.Field("shakeTheTree", &ShakeTheTreeGround::shakeTheTree)
        .Field("SFX_ShakeTheTree_Drop_Ocject", &ShakeTheTreeGround::SFX_ShakeTheTree_Drop_Ocject);
}
ENGINE_REGISTER_COMPONENT(ShakeTheTreeGround);

void ShakeTheTreeGround::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    // Objects without a ShakeTheTreeRewards component are ignored.
    if (auto* prize = collision.gameObject->GetComponent<ShakeTheTreeRewards>()) Land(prize);
}

void ShakeTheTreeGround::Land(ShakeTheTreeRewards* prize) {
    PlayAudioClip.Invoke(SFX_ShakeTheTree_Drop_Ocject);
    engine::Transform* t = prize->transform();
    t->SetParent(transform(), true);
    // A kinematic body isn't pulled by gravity, so physics doesn't fight the tween; switching off
    // the collider below keeps the flying prize from landing a second time.
    if (auto* body = prize->gameObject()->GetComponent<engine::Rigidbody2D>()) body->setBodyType(engine::RigidbodyType2D::Kinematic);
    if (prize->circleCollider) prize->circleCollider->setEnabled(false);
    engine::Vector3 start = t->position();
    engine::Vector3 end = transform()->parent() ? transform()->parent()->position() : transform()->position();
    // The local x is read after SetParent, so it tells the prize's side relative to the ground:
    // -20 bends the curve by -50, while 0 or more bends it by 50.
    float side = t->localPosition().x >= 0 ? 50.0f : -50.0f;
    std::vector<engine::Vector3> path{start + engine::Vector3(0, 50, 0), end + engine::Vector3(side, 0, 0), end};
    engine::DOScale(t, 3.0f, 1);
    engine::Ref<ShakeTheTreeGround> self(this);
    engine::Ref<ShakeTheTreeRewards> landed(prize);
    engine::DOPath(t, path, 1, engine::PathType::CubicBezier, engine::PathMode::Full3D, 10).OnComplete([self, landed] {
        if (!self || !landed) return;
        ShakeTheTree* game = self->shakeTheTree.tryGet();
        MiniGamesRewards* panel = game ? game->miniGamesRewards.tryGet() : nullptr;
        // The payout callback holds its own Ref to the tree, because it runs later, when the tree
        // may be gone.
        engine::Ref<ShakeTheTree> tree(game);
        if (panel)
            panel->GiveReward(landed->_reward, self->transform()->position(), [tree] {
                if (tree) tree->OnRewardGivenEvent.Invoke();
            });
        landed->gameObject()->SetActive(false);
    });
}

}  // namespace game
