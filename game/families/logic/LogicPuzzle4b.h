#pragma once
// A safe door carried by a scroll view: scrolled left of its mark, the view locks and the
// happy character walks to where the door was.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle4b : public LogicPuzzle {
public:
    static constexpr float BeforeWalk = 0.5f;
    static constexpr float WalkSeconds = 1.5f;

    engine::AudioClip move, laugh;
    engine::Ref<engine::ScrollRect> sr;
    engine::Ref<engine::Transform> safeDoor, refPos;
    engine::Ref<engine::GameObject> man, manHappy;

    bool isOpen() const { return done; }

    // Bound to the scroll view's change of position.
    void ScrollMove();
    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle4b>& t);

private:
    void Walk();

    bool done = false, movePlayed = false;
};

}  // namespace game
