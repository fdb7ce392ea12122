#pragma once
// Level 248: a beach three screens wide (the sea with fish, the camp fire with hungry people,
// the stone). The wood taken into the bar and rubbed on the stone becomes a spear; the spear
// takes two fish from the sea, one after the other, and the spear with both fish roasts them on
// the fire, which wins. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level248 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2, bgPos3;
    engine::AudioClip ocean, sharpen, splash, lioraHappy, maleHappy;
    engine::Ref<ButtonExtended> _wood;
    engine::Ref<TriggerEmitter> _rock, _spearTrigger, _spearTrigger2, _fire;
    engine::Ref<DraggableItem> _woodDragger, _spearDragger;
    engine::Ref<engine::GameObject> _aniatedWood, _spear3, _people1, _people2, _fishOnFire;
    engine::Vector2 bgPos{0, 0};
    int pos = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level248>& t);

private:
    void OnWood();
    void OnFire(const engine::Collider2D* other);
    void Roast();
    static engine::Task<> Slide(engine::Ref<Level248> self, engine::Vector2 to);
    static engine::Task<> GoRight(engine::Ref<Level248> self);
    static engine::Task<> GoLeft(engine::Ref<Level248> self);
    static engine::Task<> OnStone(engine::Ref<Level248> self, engine::Ref<engine::GameObject> wood);
    // The spear takes its first, then its second fish; the help's catch leaves the fish and the
    // drag components alone.
    static engine::Task<> FirstFish(engine::Ref<Level248> self, engine::Ref<engine::GameObject> fish, bool byHand);
    static engine::Task<> SecondFish(engine::Ref<Level248> self, engine::Ref<engine::GameObject> fish, bool byHand);
    static engine::Task<bool> Help(engine::Ref<Level248> self);
};

}  // namespace game
