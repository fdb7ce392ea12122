#pragma once
// Level 78: a shaken drawer shows its items, a wardrobe opens, and each of two pairs of
// trousers gives up its belt when pressed. A loose belt dragged onto the father is tied
// around him; the second tie wins. Cannot be lost; helped by a replay whose belts reach the
// father's trigger, which ties them and wins.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level78 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama, belirme, dolapAcma, beltSound;
    engine::Ref<ButtonExtended> drawer;
    // What the drawer shows, hidden at first.
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<ButtonExtended> wardrobe;
    engine::Ref<engine::GameObject> wardrobeOpen;
    engine::Ref<ButtonExtended> pants1;
    engine::Ref<engine::GameObject> pants1Belt;
    engine::Ref<ButtonExtended> pants2;
    engine::Ref<engine::GameObject> pants2Belt;
    // The loose belts, draggable in the scene, hidden at first.
    engine::Ref<TriggerEmitter> belt1, belt2;
    // The first and the second belt tied around the father, hidden at first.
    engine::Ref<engine::GameObject> tiedBelt1, tiedBelt2;

    static constexpr int Snores = 3;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level78>& t);

    int cnt() const { return cnt_; }

private:
    static engine::Task<> Snore(engine::Ref<Level78> self);
    static engine::Task<bool> Help(engine::Ref<Level78> self);
    void ShakeDrawer();
    void OpenWardrobe();
    void PullBelt(const engine::Ref<TriggerEmitter>& belt, const engine::Ref<engine::GameObject>& inPants);
    void Tie(const engine::Ref<TriggerEmitter>& belt);
    void TieAs(const engine::Ref<TriggerEmitter>& belt, const engine::Ref<engine::GameObject>& tied);

    int cnt_ = 0;
    bool pant1Done_ = false;
    bool pant2Done_ = false;
};

}  // namespace game
