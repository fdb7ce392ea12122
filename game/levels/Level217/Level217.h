#pragma once
// Level 217: corners that slide along a circle's rim span a figure; every dot a side runs
// through turns yellow. Three corners cannot reach them all; the extra corner dropped into the
// circle becomes a fourth, and with every dot crossed the door slides open and the friends hop
// through. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level217/Level217Punt.h"

namespace game {

class Level217 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::GameObject> vesna, kenzo, liora, charsWalkPoint;
    engine::Ref<engine::RectTransform> deur;
    engine::Ref<TriggerEmitter> puzzelCirkel;
    std::vector<engine::Ref<Level217Punt>> punts;
    std::vector<engine::Ref<DraggableItem>> sleurenPunten;
    std::vector<engine::Ref<engine::RectTransform>> lijnen, renderers;
    std::vector<engine::Ref<engine::GameObject>> doelwitPunten;
    engine::Ref<DraggableItem> extraPunt;
    engine::Ref<ButtonExtended> handvat;
    engine::AudioClip shift, pickUp, release, slidingDoor, lioraWuhuhu;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level217>& t);

    float radius() const { return maxPuntAfstand_; }
    bool extraCornerTaken() const { return extraPuntOpgepikt_; }
    bool handleUp() const { return handvatGetikt_; }

private:
    void KlemPositie(engine::Transform* punt) const;
    void TekenLijn(engine::RectTransform* eerst, engine::RectTransform* seconde, size_t lijnIndex);
    void CheckPuntRaycast(engine::Transform* eerst, engine::Transform* seconde);
    void ExtraCornerIn(engine::Collider2D* other);
    void FlipHandle();
    void Walk();
    static engine::Task<> OpenDeor(engine::Ref<Level217> self);
    static engine::Task<bool> Help(engine::Ref<Level217> self);

    float maxPuntAfstand_ = 0;
    bool extraPuntOpgepikt_ = false;
    bool handvatGetikt_ = false;
    std::vector<engine::Ref<engine::RectTransform>> dotRects_;
    float direction_ = 1;
};

}  // namespace game
