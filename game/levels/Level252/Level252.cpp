/*
 * Collects tagged leaves on a trigger and, when the places in _leaves are used up, sends three
 * figures off to one common point. OnLeaf hides the dragged object and reveals the next prepared
 * leaf, so _leaves holds the laid ones while _leavesObj holds those that GetHelp moves. WalkAway
 * is reached only from OnLeaf, and the win hangs on its longest tween.
 */
#include "game/levels/Level252/Level252.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level252::Describe(engine::TypeBuilder<Level252>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level252::ocean)
        .Field("pirateLaugh", &Level252::pirateLaugh)
        .Field("pirateAngry", &Level252::pirateAngry)
        .Field("pop", &Level252::pop)
        .Field("_hiddenSpot", &Level252::_hiddenSpot)
        .Field("_p1", &Level252::_p1)
        .Field("_p2", &Level252::_p2)
        .Field("_p3", &Level252::_p3)
        .Field("_target", &Level252::_target)
        .Field("_leaves", &Level252::_leaves)
        .Field("_leavesObj", &Level252::_leavesObj)
        .Field("count", &Level252::count);
}
ENGINE_REGISTER_COMPONENT(Level252);

void Level252::Start() {
    engine::Ref<Level252> self(this);
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    levels::Sfx(pirateLaugh);
    _hiddenSpot->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLeaf(other);
    });
}

// A leaf beyond the spot's places (the scene holding more) is ignored.
void Level252::OnLeaf(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || count >= static_cast<int>(_leaves.size())) return;
    levels::Sfx(pop);
    other->gameObject()->SetActive(false);
    levels::ShowNextOf(_leaves, count);
    if (count == static_cast<int>(_leaves.size())) WalkAway();
}

void Level252::WalkAway() {
    levels::Sfx(pirateAngry);
    const engine::Vector3 away = _target->transform()->localPosition();
    engine::DOLocalMove(_p1->transform(), away, 1);
    engine::DOLocalMove(_p2->transform(), away, 1.5f);
    engine::Ref<Level252> self(this);
    // The three walks start together and take 1, 1.5 and 2 s, so only this last one carries the
    // win. If another were made longer than 2 s, the level would end with that figure still
    // walking.
    engine::DOLocalMove(_p3->transform(), away, 2).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::Stop(self->ocean);
        self->Win(nullptr);
    });
}

engine::Task<bool> Level252::GetHelp() {
    ExtensionMethods::Stop(ocean);
    // The leaves all leave at once, and empty entries in the list are skipped. Nothing is counted
    // here; the count grows in OnLeaf as each leaf touches the spot.
    for (const auto& leaf : _leavesObj)
        if (leaf) engine::DOLocalMove(leaf->transform(), _hiddenSpot->transform()->localPosition(), 0.5f);
    return engine::FromResult(true);
}

}  // namespace game
