#pragma once
// Level 243: four loose leaves go one by one onto their place, each snapping into its placed
// form. With the fourth the shadow shows and Liora can be moved; dragged into the shadow she
// slides into her final pose and Dorvin is happy. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level243 : public LevelBase, public IHelpableLevel {
public:
    // One leaf: the loose one the player drags and its placed form.
    struct LeafFeature {
        engine::Ref<engine::GameObject> leaf;
        engine::Ref<engine::GameObject> placedLeaf;
        bool leafPlaced = false;
        static void Describe(engine::TypeBuilder<LeafFeature>& t);
    };

    engine::AudioClip placeLeaf, shadowAppear, lioraHappy;
    int placedLeavesCount = 0;
    engine::Ref<TriggerEmitter> leafPlaceTE, lioraShadowPlaceTE;
    engine::Ref<engine::GameObject> lioraWinPose;
    engine::Ref<DraggableItem> lioraDragger;
    engine::Ref<engine::GameObject> shadowView, dorvinShokedFace, dorvinHappyFace;
    std::vector<LeafFeature> leafFeatures;

    static constexpr int kLeaves = 4;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level243>& t);

private:
    void OnLeaf(const engine::Collider2D* other);
    void OnShadow(const engine::Collider2D* other);
    static engine::Task<> PlaceLeaf(engine::Ref<Level243> self, size_t feature);
    static engine::Task<bool> Help(engine::Ref<Level243> self);
};

}  // namespace game
