/*
 * Declares the level component: the clips and scene objects it works on, its public help and start
 * entry points, and read-only access to its progress. The tasks are static and take a Ref to the
 * level, so they can notice that it has gone after an await, while the event handlers are ordinary
 * methods. The private flags tie the two together and move from false to true without being reset.
 */
#pragma once
// Level 4 with the inventory bar: the sling and a stone are tapped into the bar and combined, the
// loaded sling is shot from the shooting spot (the lamp drops, the man walks off right), the
// view pans right and the scissors cut the cable over him. Cannot be lost; helped one step per
// call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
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

// The flags are the only record of progress; scene objects are shown or hidden to match but are
// not read back.
class Level4 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip punchBox, makas, setAlarm, crash, fall, tasAtma, manLaugh;
    // Tutorial pointers, shown only while tutorials are on.
    engine::Ref<engine::GameObject> fingerSling, fingerStone, fingerSapan, fingerCombine, fingerScissors, fingerScissorsCut;
    engine::Ref<AnimatingText> text1, text2, text3, text4, text5, textLiora;
    engine::Ref<ButtonExtended> sling;
    // slingDraggable is the empty sling and slingDraggable2 the loaded one; Merge exchanges the
    // first for the second.
    engine::Ref<TriggerEmitter> slingDraggable, slingDraggable2;
    engine::Ref<ButtonExtended> stone;
    engine::Ref<TriggerEmitter> stoneDraggable;
    engine::Ref<engine::Transform> hintBtn;
    engine::Ref<ButtonExtended> arrowRight;
    // The pan slides bg to the anchored position of bgPos2.
    engine::Ref<engine::RectTransform> bg, bgPos2;
    // liora is the normal pose; liora2 replaces it for the first shot and liora3 for the second.
    engine::Ref<engine::GameObject> liora, liora2, liora3;
    engine::Ref<engine::Transform> stone2, stone2Target;
    engine::Ref<engine::Transform> lamp, lamp2;
    engine::Ref<engine::GameObject> guySitting, guySitting2;
    // guyTarget and guyTarget2 are shown as figures in their own right, besides guyTarget being
    // where the walk ends.
    engine::Ref<engine::Transform> guy, guyTarget, guyTarget2;
    engine::Ref<engine::GameObject> guyFace1, guyFace2, guyFace3;
    // These fall when the cable is cut and are buttons too, since either can be picked up as a
    // stone.
    engine::Ref<ButtonExtended> fall1, fall2;
    engine::Ref<engine::Transform> fall1Target, fall2Target;
    engine::Ref<engine::Transform> stone3, stone3Target;
    engine::Ref<engine::GameObject> guyFallen;
    engine::Ref<engine::GameObject> face1, face2;
    engine::Ref<ButtonExtended> scissors;
    engine::Ref<TriggerEmitter> scissorsDraggable;
    engine::Ref<engine::GameObject> cable1, cable2;

    // Resolves to true when a step was carried out and to false when there was none to do.
    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level4>& t);

    bool isSlingTaken() const { return isSlingTaken_; }
    bool isStoneTaken() const { return isStoneTaken_; }
    bool isSlingMerged() const { return isSlingMerged_; }
    bool isSlingShot() const { return isSlingShot_; }
    bool isScissorsTaken() const { return isScissorsTaken_; }
    bool isScissorsUsed() const { return isScissorsUsed_; }
    bool isCableCut() const { return isCableCut_; }
    bool isOnRight() const { return isOnRight_; }
    bool isOpeningOver() const { return isOpeningOver_; }

private:
    static engine::Task<> Opening(engine::Ref<Level4> self);
    // Polls the flag once per yield and also ends if the level goes away, so callers must test
    // self before using it.
    static engine::Task<> WaitUntilTaken(engine::Ref<Level4> self, bool Level4::*taken);
    static engine::Task<> ShootLamp(engine::Ref<Level4> self);
    static engine::Task<> ShootGuy(engine::Ref<Level4> self);
    // fromHelp leaves out the button sound and the tutorial prompts.
    static engine::Task<> Pan(engine::Ref<Level4> self, bool fromHelp);
    static engine::Task<> Cut(engine::Ref<Level4> self);
    static engine::Task<> CutAftermath(engine::Ref<Level4> self);
    static engine::Task<bool> Help(engine::Ref<Level4> self);
    void Subscribe();
    void Take(const engine::Ref<ButtonExtended>& button, const engine::Ref<TriggerEmitter>& item, bool Level4::*taken);
    void OnMerge(engine::Collider2D* other);
    void Merge();
    void OnShoot(engine::Collider2D* other);
    void OnCut(engine::Collider2D* other);
    void PickUp(const engine::Ref<ButtonExtended>& pressed, const engine::Ref<ButtonExtended>& other);

    bool isSlingTaken_ = false;
    bool isStoneTaken_ = false;
    bool isSlingMerged_ = false;
    bool isSlingShot_ = false;
    bool isScissorsTaken_ = false;
    // Raised later than isCableCut_, after the cut pieces have landed.
    bool isScissorsUsed_ = false;
    // Raised as the cut starts, which keeps the player and the help from cutting twice.
    bool isCableCut_ = false;
    bool isOnRight_ = false;
    // Raised right after Subscribe, when the level begins to respond to input.
    bool isOpeningOver_ = false;
};

}  // namespace game
