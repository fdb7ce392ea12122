#pragma once
// Level 99: a tap opens the wardrobe and a swipe makes the short skirt long. The collar, the
// T-shirt and the long skirt are tapped into the inventory bar; there the collar joined with
// the T-shirt makes a collared T-shirt, and that joined with the long skirt a dress, which
// dropped on Liora dresses her and wins. Cannot be lost; the help plays every missing step.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level99 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dolapAcma, pickup, flipOn, lioraSasirma;
    engine::Ref<ButtonExtended> wardrobe;
    engine::Ref<engine::GameObject> wardrobeOpen;
    engine::Ref<SwipeableItem> skirt;
    // The long skirt's object is hidden until the swipe.
    engine::Ref<ButtonExtended> collar, tshirt, skirtLong;
    // The bar's items; their object names are the join keys.
    engine::Ref<TriggerEmitter> collarDraggable, tshirtDraggable, tshirtDraggableWithCollar, skirtLongDraggable,
        dressDraggable;
    std::vector<engine::Ref<engine::GameObject>> lioras;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level99>& t);

    bool dressMade() const { return dressMade_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level99> self);
    void Take(const engine::Ref<ButtonExtended>& thing, const engine::Ref<TriggerEmitter>& item);
    // Joins `a` and `b` into `made` once both are still in the bar; the contact that fires on
    // the second side finds them gone.
    void Join(const engine::Ref<TriggerEmitter>& a, const engine::Ref<TriggerEmitter>& b,
              const engine::Ref<TriggerEmitter>& made);
    void JoinOnContact(const engine::Ref<TriggerEmitter>& item, const char* otherName,
                       const engine::Ref<TriggerEmitter>& a, const engine::Ref<TriggerEmitter>& b,
                       const engine::Ref<TriggerEmitter>& made);
    void OpenWardrobe();
    void LengthenSkirt();

    bool collaredMade_ = false;
    bool dressMade_ = false;
};

}  // namespace game
