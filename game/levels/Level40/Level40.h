#pragma once
// Level 40: a ship on a scrolling sea. While its sails are open the world slides left under it;
// a swipe on the ship furls or unfurls them. Touching the kraken loses; sliding far enough
// (past endX) wins. The help opens the win scene.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/ui/RawImageAnimator.h"

namespace game {

class Level40 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yelkenlerFora, yelkenlerKapat;
    // Enabled while the ship sails.
    engine::Ref<RawImageAnimator> sea;
    engine::Ref<AnimatingText> text1;
    // The world that slides under the ship.
    engine::Ref<engine::RectTransform> items;
    float speed = 100;
    engine::Ref<engine::GameObject> sailOpen, sailClose;
    // The ship's trigger; a SwipeableItem sits beside it.
    engine::Ref<TriggerEmitter> ship;
    float endX = -1900;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level40>& t);

private:
    void Touch(engine::Collider2D* other);
    void ToggleSails();
};

}  // namespace game
