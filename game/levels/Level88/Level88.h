#pragma once
// Level 88: a button drawn in the player's language shows four gems, one per tap. The gems
// dragged into Drac's shadow make him laugh and walk over to it; a swipe on the cage then drops
// it onto him, and the level is won. A gem let go outside the shadow flies back. Cannot be
// lost; the help plays the whole solution.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LanguageObjects.h"

namespace game {

class Level88 : public LevelBase, public IHelpableLevel {
public:
    static constexpr size_t kGems = 4;

    engine::AudioClip yildiz, move, slidingDoor, asansorCarpma, lokiLaugh, dracLaugh;
    // The gems button drawn for each text language.
    engine::Ref<ButtonExtended> gems_en, gems_tr, gems_es, gems_fr, gems_ru, gems_it, gems_de, gems_pt, gems_vn,
        gems_pl, gems_th, gems_in, gems_cz, gems_hu, gems_jp, gems_kr, gems_ar, gems_cnt, gems_ro;
    // Each gem also carries a DraggableItem.
    std::vector<engine::Ref<TriggerEmitter>> gems;
    std::vector<engine::Ref<engine::GameObject>> dracFaces;
    engine::Ref<engine::Transform> drac;
    // Its object is named "shadow".
    engine::Ref<engine::Transform> shadow;
    engine::Ref<SwipeableItem> cage;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level88>& t);

    engine::Ref<ButtonExtended> gemsButton() const { return gemsButton_; }
    bool dracDone() const { return dracDone_; }
    bool gemDone(size_t i) const { return gemDone_.at(i); }
    int cnt() const { return cnt_; }

private:
    static engine::Task<> GemIn(engine::Ref<Level88> self, size_t gem);
    static engine::Task<> DropCage(engine::Ref<Level88> self);
    static engine::Task<bool> Help(engine::Ref<Level88> self);
    levels::LanguageObjects LanguageButtons() const;
    void TapGemsButton();
    void LaughAndWalkTo(float x);
    void CageLanded();

    engine::Ref<ButtonExtended> gemsButton_;
    bool dracDone_ = false;
    std::array<bool, kGems> gemDone_{};
    int cnt_ = 0;
};

}  // namespace game
