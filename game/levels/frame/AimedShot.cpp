/*
 * Copies the template, hooks the hit callback to the copy, turns it and flies it to the target's
 * position as read at launch. The flight is keyed by the shot object, so EndAimedShot can stop
 * that one alone.
 */
#include "game/levels/frame/AimedShot.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/frame/Directions.h"

namespace game::levels {

engine::Ref<engine::GameObject> FireAimedShot(const TriggerEmitter& ballTemplate, const engine::Transform& target,
                                              ShotHit onHit) {
    engine::GameObject* original = ballTemplate.gameObject();
    engine::Ref<engine::GameObject> shot(engine::Instantiate(original, original->transform()->parent()));
    if (auto* emitter = shot->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([shot, onHit = std::move(onHit)](engine::Collider2D* other) {
            // Destruction may still be pending when another collider enters, and such a shot
            // reports no more hits.
            if (shot && !shot->IsDestroyPending() && other) onHit(shot, other);
        });
    const engine::Vector3 to = target.position();
    // From (0, 0) to a target at (300, 0) the direction is (-300, 0), so the shot is turned 180
    // degrees.
    PointRight(*shot->transform(), original->transform()->position() - to);
    shot->SetActive(true);
    engine::DOMove(shot->transform(), to, 1).SetId(shot.get()).OnComplete([shot] {
        if (shot) engine::Destroy(shot.get());
    });
    return shot;
}

void EndAimedShot(const engine::Ref<engine::GameObject>& shot) {
    if (!shot) return;
    engine::Tweens::Kill(shot.get(), false);
    engine::Destroy(shot.get());
}

}  // namespace game::levels
