#pragma once
// Level 27: once the gem is picked up, mummies come one after another, each walking straight
// at Liora. The gem, dragged from the inventory bar onto a mummy, stops it and makes it fade
// away. Six mummies stopped win; one that reaches Liora loses. An arcade level: its help opens
// the win screen at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level27 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kMummiesToStop = 6;

    engine::AudioClip blip;
    engine::Ref<AnimatingText> text1;
    // Hidden at start, in the order they come; each carries a collider on an object whose
    // name contains "mummy", and an image.
    std::vector<engine::Ref<engine::RectTransform>> mummies;
    engine::Ref<ButtonExtended> gem;
    // The gem as an inventory item; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> gemD;
    engine::Ref<engine::RectTransform> liora;
    // Mummies stopped.
    int count = 0;
    // World units per second.
    float mummySpeed = 100;
    // Seconds of game time between two mummies.
    float wait = 1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level27>& t);

    bool isGemTaken() const { return gemTaken_; }

private:
    static engine::Task<> Opening(engine::Ref<Level27> self);
    static engine::Task<> Hit(engine::Ref<Level27> self, engine::Ref<engine::Collider2D> mummy);
    void Take();
    void Walk(const engine::Ref<engine::RectTransform>& mummy);
    void Reach();

    bool gemTaken_ = false;
};

}  // namespace game
