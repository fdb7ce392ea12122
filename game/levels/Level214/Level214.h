#pragma once
// Level 214: a big crowned slime mocks Kenzo. Liora's hearts, and Vesna's from under her hat
// once the hat is dragged off, go onto Kenzo's row (three each); Kenzo dragged onto the slime
// fights it: with more hearts than the slime he wins and its crown flies off, else the slime
// eats him and the level is lost.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level214 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> grootSlijm, kenzosHarten, vesnasHooft;
    int kenzosHartenOptellen = 3;
    int slijmsHartenOptellen = 7;
    // Kenzo's first three hearts show at start, the rest wait at scale 0.
    std::vector<engine::Ref<engine::GameObject>> kenzosHartenTrasnformen, lioraHartenTransformen,
        vesnaHartenTransformen, slijmHartenTransformen;
    // Named "kenzo", "LioraHarten", "VesnasHarten" and "Hoed"; the hat and the crown carry
    // kinematic bodies until they fly off.
    engine::Ref<DraggableItem> kenzo, liorasHartenSleuten, vesnasHartenSleuten, vesnasHoed;
    engine::Ref<engine::GameObject> vesnahoed2, slijmKroon, slijmHooftStuk, angryFace, beatenFace, slimeTongue;
    engine::AudioClip angrySlime, bulutAppear, belirme, pickUp, kalplerLoading, yemekYeme, disappear2, sword, mumyaNo;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level214>& t);

    bool lioraHeartsPicked() const { return lioraHeartsPicked_; }
    bool vesnasHatPicked() const { return vesnasHatPicked_; }
    bool vesnasHeartsPicked() const { return vesnasHeartsPicked_; }

private:
    void Gift(engine::Collider2D* other);
    void HatOff(engine::Collider2D* other);
    void HatDropped();
    void Fight(engine::Collider2D* other);
    static engine::Task<> ToevoegenHarten(engine::Ref<Level214> self);
    static engine::Task<> AftrekkenHarten(engine::Ref<Level214> self, std::vector<engine::Ref<engine::GameObject>> trs,
                                          int last);
    static engine::Task<> AttackAnim(engine::Ref<engine::Transform> tr);
    static engine::Task<> DieAnim(engine::Ref<engine::Transform> tr, std::function<void()> callback, bool destroy,
                                 engine::AudioClip sound);
    static engine::Task<bool> Help(engine::Ref<Level214> self);

    engine::Vector3 vesnaHoed2LokaalPos_{};
    int hartIndex_ = 3;
    bool lioraHeartsPicked_ = false;
    bool vesnasHatPicked_ = false;
    bool vesnasHeartsPicked_ = false;
    bool hintAnimating_ = false;
};

}  // namespace game
