#pragma once
// Level 236: Zizur stands angry before the switched-off television. Tapping the wall socket
// plugs it in (the glow comes on and the VR set can be dragged); the set dragged onto Zizur's
// face cheers everyone up, the arms start swinging and the level is won. Cannot be lost.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/VrRoom.h"

namespace game {

class Level236 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::GameObject> zizurArmL, zizurArmR, zizurFace;
    engine::Ref<engine::GameObject> lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow;
    engine::Ref<engine::GameObject> socketIn, socketOut, dorvinSadFace, dorvinHappyFace, lioraSadFace, lioraHappyFace;
    engine::Ref<ButtonExtended> socketButton;
    engine::Ref<DraggableItem> vrSet;
    engine::Ref<TriggerEmitter> zizurFaceTrigger;
    engine::Ref<engine::GameObject> dorvinVr1, dorvinVr2, zizurVr1, zizurVr2, zizurVr3, zizurFaceAngry, zizurFaceHappy;
    engine::Ref<engine::Image> tvGlow;
    std::vector<engine::Color> tvColors = levels::DefaultTvColors();

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level236>& t);

    bool vrOn() const { return isVrON; }
    bool vrOnZizur() const { return isVrOnMadame; }

private:
    void PlugIn();
    void OnFace(const engine::Collider2D* other);
    static engine::Task<> PutTheSetOn(engine::Ref<Level236> self);
    void TakeTaps(bool takes);
    static engine::Task<bool> Help(engine::Ref<Level236> self);

    bool isVrON = false;
    bool isVrOnMadame = false;
    bool autoHelp = false;
    levels::ArmSwings arms{{0.25f, 0.75f, 0.25f}};
};

}  // namespace game
