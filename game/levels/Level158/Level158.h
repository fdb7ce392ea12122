#pragma once
// Level 158: six stars hover over the lava; a tap drops each one with a splash. With all six
// down Liora's horn can be dragged, and carried into the lava it goes under: won. Cannot be lost.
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
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level158 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kStars = 6;

    engine::AudioClip yildiz, fall, waterSplash, yess;
    // Each on a child of the star that falls.
    std::vector<engine::Ref<ButtonExtended>> buttons;
    // One a spot: stars 0-1 fall to the first, 2-3 to the second, the rest to the third.
    std::vector<engine::Ref<engine::GameObject>> splashs;
    // Its drag component is off until the sixth star has landed.
    engine::Ref<TriggerEmitter> zelvoHorn;
    engine::Ref<engine::GameObject> splash;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;
    int cnt = 0;

    // Drops the star whose button object is `go` onto the splash picture of its spot.
    void ButtonAction(engine::GameObject* go, const engine::Ref<engine::GameObject>& splashPicture);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level158>& t);

private:
    const engine::Ref<engine::GameObject>& SpotOf(size_t star) const;
    void Landed(engine::Ref<engine::GameObject> star, engine::Ref<engine::GameObject> splashPicture);
    engine::Task<> IntoTheLava();
    engine::Task<bool> Help();
};

}  // namespace game
