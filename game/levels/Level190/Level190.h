#pragma once
// Level 190: a room two screens wide. The key on the right screen, tapped into the inventory
// and dragged onto the safe, opens it; the DVD inside, tapped into the inventory and dragged
// onto the television on the left screen, starts a video game: the running kids sit down in
// front of it, Dracula's face changes and the level is won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level190 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip minionsNo, kasaAcilma, videoGamesIntro;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Carries both screens; moved by its anchored position.
    engine::Ref<engine::RectTransform> bg;
    // Its anchored position is bg's for the right screen.
    engine::Ref<engine::RectTransform> bgPos2;
    engine::Ref<ButtonExtended> key;
    engine::Ref<TriggerEmitter> keyDraggable;
    engine::Ref<engine::Transform> safe;
    engine::Ref<engine::GameObject> safeOpen;
    engine::Ref<ButtonExtended> dvd;
    engine::Ref<TriggerEmitter> dvdDraggable;
    engine::Ref<engine::Transform> tv;
    engine::Ref<engine::GameObject> tvGame;
    // The kids, the far ends of their runs and their seats before the television.
    std::vector<engine::Ref<engine::Transform>> kids, kidPoses, kidPoses2;
    // [0] while the kids run, [1] once they sit.
    std::vector<engine::Ref<engine::GameObject>> draculaFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level190>& t);

    bool isOnRight() const { return isOnRight_; }

private:
    void Add2Inventory(const engine::Ref<ButtonExtended>& go, const engine::Ref<TriggerEmitter>& draggable);
    void OpenSafe(engine::Collider2D* other);
    static engine::Task<bool> GotoRightScreen(engine::Ref<Level190> self);
    static engine::Task<bool> GotoLeftScreen(engine::Ref<Level190> self);
    static engine::Task<> Slide(engine::Ref<Level190> self, bool toRight);
    static engine::Task<> PlayGame(engine::Ref<Level190> self);
    static engine::Task<bool> Help(engine::Ref<Level190> self);

    engine::Vector2 bgPos_;
    // Set when a slide to the right screen starts, cleared when one to the left starts.
    bool isOnRight_ = false;
};

}  // namespace game
