/*
 * Guides a torch from the fire to the stone and then two crabs to two people. _isburning opens the
 * stone, _mdone and _gdone allow one cut each, and steps counts the cuts for CheckWin. Start binds
 * the four triggers; CustomTag1 is the tag tested at the fire and the stone, CustomTag2 at the
 * people. GetHelp and HelpCrabs play the route as a chain of moves, and the chain calls Win itself
 * at its end.
 */
#include "game/levels/Level249/Level249.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level249::Describe(engine::TypeBuilder<Level249>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level249::ocean)
        .Field("funny", &Level249::funny)
        .Field("scissor", &Level249::scissor)
        .Field("setfire", &Level249::setfire)
        .Field("_rock", &Level249::_rock)
        .Field("_girl", &Level249::_girl)
        .Field("_man", &Level249::_man)
        .Field("_fire", &Level249::_fire)
        .Field("_eyes", &Level249::_eyes)
        .Field("_crab", &Level249::_crab)
        .Field("_crab2", &Level249::_crab2)
        .Field("_burningTorch", &Level249::_burningTorch)
        .Field("_manHair", &Level249::_manHair)
        .Field("_bhair2", &Level249::_bhair2)
        .Field("_girlHair", &Level249::_girlHair)
        .Field("_ghair2", &Level249::_ghair2)
        .Field("_gface1", &Level249::_gface1)
        .Field("_gface2", &Level249::_gface2)
        .Field("_mface1", &Level249::_mface1)
        .Field("_mface2", &Level249::_mface2)
        .Field("_torchT", &Level249::_torchT)
        .Field("_t1", &Level249::_t1)
        .Field("_isburning", &Level249::_isburning)
        .Field("_gdone", &Level249::_gdone)
        .Field("_mdone", &Level249::_mdone)
        .Field("steps", &Level249::steps);
}
ENGINE_REGISTER_COMPONENT(Level249);

void Level249::Start() {
    engine::Ref<Level249> self(this);
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    _fire->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFire(other);
    });
    _rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRock(other);
    });
    _man->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMan(other);
    });
    _girl->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGirl(other);
    });
}

// A torch lights once: the burning one held to the fire again changes nothing.
void Level249::OnFire(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || _isburning) return;
    levels::Sfx(setfire);
    ExtensionMethods::ReplaceWith(levels::Entering(other), _burningTorch);
    _isburning = true;
}

void Level249::OnRock(const engine::Collider2D* other) {
    // The torch has the same tag before it is lit, so only _isburning keeps an unlit one from
    // driving out the crab.
    if (!levels::Tagged(other, "CustomTag1") || !_isburning) return;
    levels::Sfx(funny);
    ExtensionMethods::ReplaceWith(_eyes, _crab);
    levels::Show(levels::Entering(other), false);
}

void Level249::OnMan(const engine::Collider2D* other) {
    // The flag admits one cut: with a second crab counted for the same man, steps would reach the
    // win while the girl was still uncut.
    if (!levels::Tagged(other, "CustomTag2") || _mdone) return;
    levels::Sfx(scissor);
    _mdone = true;
    levels::Show(levels::Entering(other), false);
    ExtensionMethods::ReplaceWith(_manHair, _bhair2);
    ExtensionMethods::ReplaceWith(_mface1, _mface2);
    CheckWin();
}

void Level249::OnGirl(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2") || _gdone) return;
    levels::Sfx(scissor);
    _gdone = true;
    // The used crab goes; CheckWin brings the next one if this was the first cut.
    levels::Show(levels::Entering(other), false);
    ExtensionMethods::ReplaceWith(_girlHair, _ghair2);
    ExtensionMethods::ReplaceWith(_gface1, _gface2);
    CheckWin();
}

void Level249::CheckWin() {
    // The old value is tested. First cut: steps is 0, becomes 1, and the second crab appears.
    // Second cut: steps is 1, so the sea is silenced and Win gets a delay of 1 s.
    if (steps++ == 1) {
        ExtensionMethods::Stop(ocean);
        Win(1, nullptr);
    } else {
        levels::Show(_crab2, true);
    }
}

engine::Task<bool> Level249::GetHelp() {
    ExtensionMethods::Stop(ocean);
    engine::Ref<Level249> self(this);
    // Only the torch is moved here; the swap to the burning one and _isburning are left to OnFire.
    // The next move starts 0.5 s after this one has ended.
    engine::DOLocalMove(_torchT->transform(), levels::LocalOf(_fire), 1).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::WaitAndDo(self.get(), 0.5f, [self] {
            if (!self) return;
            engine::DOLocalMove(self->_burningTorch->transform(), levels::LocalOf(self->_rock), 1).OnComplete([self] {
                if (self) self->HelpCrabs();
            });
        });
    });
    // True is returned before the first move has ended.
    return engine::FromResult(true);
}

void Level249::HelpCrabs() {
    engine::Ref<Level249> self(this);
    // _crab2 moves after _crab because CheckWin shows it after the first cut. GetHelp's part and
    // this one take 1 + 0.5 + 1 s each, so Win is called about 5 s after the help began.
    engine::DOLocalMove(_crab->transform(), levels::LocalOf(_t1), 1).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::WaitAndDo(self.get(), 0.5f, [self] {
            if (!self) return;
            engine::DOLocalMove(self->_crab2->transform(), levels::LocalOf(self->_man), 1).OnComplete([self] {
                if (self) self->Win(1, nullptr);
            });
        });
    });
}

}  // namespace game
