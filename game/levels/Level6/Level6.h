#pragma once
// Level 6 with the inventory bar: Liora stands by a locked door with a lamp. Two picture panels
// step through three pictures at each tap of their button; the lamp is lit exactly while panel
// 1 shows picture 2 and panel 2 picture 1. The handle lies on the right half of the room
// (reached with the arrows): tapped into the bar, then dragged onto its socket on the door.
// Lamp lit and handle in place open the door and Liora walks out. Cannot be lost; helped one
// step per call.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level6 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip doorOpen;
    // The opening bubble; the one of the first visit to the right half.
    engine::Ref<AnimatingText> text1, text2;
    // The left arrow starts hidden.
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2;
    // The room's anchored position at the start, taken when the level starts.
    engine::Vector2 bgPos1;
    engine::Ref<ButtonExtended> btn1, btn2;
    engine::Ref<engine::Image> img1, img2;
    int img1Ind = 0;
    int img2Ind = 2;
    std::array<engine::Sprite, 3> sprites;
    // The handle lying in the room; its bar item (a DraggableItem beside the emitter).
    engine::Ref<ButtonExtended> handle;
    engine::Ref<TriggerEmitter> handleDraggable;
    // The handle in its socket: the image is disabled until it is plugged in; its object (a
    // trigger) is where the bar item goes.
    engine::Ref<engine::Image> handleSnapped;
    engine::Ref<engine::Image> light;
    engine::Sprite lightOff, lightOn;
    engine::Ref<engine::GameObject> door1, door2;
    engine::Ref<engine::Transform> liora, lioraPos3;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level6>& t);

    bool isOnRight() const { return isOnRight_; }
    bool isFirstRight() const { return isFirstRight_; }
    bool isOpeningOver() const { return isOpeningOver_; }
    bool isPlugged() const { return handleSnapped && handleSnapped->enabled(); }
    bool isLampLit() const { return img1Ind == 2 && img2Ind == 1; }

private:
    static engine::Task<> Opening(engine::Ref<Level6> self);
    static engine::Task<> PanRight(engine::Ref<Level6> self);
    static engine::Task<> PanLeft(engine::Ref<Level6> self);
    static engine::Task<> CheckWin(engine::Ref<Level6> self);
    static engine::Task<> End(engine::Ref<Level6> self);
    static engine::Task<bool> Help(engine::Ref<Level6> self);
    void Subscribe();
    void OnPicture(int panel);
    void SetPicture(int panel, int index);
    void TakeHandle();
    void OnPlug(engine::Collider2D* other);
    void Plug();

    bool isFirstRight_ = true;
    bool isOnRight_ = false;
    bool isOpeningOver_ = false;
};

}  // namespace game
