#include "game/levels/Level259/Level259.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level259::Describe(engine::TypeBuilder<Level259>& t) {
    t.Base<LevelBase>()
        .Field("lioraSad", &Level259::lioraSad)
        .Field("machine", &Level259::machine)
        .Field("pickup", &Level259::pickup)
        .Field("cartoonVoice", &Level259::cartoonVoice)
        .Field("lioraHappy", &Level259::lioraHappy)
        .Field("_phone", &Level259::_phone)
        .Field("_machine", &Level259::_machine)
        .Field("_boy1", &Level259::_boy1)
        .Field("_boy2", &Level259::_boy2)
        .Field("_boy3", &Level259::_boy3)
        .Field("_girl1", &Level259::_girl1)
        .Field("_girl2", &Level259::_girl2)
        .Field("_coin", &Level259::_coin)
        .Field("_bubble", &Level259::_bubble)
        .Field("_target", &Level259::_target)
        .Field("_phoneOnHold", &Level259::_phoneOnHold)
        .Field("_mf1", &Level259::_mf1)
        .Field("_mf2", &Level259::_mf2)
        .Field("_pf1", &Level259::_pf1)
        .Field("_pf2", &Level259::_pf2)
        .Field("_coindragger", &Level259::_coindragger)
        .Field("_canCoin", &Level259::_canCoin);
}
ENGINE_REGISTER_COMPONENT(Level259);

void Level259::Start() {
    engine::Ref<Level259> self(this);
    levels::Sfx(lioraSad);
    _coinOutlet = _coin->transform()->localPosition();
    if (!_machine->swipeOptions.empty())
        _machine->swipeOptions[0].onSwiped.AddListener([self] {
            if (self) self->OnLever();
        });
    _phone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnPhone(other);
    });
}

void Level259::OnLever() {
    engine::Ref<DraggableItem> dragger = _coindragger;
    GiveCoin(true, [dragger] {
        if (dragger) dragger->setEnabled(true);
    });
}

void Level259::GiveCoin(bool withSound, std::function<void()> then) {
    engine::Ref<Level259> self(this);
    engine::DOLocalRotate(_machine->transform(), {0, 0, 15}, 0.5f).OnComplete([self, withSound, then] {
        if (!self) return;
        if (withSound) levels::Sfx(self->machine);
        // A used coin was hidden inside the phone; the next one comes out of the machine, so
        // it does not reappear in the phone and place a call by itself.
        self->_coin->transform()->setLocalPosition(self->_coinOutlet);
        levels::Show(self->_coin, true);
        engine::DOLocalJump(self->_coin->transform(), levels::LocalOf(self->_target), 1, 1, 1).OnComplete([self, then] {
            if (self && then) then();
        });
    });
}

// The boy picks up the receiver first; only then does a coin place the call.
void Level259::OnPhone(const engine::Collider2D* other) {
    if (levels::Tagged(other, "CustomTag1")) {
        levels::Show(_phoneOnHold, false);
        ExtensionMethods::ReplaceWith(_boy1, _boy2);
        levels::Sfx(pickup);
        _canCoin = true;
    }
    if (levels::Tagged(other, "CustomTag2") && _canCoin) Call(other);
}

void Level259::Call(const engine::Collider2D* coin) {
    // The used coin lets go of the finger, so that the next one does not come out following it;
    // that one can be dragged again once it has landed.
    levels::StopDragHere(_coindragger.tryGet());
    levels::Show(engine::Ref<engine::GameObject>(coin->gameObject()), false);
    ExtensionMethods::ReplaceWith(_mf1, _mf2);
    levels::Show(_bubble, true);
    levels::Sfx(cartoonVoice);
    engine::Ref<Level259> self(this);
    ExtensionMethods::WaitAndDo(this, 2, [self] {
        if (!self) return;
        levels::Sfx(self->lioraHappy);
        ExtensionMethods::ReplaceWith(self->_pf1, self->_pf2);
        ExtensionMethods::ReplaceWith(self->_boy2, self->_boy3);
        ExtensionMethods::ReplaceWith(self->_girl1, self->_girl2);
        self->Win(1, nullptr);
    });
}

engine::Task<bool> Level259::GetHelp() { return Help(this); }

// The coin comes silently and is carried by the solution, so its drag stays off.
engine::Task<bool> Level259::Help(engine::Ref<Level259> self) {
    self->GiveCoin(false, {});
    co_await engine::Delay(1000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_boy1->transform(), levels::LocalOf(self->_phone), 0.5f);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_coin->transform(), levels::LocalOf(self->_phone), 0.5f);
    co_return true;
}

}  // namespace game
