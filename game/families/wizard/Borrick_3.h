#pragma once
// The sleeping wizard's dream: a white gem dragged through a potion takes its colour and the
// potion is used up; a coloured gem dragged into the dream bubble puts that colour into the
// dream. Six colours wake him up happy. A glass of water thrown in his face only wakes him
// angry for a moment.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Borrick_3 : public LevelBase, public IHelpableLevel {
public:
    // Each white gem's object is named "WhiteGem" until it is dyed.
    std::vector<engine::Ref<DraggableItem>> whiteGems;
    // The coloured pictures; a dyed gem's object takes its picture's name.
    engine::Sprite yellow, green, red, blue, orange, purple;
    engine::Ref<DraggableItem> waterGlass;
    engine::Ref<engine::GameObject> waterSplash, spilledWater, spell, glassPos;
    engine::Ref<engine::GameObject> waterFace, angryFace, sleepingFace, happyFace;
    engine::Ref<engine::GameObject> spellHand, sleepingHand;
    engine::Ref<TriggerEmitter> dreamBubble;
    engine::Ref<TriggerEmitter> yellowPotion, greenPotion, redPotion, bluePotion, orangePotion, purplePotion;
    engine::Ref<TriggerEmitter> borrickFace;
    // The colours shown inside the dream bubble.
    engine::Ref<engine::GameObject> yellowGem, greenGem, redGem, blueGem, orangeGem, purpleGem;
    engine::Ref<engine::Transform> dragParent;
    engine::Ref<engine::GameObject> sleepingSign;
    engine::Ref<engine::AudioSource> snoringSound;
    engine::AudioClip crystal, glassBreak, water, pop, wakeup;

    bool gemAnimating = false;
    bool yellowOK = false, greenOK = false, redOK = false, blueOK = false, orangeOK = false, purpleOK = false;
    bool waterOK = false;
    // Set once the solution plays; never cleared.
    bool helpON = false;
    // The potions still standing.
    std::vector<engine::Ref<TriggerEmitter>> potions;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Borrick_3>& t);

private:
    void ChangeGem(const engine::Sprite& picture, engine::GameObject* gem, const engine::Ref<TriggerEmitter>& potion);
    void OnDream(engine::Collider2D* other);
    void OnFace(engine::Collider2D* other);
    bool AllColoursIn() const;
    engine::Routine SplashWater();
    static engine::Task<bool> Help(engine::Ref<Borrick_3> self);
    static engine::Task<> HelpGem(engine::Ref<Borrick_3> self, engine::Ref<DraggableItem> gem);
};

}  // namespace game
