#pragma once
// Three rings turned by dragging until their marks line up: let go of a ring while each
// neighbouring pair is within `threshold` degrees and the outer rings snap the short way to
// the middle one, every ring locks and the puzzle is won. Nothing loses.
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Radial_1 : public LevelBase, public IHelpableLevel {
public:
    // Played when a ring is pressed; may be empty.
    engine::AudioClip rotateAudio;
    // Played when the rings lock.
    engine::AudioClip connect;
    // Each carries a RotateableItem and a ButtonTrigger.
    engine::Ref<engine::Transform> ring1, ring2, ring3;
    // Degrees; a pair counts as aligned strictly below it.
    float threshold = 10;
    float snapDuration = 0.15f;

    void Start() override;
    // Each pair of neighbouring rings' right axes lies less than `threshold` apart on screen.
    bool IsAligned() const;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Radial_1>& t);

private:
    void HookRing(const engine::Ref<engine::Transform>& ring, const char* field);
    void TrySnapAndWin();
    void SnapRingTo(engine::Transform* ring, float targetZ);
    static void LockRing(engine::Transform* ring);
    static float ScreenAngle(const engine::Transform* a, const engine::Transform* b);
};

}  // namespace game
