#pragma once
// The wizard mixes a potion in an empty bottle: the arm is moved aside to find the hidden blue
// potion, and ingredients are poured by dragging them onto the bottle. Black, yellow, blue and
// black again make the potion; any other fourth pour explodes and loses.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Borrick_5 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> borrickArm;
    // On the blue potion itself, tapped to bring it out from behind the arm.
    engine::Ref<ButtonExtended> bluePotionButton;
    // Named "Blue", "Yellow" and "Black"; the water has a name of its own.
    engine::Ref<DraggableItem> bluePotion, water, yellowPotion, blackPotion;
    // Its object's anchored position is the pouring spot; it carries a drag component too.
    engine::Ref<TriggerEmitter> emptyBottle;
    engine::Ref<engine::GameObject> armToLeft, armToRight;
    // The blue potion's place once found, and then its parent.
    engine::Ref<engine::GameObject> bluePtionPos;
    engine::Ref<engine::GameObject> explosion, burns;
    engine::Ref<engine::GameObject> normalFace, burnedFace;
    engine::Ref<engine::Image> pirpleSmoke;
    engine::Ref<engine::Image> purpleLiquid;
    engine::Ref<engine::Transform> dragParent;
    engine::AudioClip filling, boom, slideWhist, potion;

    bool isArmToLeft = true;
    bool bluePotionTouched = false, isBluePotionFound = false;
    bool bluePotionInPlace = false;
    bool bottleAnimating = false;
    // The names of the poured ingredients, in pouring order.
    std::vector<std::string> flags;
    bool helpIsON = false;

    Borrick_5();
    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Borrick_5>& t);

private:
    void OnArm();
    void OnBluePotion();
    void OnBottle(engine::Collider2D* other);
    bool Pourable(const engine::Ref<DraggableItem>& ingredient, const engine::GameObject* other) const;
    engine::Routine UsePotion(engine::Ref<DraggableItem> ingredient, engine::Vector2 spot);
    void Judge();
    void _Fail();
    static engine::Task<> Pour(engine::Ref<Borrick_5> self, engine::Ref<DraggableItem> ingredient);
    static engine::Task<bool> Help(engine::Ref<Borrick_5> self);
};

}  // namespace game
