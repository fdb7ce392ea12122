#pragma once
// The group photo: the glasses, the hat and the jacket handed to their owners and a tap on
// Cindy's belly for the plates she waits for; the camera flashes once all four are done, in
// any order.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Bonus10 : public LevelBase, public IHelpableLevel {
public:
    // Within this distance in x and y a thing is put on its owner.
    static constexpr float Reach = 100;

    engine::AudioClip appear, pickUp, releaseYerlesme, fotoSound;
    engine::Ref<ButtonExtended> cindyBelly;
    // Hidden at the start.
    engine::Ref<engine::Transform> plates;
    engine::Ref<DraggableItem> glasses, hat, jacket;
    // The same things as worn; hidden at the start.
    engine::Ref<engine::Transform> glassesDovir, hatVesna, jacketKenzo;
    engine::Ref<engine::GameObject> photo, flash;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus10>& t);

private:
    void Bind(const engine::Ref<DraggableItem>& item, const engine::Ref<engine::Transform>& worn);
    void Reveal();
    void PutOn(const engine::Ref<DraggableItem>& item, const engine::Ref<engine::Transform>& worn);
    void Check();
};

}  // namespace game
