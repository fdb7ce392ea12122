/*
 * Turns two tree taps into a falling coconut, its halves into cups, and two served cups into the
 * win. Start hooks the tree button and three triggers to their handlers, and the stages are held
 * in the counters _count, _place and _steps and two drinking flags. The player's tap and the help
 * share DropCoconut, whose flag sends the help on to HelpHalves. HelpHalves only moves objects;
 * Win is reached through OnMan and OnGirl alone, so their triggers must fire on the help's path
 * too.
 */
#include "game/levels/Level246/Level246.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level246::Describe(engine::TypeBuilder<Level246>& t) {
    t.Base<LevelBase>()
        .Field("rain", &Level246::rain)
        .Field("treeShake", &Level246::treeShake)
        .Field("cocofall", &Level246::cocofall)
        .Field("cocobreak", &Level246::cocobreak)
        .Field("placed", &Level246::placed)
        .Field("maleHappy", &Level246::maleHappy)
        .Field("lioraHappy", &Level246::lioraHappy)
        .Field("_coconut", &Level246::_coconut)
        .Field("_brokenCoconut", &Level246::_brokenCoconut)
        .Field("_arm1", &Level246::_arm1)
        .Field("_arm2", &Level246::_arm2)
        .Field("_manFace1", &Level246::_manFace1)
        .Field("_manFace2", &Level246::_manFace2)
        .Field("_girlFace1", &Level246::_girlFace1)
        .Field("_girlFace2", &Level246::_girlFace2)
        .Field("_manC", &Level246::_manC)
        .Field("_girlC", &Level246::_girlC)
        .Field("_target", &Level246::_target)
        .Field("_t", &Level246::_t)
        .Field("_mt", &Level246::_mt)
        .Field("_gt", &Level246::_gt)
        .Field("_empty", &Level246::_empty)
        .Field("_tree", &Level246::_tree)
        .Field("_man", &Level246::_man)
        .Field("_girl", &Level246::_girl)
        .Field("_t1", &Level246::_t1)
        .Field("_manDrinking", &Level246::_manDrinking)
        .Field("_girlDrinking", &Level246::_girlDrinking)
        .Field("_count", &Level246::_count)
        .Field("_place", &Level246::_place)
        .Field("_steps", &Level246::_steps);
}
ENGINE_REGISTER_COMPONENT(Level246);

void Level246::Start() {
    engine::Ref<Level246> self(this);
    if (auto* audio = AudioManager::instance()) audio->Play(rain, true, true);
    _t1->onPress.AddListener([self] {
        if (self) self->OnTreeTap();
    });
    _tree->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHalf(other);
    });
    _man->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMan(other);
    });
    _girl->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGirl(other);
    });
}

void Level246::OnTreeTap() {
    levels::Sfx(treeShake);
    engine::Transform* tree = _t1->transform();
    // The tree swells to 1.1 in 0.5 s and returns to 1 in 0.25 s. The callback holds its own Ref,
    // since the tree may be gone by the time the first tween ends.
    engine::DOScale(tree, 1.1f, 0.5f).OnComplete([tree = engine::Ref<engine::Transform>(tree)] {
        if (tree) engine::DOScale(tree.get(), 1.f, 0.25f);
    });
    // The old value is tested: the first tap sees 0 and stops here, the second sees 1 and drops
    // the coconut.
    if (_count++ != 1) return;
    _t1->interactable = false;
    DropCoconut(true);
}

// The coconut falls to its landing place and breaks there.
void Level246::DropCoconut(bool withSound) {
    // True comes from the tap, false from the help, whose coconut falls silently and which then
    // goes on with the halves by itself.
    if (withSound) levels::Sfx(cocofall);
    engine::Ref<Level246> self(this);
    engine::DOLocalMove(_coconut->transform(), levels::LocalOf(_target), 1).OnComplete([self, withSound] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->_coconut, self->_brokenCoconut);
        if (withSound) levels::Sfx(self->cocobreak);
        if (!withSound) self->HelpHalves();
    });
}

void Level246::OnHalf(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    // A half beyond the cups (a scene with more halves) has no cup to become.
    if (_place >= static_cast<int>(_empty.size())) return;
    // With two cups the first half takes _empty[0], the second _empty[1], and a third stops above
    // at 2 >= 2.
    engine::Ref<DraggableItemV2> cup = _empty[_place++];
    levels::Sfx(placed);
    ExtensionMethods::ReplaceWith(levels::Entering(other), levels::ObjectOf(cup));
    // The lambda keeps the cup itself, not its index, because _place has already moved on to the
    // next one.
    ExtensionMethods::WaitAndDo(this, 1, [cup] {
        if (cup) cup->setEnabled(true);
    });
}

void Level246::OnMan(const engine::Collider2D* other) {
    // A second cup for the man is ignored; counted twice, he alone would bring _steps to the win.
    if (!levels::Tagged(other, "CustomTag2") || _manDrinking) return;
    _manDrinking = true;
    ExtensionMethods::ReplaceWith(levels::Entering(other), _manC);
    ExtensionMethods::ReplaceWith(_arm1, _arm2);
    ExtensionMethods::ReplaceWith(_manFace1, _manFace2);
    levels::Sfx(maleHappy);
    CheckWin();
}

void Level246::OnGirl(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2") || _girlDrinking) return;
    _girlDrinking = true;
    ExtensionMethods::ReplaceWith(levels::Entering(other), _girlC);
    ExtensionMethods::ReplaceWith(_girlFace1, _girlFace2);
    levels::Sfx(lioraHappy);
    CheckWin();
}

void Level246::CheckWin() {
    // The first drinker sees 0 and returns, the second sees 1 and wins, in either order.
    if (_steps++ != 1) return;
    ExtensionMethods::Stop(rain);
    Win(nullptr);
}

engine::Task<bool> Level246::GetHelp() {
    ExtensionMethods::Stop(rain);
    DropCoconut(false);
    // The answer comes at once, while the coconut is still falling; true does not mean that the
    // level is won.
    return engine::FromResult(true);
}

// The halves go to the catching place a second apart, then the cups to the man and to Liora.
void Level246::HelpHalves() {
    engine::Ref<Level246> self(this);
    engine::Transform* halves = _brokenCoconut->transform();
    // Both halves and both cups are indexed below, so the help ends here if either pair is
    // incomplete.
    if (halves->childCount() < 2 || _empty.size() < 2) return;
    // Both are fetched before the waits, so later steps do not depend on the child order at that
    // time.
    engine::Ref<engine::Transform> first(halves->GetChild(0)), second(halves->GetChild(1));
    ExtensionMethods::WaitAndDo(this, 0.5f, [self, first, second] {
        if (!self || !first) return;
        engine::DOLocalMove(first.get(), levels::LocalOf(self->_t), 0.5f).OnComplete([self, second] {
            if (!self) return;
            ExtensionMethods::WaitAndDo(self.get(), 1, [self, second] {
                if (!self || !second) return;
                engine::DOLocalMove(second.get(), levels::LocalOf(self->_t), 0.5f).OnComplete([self] {
                    if (!self) return;
                    engine::DOLocalMove(self->_empty[0]->transform(), levels::LocalOf(self->_mt), 0.5f).OnComplete([self] {
                        if (self) engine::DOLocalMove(self->_empty[1]->transform(), levels::LocalOf(self->_gt), 0.5f);
                    });
                });
            });
        });
    });
}

}  // namespace game
