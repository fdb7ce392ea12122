#pragma once
// Level 237: tea first, then the VR sets. The teapot dragged onto each cup pours by itself and
// goes back, the tray goes onto the coffee table; only then do the sets pulled off the two
// heads count, and a released set falls away with a spin. All five done, Liora and Zizur turn
// around and the level is won. Cannot be lost.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/VrRoom.h"

namespace game {

class Level237 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::Image> tvGlow;
    std::vector<engine::Color> tvColors = levels::DefaultTvColors();
    engine::Ref<DraggableItem> teapot, tray, vr1, vr2;
    engine::Ref<TriggerEmitter> cup1, cup2, coffeTable;
    engine::Ref<engine::GameObject> potPos1, potPos2, cup1Tea, cup2Tea, trayOncoffeTablePos;
    engine::Ref<engine::GameObject> lioraHead, zizurHead, liora, zizur;
    engine::Ref<engine::Image> teaPouring;
    engine::Ref<engine::GameObject> zizurArmL, zizurArmR, lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level237>& t);

    bool teaServed() const { return cup1OK && cup2OK && trayOK; }
    bool setOff(int which) const { return which == 1 ? vr1OK : vr2OK; }

private:
    struct Cup {
        engine::Ref<TriggerEmitter> trigger;
        bool* ok;
        engine::Ref<engine::GameObject> potPos, tea;
        bool second;
    };
    struct Set {
        engine::Ref<DraggableItem> item;
        engine::Ref<engine::GameObject> head;
        bool* ok;
    };
    void OnCup(const Cup& cup, const engine::Collider2D* other);
    static engine::Task<> Pour(engine::Ref<Level237> self, Cup cup);
    void OnTable(const engine::Collider2D* other);
    void OnHeadLeft(const Set& set, const engine::Collider2D* other);
    static void Drop(const engine::Ref<DraggableItem>& set);
    static engine::Task<bool> Help(engine::Ref<Level237> self);
    static engine::Task<> ServeTea(engine::Ref<Level237> self, engine::Ref<TriggerEmitter> cup);
    static engine::Task<> PullOff(engine::Ref<Level237> self, engine::Ref<DraggableItem> set);

    bool cup1OK = false, cup2OK = false, trayOK = false, vr1OK = false, vr2OK = false;
    CanvasPlace firstTeapotPos;
    levels::ArmSwings arms{{0.5f, 1.5f, 0.5f}};
    bool autoHelp = false;
};

}  // namespace game
