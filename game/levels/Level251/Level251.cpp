/*
 * Counts the tagged objects that touch the tree's trigger and starts the closing animation once
 * the whole fire list is lit. Start subscribes OnTree to the trigger, OnTree walks _count through
 * _fire, and SailIn runs when the two sizes match and then ends the level. GetHelp only moves
 * objects, so an aided run still has to pass through OnTree.
 */
#include "game/levels/Level251/Level251.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level251::Describe(engine::TypeBuilder<Level251>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level251::ocean)
        .Field("wave", &Level251::wave)
        .Field("setfire", &Level251::setfire)
        .Field("_tree", &Level251::_tree)
        .Field("_ship", &Level251::_ship)
        .Field("_target", &Level251::_target)
        .Field("_t1", &Level251::_t1)
        .Field("_t2", &Level251::_t2)
        .Field("_fire", &Level251::_fire)
        .Field("_count", &Level251::_count);
}
ENGINE_REGISTER_COMPONENT(Level251);

void Level251::Start() {
    engine::Ref<Level251> self(this);
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    _tree->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTree(other);
    });
}

// A burning thing beyond the tree's fires (the scene holding more) is ignored.
void Level251::OnTree(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || _count >= static_cast<int>(_fire.size())) return;
    levels::Sfx(setfire);
    other->gameObject()->SetActive(false);
    levels::ShowNextOf(_fire, _count);
    // ShowNextOf has moved _count on by now: with two fires the first object leaves it at 1, and
    // the second brings it to 2 and starts the ship.
    if (_count == static_cast<int>(_fire.size())) SailIn();
}

void Level251::SailIn() {
    levels::Sfx(wave);
    engine::Ref<Level251> self(this);
    engine::Transform* ship = _ship->transform();
    engine::Sequence sail = engine::Tweens::Sequence();
    // The move and the shrink both last one second, so the one OnComplete marks the end of both.
    sail.Append(engine::DOLocalMove(ship, _target->transform()->localPosition(), 1))
        .Join(engine::DOScale(ship, 0.5f, 1))
        .SetTarget(ship)
        .OnComplete([self] {
            if (!self) return;
            ExtensionMethods::Stop(self->ocean);
            self->Win(nullptr);
        });
}

engine::Task<bool> Level251::GetHelp() {
    ExtensionMethods::Stop(ocean);
    engine::Ref<Level251> self(this);
    // _t2 sets off only when _t1 has arrived, so the two reach the tree one after the other.
    engine::DOLocalMove(_t1->transform(), _tree->transform()->localPosition(), 1).OnComplete([self] {
        if (self) engine::DOLocalMove(self->_t2->transform(), self->_tree->transform()->localPosition(), 1);
    });
    return engine::FromResult(true);
}

}  // namespace game
