#pragma once
// The health-bar level: each health item dragged onto the bar fills a quarter of it; a full
// bar changes Dracula, who laughs and casts a spell that fells the troll.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class LevelTricky13 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float AbsorbDistance = 80;

    engine::AudioClip belirme, potionExplode, spell, dracLaugh, monster;
    // Empty at start, 0 to 1.
    engine::Ref<engine::Slider> healthBar;
    engine::Ref<engine::GameObject> dracula1, dracula2, trollFallen;
    engine::Ref<engine::Transform> spellBall, troll;
    // Draggable; four of them.
    std::vector<engine::Ref<engine::Transform>> healths;

    // Called on every drag step of a health item.
    void HealthDrag(engine::Transform* health);
    engine::Task<bool> GetHelp() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LevelTricky13>& t);

    int absorbed() const { return healthCnt; }

private:
    void Change();
    void Spell();

    int healthCnt = 0;
    bool done = false;
};

}  // namespace game
