#pragma once
// The blood level: the dagger cuts a scar, the empty bottle held to the blood fills, and the
// filled bottle brought to Dracula is drunk; he changes look and laughs, and the wizard leaves.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class LevelTricky15 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float CutDistance = 30;
    static constexpr float FillDistance = 30;
    static constexpr float DrinkDistance = 100;

    engine::AudioClip electric, sword, belirme, kanIcme, disappear2, dracLaugh;
    engine::Ref<engine::Transform> scar, blood;
    engine::Ref<DraggableItemV2> dagger, bottle, bottleBlood;
    // Dracula; his parent object is his first look.
    engine::Ref<engine::Transform> dracula;
    engine::Ref<engine::GameObject> dracula2;
    std::vector<engine::Ref<engine::GameObject>> borricks;

    // The scene calls them at the start of the dagger's drag and on every drag step of the
    // dagger, the empty bottle and the filled bottle.
    void DaggerBeginDrag();
    void DaggerDrag();
    void BottleDrag();
    void BloodBottleDrag();
    engine::Task<bool> GetHelp() override;
    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LevelTricky15>& t);

    bool isCut() const { return daggerDone; }

private:
    void Bob(const engine::Ref<DraggableItemV2>& item, float rise, float seconds, int plays);
    // The bottle at the blood fills a second later; `bobSeconds` is the filled bottle's bob.
    void Fill(float bobSeconds, std::function<void()> then);
    void Drink();
    static engine::Task<> Crackle(engine::Ref<LevelTricky15> self);

    bool daggerDone = false;
};

}  // namespace game
