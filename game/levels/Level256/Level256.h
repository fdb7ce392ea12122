#pragma once
// Level 256: two screens, a closed barrel and Vesna tied with a rope. A knife on one screen and
// a crowbar on the other go into the inventory bar by a tap. The crowbar pries the barrel open
// and a monkey jumps out; the knife cuts the rope, which makes Vesna happy and wins, whether or
// not the barrel was opened. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level256 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2;
    engine::AudioClip open, boing, cut;
    engine::Ref<ButtonExtended> _knife, _crowbar;
    engine::Ref<DraggableItem> _knifeDragger, _crowbarDragger;
    engine::Ref<TriggerEmitter> _barrel, _rope;
    engine::Ref<engine::GameObject> _vesnaSad, _vesnaHappy, _animCrowbar, _animKnife, _vesna, _rope2, _lid1, _lid2,
        _jumpTarget;
    engine::Vector2 bgPos{0, 0};
    int pos = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level256>& t);

private:
    static engine::Task<> Slide(engine::Ref<Level256> self, engine::Vector2 to);
    static engine::Task<> GoRight(engine::Ref<Level256> self);
    static engine::Task<> GoLeft(engine::Ref<Level256> self);
    void Take(const engine::Ref<ButtonExtended>& lying, const engine::Ref<DraggableItem>& item);
    // Takes the tool by its tap, as the player would, only while it still lies in the scene: a
    // tool already in the bar would need a slot of its own again.
    void TakeIfLying(const engine::Ref<ButtonExtended>& lying);
    void OnBarrel(const engine::Collider2D* other);
    void OpenBarrel();
    void OnRope(const engine::Collider2D* other);
    void CutRope();
    static engine::Task<bool> Help(engine::Ref<Level256> self);
};

}  // namespace game
