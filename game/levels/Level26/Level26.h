#pragma once
// Level 26: Liora crosses a chasm on a rope. Three rope pieces and a hook go into the bar; any
// two ropes tie together, the third joins them, the hook goes on the end, and the finished
// rope dropped on the hold on the right screen lets her swing across and walk away. Cannot be
// lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level26 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip bounce;
    bool firstRight = true;
    engine::Ref<AnimatingText> text1, text2;
    // The pieces lying in the scene and the same as bar items (each item with a DraggableItem).
    engine::Ref<ButtonExtended> hook, rope1, rope2, rope3;
    engine::Ref<TriggerEmitter> hookD, rope1D, rope2D, rope3D;
    engine::Ref<TriggerEmitter> rope2Pieces, rope3Pieces;
    // The rope with the hook.
    engine::Ref<TriggerEmitter> finalItem;
    engine::Ref<ButtonExtended> arrowLeft, arrowRight;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    // The rope hanging from the hold, pivoted there; jumpTarget is the child where Liora holds on.
    engine::Ref<engine::GameObject> finalSnapped;
    engine::Ref<engine::RectTransform> jumpTarget;
    engine::Ref<engine::RectTransform> liora;
    // Where she lands on the far side (anchored position, beside her).
    engine::Ref<engine::RectTransform> liora2;
    // The hold on the right screen that the finished rope must touch.
    engine::Ref<engine::GameObject> trig;
    bool merged1 = false, merged2 = false, merged3 = false;
    bool isOnRight = false;
    float swingMaxAngle = 20;
    float swingOutDuration = 0.9f;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level26>& t);

    bool isOpeningOver() const { return openingOver_; }

private:
    static engine::Task<> Opening(engine::Ref<Level26> self);
    static engine::Task<> PanRight(engine::Ref<Level26> self, bool fromHelp);
    static engine::Task<> PanLeft(engine::Ref<Level26> self);
    static engine::Task<> PlayRopeEscapeSequence(engine::Ref<Level26> self);
    static engine::Task<bool> Help(engine::Ref<Level26> self);
    void Subscribe();
    void OnRopeContact(const engine::Ref<TriggerEmitter>& me, engine::Collider2D* other);
    void OnHookContact(engine::Collider2D* other);
    void OnFinalContact(engine::Collider2D* other);
    bool PickUp(const engine::Ref<ButtonExtended>& piece, const engine::Ref<TriggerEmitter>& item);
    // The single rope or combined item whose object is `go`, or none.
    engine::Ref<TriggerEmitter> SingleRopeOf(const engine::GameObject* go) const;
    engine::Vector2 JumpPosInLioraParent(const engine::Ref<engine::RectTransform>& target) const;
    void FollowJumpTarget();
    void DisableMapArrows();
    void StartRopeSettle(const engine::Ref<engine::RectTransform>& rope);

    bool openingOver_ = false;
};

}  // namespace game
