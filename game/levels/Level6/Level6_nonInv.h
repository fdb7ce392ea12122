#pragma once
// Level 6 without the inventory bar: the same locked door, lamp and picture panels as Level6,
// in one view. The handle lies under a box: the box is dragged off it, then the handle onto its
// socket on the door. Lamp lit and handle in place open the door and Liora walks out. Cannot be
// lost; help plays the rest of the solution in one call.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level6_nonInv : public LevelBase, public IHelpableLevel {
public:
    // The door; the handle being turned; Liora vanishing; an item moved by the help.
    engine::AudioClip doorOpen, dugmeyeBasma, disappearBlip, move;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> btn1, btn2;
    engine::Ref<engine::Image> img1, img2;
    int img1Ind = 0;
    int img2Ind = 2;
    std::array<engine::Sprite, 3> sprites;
    // The handle lying in the room (a DraggableItem beside the emitter).
    engine::Ref<TriggerEmitter> handleDraggable;
    // The handle in its socket: the image is disabled until it is plugged in; its object (a
    // trigger) is where the handle goes.
    engine::Ref<engine::Image> handleSnapped;
    engine::Ref<engine::Image> light;
    engine::Sprite lightOff, lightOn;
    engine::Ref<engine::GameObject> door1, door2;
    engine::Ref<engine::Transform> liora, lioraPos3;
    // The box covering the handle at the start.
    engine::Ref<DraggableItem> boxDragger;
    // Where an item rides while it is dragged.
    engine::Ref<engine::Transform> dragParent;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level6_nonInv>& t);

    bool boxIsMoved() const { return boxIsMoved_; }
    bool isOpeningOver() const { return isOpeningOver_; }
    bool isPlugged() const { return handleSnapped && handleSnapped->enabled(); }
    bool isLampLit() const { return img1Ind == 2 && img2Ind == 1; }

private:
    static engine::Task<> Opening(engine::Ref<Level6_nonInv> self);
    static engine::Task<> CheckWin(engine::Ref<Level6_nonInv> self);
    static engine::Task<> End(engine::Ref<Level6_nonInv> self);
    static engine::Task<bool> Help(engine::Ref<Level6_nonInv> self);
    void SetDraggingParent(const engine::Ref<DraggableItem>& dragger);
    void Subscribe();
    void OnPicture(int panel);
    void SetPicture(int panel, int index);
    void OnPlug(engine::Collider2D* other);
    void OnBoxLeft(engine::Collider2D* other);
    void Plug();

    bool boxIsMoved_ = false;
    bool isOpeningOver_ = false;
};

}  // namespace game
