#pragma once
// The power-word level: the word for power, in the player's interface language, pinched
// bigger grows a circle with it; once it is more than three times its size it breaks the door.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/PinchableItem.h"

namespace game {

class LevelTricky12 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float BreakScale = 3;

    engine::AudioClip appear, doorBreak;
    // The word in each language, all hidden at start.
    engine::Ref<PinchableItem> power_en, power_tr, power_es, power_it, power_ru, power_fr, power_de, power_pt,
        power_vn, power_pl, power_th, power_in, power_cz, power_hu, power_jp, power_kr, power_ar, power_cnt, power_ro;
    engine::Ref<engine::Transform> circle;
    engine::Ref<engine::GameObject> parts, shine;

    // Called when a pinch on the word starts.
    void PowerBeginPinch();
    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky12>& t);

    const PinchableItem* word() const { return power.tryGet(); }
    bool isDone() const { return done; }

private:
    engine::Ref<PinchableItem> ForLanguage() const;

    // The version chosen for the current language.
    engine::Ref<PinchableItem> power;
    bool done = false;
    bool wasPressing = false;
};

}  // namespace game
