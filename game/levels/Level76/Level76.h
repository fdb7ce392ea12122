#pragma once
// Level 76: a two-view room with the player's four pets, each in the costume the player chose
// for it. Each pet is fed its own food: the cat an opened fish can (can opener and fish can
// combined in the bar), the dog the food box from the cabinet, the bird a worm dug up with the
// shovel, the frog the lamp's bulb. When all four hearts show Liora laughs and the level is
// won. The bar holds at most three of the level's items. Cannot be lost; the help wins at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level76 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip kapakAcilma, dogBarking, digSound, kusOtme, miyavlama, musluguAcma, kanIcme;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // The sliding background; bgPos2's anchored position is the right view.
    engine::Ref<engine::RectTransform> bg, bgPos2;
    engine::Ref<ButtonExtended> cabinet;
    engine::Ref<engine::GameObject> cabinetOpen;
    // Each item lying in the scene and its copy for the bar (a DraggableItem beside the emitter).
    engine::Ref<ButtonExtended> canopener;
    engine::Ref<TriggerEmitter> canopenerDraggable;
    engine::Ref<ButtonExtended> fishCan;
    engine::Ref<TriggerEmitter> fishCanDraggable, fishCanOpenDraggable;
    engine::Ref<engine::GameObject> catFood, catHeart;
    engine::Ref<ButtonExtended> dogFoodBox;
    engine::Ref<TriggerEmitter> dogFoodBoxDraggable;
    engine::Ref<engine::GameObject> dogFood, dogHeart;
    engine::Ref<ButtonExtended> showel;
    engine::Ref<TriggerEmitter> showelDraggable;
    // Hidden until dug up.
    engine::Ref<ButtonExtended> worm;
    engine::Ref<TriggerEmitter> wormDraggable;
    engine::Ref<engine::GameObject> birdFood, birdHeart;
    engine::Ref<ButtonExtended> lamp;
    engine::Ref<engine::GameObject> lampOff;
    // A scene item, not a bar item; hidden until the lamp is taken apart.
    engine::Ref<TriggerEmitter> bulbDraggable;
    engine::Ref<engine::GameObject> frogFood, frogHeart;
    // By pet type: cat, dog, bird, frog.
    std::vector<engine::Ref<engine::Image>> petImages;

    static constexpr int BarCap = 3;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level76>& t);

    int inventoryCnt() const { return inventoryCnt_; }
    bool isOnRight() const { return isOnRight_; }
    bool isDone() const { return done_; }

private:
    static engine::Task<> MoveRight(engine::Ref<Level76> self);
    static engine::Task<> MoveLeft(engine::Ref<Level76> self);
    void DressPets();
    void Subscribe();
    void PickUp(ButtonExtended& button, const engine::Ref<TriggerEmitter>& item);
    void Combine();
    void Feed(const engine::Ref<TriggerEmitter>& item, engine::Collider2D& feeder, const engine::Ref<engine::GameObject>& food,
              const engine::Ref<engine::GameObject>& heart, const engine::AudioClip& sound);
    void Dig();
    void FeedBird();
    void FeedFrog();
    bool AllFed() const;

    engine::Vector2 bgPos;
    bool isOnRight_ = false;
    bool done_ = false;
    // Both items' triggers see the same contact; the first makes the open can.
    bool combined_ = false;
    int inventoryCnt_ = 0;
};

}  // namespace game
