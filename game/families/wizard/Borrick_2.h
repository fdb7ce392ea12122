#pragma once
// The wizard's room: a mouse wanders about its spot and a trap only scares it elsewhere. The
// potion, the rope and the fish bone dropped into the wand's tip conjure a cat that chases the
// mouse off the screen.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Borrick_2 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> mouse;
    engine::Ref<TriggerEmitter> wandTip;
    // The first is the mouse's home; the distance between the first two sizes the final run.
    std::vector<engine::Ref<engine::GameObject>> mouseFleePoints;
    engine::Ref<engine::Image> wandGlow;
    engine::Ref<DraggableItem> trap, potion, rope, fishBone;
    // Its object carries the cat, so moving it moves the cat.
    engine::Ref<engine::Image> catGlow;
    engine::Ref<engine::Transform> dragParent;
    engine::Ref<engine::GameObject> spellBall;
    engine::Ref<engine::Image> bubbles;
    engine::AudioClip crystal, poof, angryCat;

    engine::Vector3 currentMouseFleePoint;
    int currentFleePointIndex = 0;
    bool potionOK = false, ropeOK = false, fishboneOK = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Borrick_2>& t);

    bool conjured() const { return conjured_; }

private:
    engine::Routine MouseWander();
    engine::Routine RunMouseRun();
    engine::Routine BubbleAnimation();
    void OnTrapContact(engine::Collider2D* other);
    void OnWandContact(engine::Collider2D* other);
    void TakeIn(const engine::Ref<DraggableItem>& thing, bool& ok);
    void RandomFleePoint();
    void Conjure();
    static engine::Task<bool> Help(engine::Ref<Borrick_2> self);

    CanvasPlace firstbubblePosition;
    engine::Coroutine mouseCor;
    // The conjuring has begun: later contacts on the wand tip do not run it again.
    bool conjured_ = false;
};

}  // namespace game
