#pragma once
// Level 101: a cut-scene (Liora changes out of the dress and runs off, the screen goes black),
// then the run: the strip of scenery scrolls past while Liora runs right toward two men. A
// girl's arm turned up moves the first man aside; dragging the waiter's cloche makes the second
// give way. The strip scrolled to its end wins; Liora running into a man falls and loses. The
// help clears both men; the scroll then wins.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level101 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip vuraScream, manLaugh2, disappearFly, crash, flipOn, move, metalPot;
    engine::Ref<engine::GameObject> cutscene, bg;
    // The full-screen cover of the fades.
    engine::Ref<engine::Image> fg;
    engine::Ref<engine::GameObject> helpButton, hintButton, dress;
    std::vector<engine::Ref<engine::GameObject>> lioras;
    // The running Liora; her object carries her running sound.
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<engine::Transform> girlArm, man1Face, man1FacePos;
    engine::Ref<engine::Collider2D> man1;
    engine::Ref<engine::Transform> man1LastPos;
    engine::Ref<DraggableItem> cloche;
    std::vector<engine::Ref<engine::GameObject>> man2s;
    engine::Ref<engine::RectTransform> content, contentLastPos;
    // The strip's scroll, in UI units a second.
    float speed = 250;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level101>& t);

    bool gameStarted() const { return gameStarted_; }
    bool armRaised() const { return armRaised_; }

private:
    static engine::Task<> Cutscene(engine::Ref<Level101> self);
    static engine::Task<> GoToGame(engine::Ref<Level101> self);
    static engine::Task<> Fall(engine::Ref<Level101> self);
    static engine::Task<bool> Help(engine::Ref<Level101> self);
    void ScrollEnded();
    void RaiseArm();
    void Contact(engine::Collider2D* other);

    bool gameStarted_ = false;
    bool goneToGame_ = false;
    bool armRaised_ = false;
};

}  // namespace game
