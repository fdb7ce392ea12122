#pragma once
// Level 235: Liora and Dorvin play with VR sets before a glowing television. The socket that
// feeds it sits on a screen that slides sideways; tapping the socket pulls the plug: the glow
// goes out, both look surprised, Dorvin jumps aside and Madame plays her part. Cannot be lost.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/frame/VrRoom.h"

namespace game {

class Level235 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::Animator> madameAnimator;
    engine::Ref<DraggableItem> screenDragger;
    engine::Ref<engine::GameObject> lioraJoyFace, lioraSurprisedFace, dorvinJoyFace, dorvinSurprisedFace, dorvin;
    engine::Ref<engine::GameObject> socketIN, socketOUT;
    engine::Ref<ButtonExtended> socket;
    engine::Ref<engine::GameObject> lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow;
    engine::Ref<engine::GameObject> dorvinRightArm, dorvinRightElbow, dorvinLeftArm, dorvinLeftElbow;
    engine::Ref<engine::GameObject> socketDraggedPlace, dorvinShockedPos;
    engine::Ref<engine::Image> tvGlow, draggerImage;
    std::vector<engine::Color> tvColors = levels::DefaultTvColors();
    engine::Ref<engine::GameObject> tvCable;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level235>& t);

private:
    std::vector<engine::Ref<engine::GameObject>> Joints() const;
    static engine::Task<> Unplug(engine::Ref<Level235> self);
    static engine::Task<bool> Help(engine::Ref<Level235> self);

    levels::ArmSwings arms{{0.5f, 1.5f, 1}, 30};
    CanvasPlace firstScreenPos;
    bool autoHelp = false;
};

}  // namespace game
