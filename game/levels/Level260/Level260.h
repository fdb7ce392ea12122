#pragma once
// Level 260: a sad man in a room with a sofa, a cabinet and a fridge. Liora dragged onto the
// sofa sits; the bucket from the tapped cabinet goes at her feet while she sits; the jug from
// the tapped fridge poured into the placed bucket makes the man laugh and wins. Each step
// waits on the one before. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level260 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pop, cabinetOpen, fridgeOpen, waterSpill, manlaugh;
    engine::Ref<engine::GameObject> _liora1, _liora2, _feet1, _feet2, _waterInBucket, _happy, _sad, _openC, _openF,
        _arm, _b, _c, _j, _anim;
    std::vector<engine::Ref<engine::GameObject>> _bucket;
    engine::Ref<ButtonExtended> _fridge, _cabinet;
    engine::Ref<TriggerEmitter> _sofa, _bucketPos;
    bool _isSitting = false;
    bool _bucketPlaced = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level260>& t);

private:
    void OnSofa(const engine::Collider2D* other);
    void OnFeet(const engine::Collider2D* other);
    void PlaceBucket(const engine::Collider2D* other);
    void Pour(const engine::Collider2D* other);
    void OnFridge();
    void OnCabinet();
    static engine::Task<bool> Help(engine::Ref<Level260> self);
};

}  // namespace game
