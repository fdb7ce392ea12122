#pragma once
// Level 164: a ball game over a net. A tap on Liora starts the rally: the ball is thrown at one
// circle after another, and Liora or Dorvin, dragged from circle to circle, must stand on it
// when it comes down. Nine catches win; a ball landing on an empty circle loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level164 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kCatchesToWin = 9;

    engine::AudioClip disappearFly, belirme;
    engine::Ref<ButtonExtended> liora;
    engine::Ref<DraggableItem> lioraDI;
    engine::Ref<TriggerEmitter> lioraTE;
    engine::Ref<DraggableItem> dorvinDI;
    engine::Ref<TriggerEmitter> dorvinTE;
    engine::Ref<engine::Transform> ball;
    // The top of the net, the middle of every throw.
    engine::Ref<engine::Transform> net;
    // Thrown at in list order; each named "circle" and its index ("circle7").
    std::vector<engine::Ref<engine::Transform>> circles;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, dorvinFaces;
    // The circle aimed at, and the catches so far.
    int index = 0;
    // The circles the two stand on; -1 for none.
    int lioraCurrentIndex = 5;
    int dorvinCurrentIndex = 2;

    // The index a circle's name carries after the word "circle"; -1 for a name that has none.
    static int CircleIndexOf(const std::string& name);

    // Throws the ball at circles[index] and judges where it comes down.
    engine::Task<> ThrowBall();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level164>& t);

private:
    void FollowCircles(const engine::Ref<TriggerEmitter>& trigger, engine::Ref<DraggableItem> drag, int& current);
    engine::Task<> StepOn(engine::Ref<DraggableItem> drag, engine::Ref<engine::GameObject> circle);
    void Caught();
    engine::Task<bool> Help();
};

}  // namespace game
