#pragma once
// One cup of the tricky clown: the prize under it, its label and its shadow, which travel with
// the cup while the clown shuffles.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class TrickyClown;

class TrickyClownCup : public engine::Behaviour {
public:
    engine::Event<> OnRewardGivenEvent;
    engine::Ref<TrickyClown> trickyClown;
    engine::Ref<engine::GameObject> shadow;
    MiniGamesRewards::Rewards reward = MiniGamesRewards::Rewards::None;
    // The prize's label, written from `reward` so that it says what the cup pays; it goes
    // with the shadow and hides while the clown shuffles.
    engine::Ref<engine::Text> prizeLabel;
    float initialPosition = 0;

    // true: the cup rises and its prize is paid; false: it sinks back to local height 0.
    void OpenCup(bool open);
    // true: the shadow becomes the cup's child, drawn behind it; false: it goes back home.
    void BindShadow(bool bind);
    void OnRewardGiven();

    void Start() override;
    static void Describe(engine::TypeBuilder<TrickyClownCup>& t);

private:
    void ShowLabel(bool shown);
    engine::Ref<engine::Transform> tempParent;
    int tempSiblingIdx = 0;
};

}  // namespace game
