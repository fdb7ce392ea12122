/*
 * Tracks five jobs, each with its own flag, and wins when the last of them is done. Start ties
 * three trigger zones, a swipe and the door button to one handler each; a handler plays its
 * change, sets its flag and then calls CheckWin. The jobs are independent except that OnDoor does
 * nothing until OnPhone has set _canOpen. OnVura and OnDoor also share one cheerful swap, done by
 * whichever finishes second. Help drives the same handlers on a fixed timetable.
 */
#include "game/levels/Level261/Level261.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level261::Describe(engine::TypeBuilder<Level261>& t) {
    t.Base<LevelBase>()
        .Field("oldLaugh", &Level261::oldLaugh)
        .Field("boing", &Level261::boing)
        .Field("cartoonvoice", &Level261::cartoonvoice)
        .Field("doorKnock", &Level261::doorKnock)
        .Field("doorOpen", &Level261::doorOpen)
        .Field("swish", &Level261::swish)
        .Field("aww", &Level261::aww)
        .Field("_father", &Level261::_father)
        .Field("_liora", &Level261::_liora)
        .Field("_vura", &Level261::_vura)
        .Field("_dorvin", &Level261::_dorvin)
        .Field("_door", &Level261::_door)
        .Field("_f1", &Level261::_f1)
        .Field("_f2", &Level261::_f2)
        .Field("_a1", &Level261::_a1)
        .Field("_a2", &Level261::_a2)
        .Field("_s1", &Level261::_s1)
        .Field("_s2", &Level261::_s2)
        .Field("_g1", &Level261::_g1)
        .Field("_g2", &Level261::_g2)
        .Field("_j1", &Level261::_j1)
        .Field("_j2", &Level261::_j2)
        .Field("_d1", &Level261::_d1)
        .Field("_d2", &Level261::_d2)
        .Field("_emptyplate", &Level261::_emptyplate)
        .Field("_pHappy", &Level261::_pHappy)
        .Field("_pSad", &Level261::_pSad)
        .Field("_jSad", &Level261::_jSad)
        .Field("_jHappy", &Level261::_jHappy)
        .Field("_knock", &Level261::_knock)
        .Field("_phone2", &Level261::_phone2)
        .Field("_fHappy", &Level261::_fHappy)
        .Field("_fsad", &Level261::_fsad)
        .Field("_meatPieces", &Level261::_meatPieces)
        .Field("_head", &Level261::_head)
        .Field("_st", &Level261::_st)
        .Field("_turkey", &Level261::_turkey)
        .Field("_phone", &Level261::_phone)
        .Field("_meatDone", &Level261::_meatDone)
        .Field("_called", &Level261::_called)
        .Field("_slept", &Level261::_slept)
        .Field("_swapped", &Level261::_swapped)
        .Field("_sat", &Level261::_sat)
        .Field("_canOpen", &Level261::_canOpen);
}
ENGINE_REGISTER_COMPONENT(Level261);

void Level261::Start() {
    engine::Ref<Level261> self(this);
    _father->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFather(other);
    });
    _liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnPhone(other);
    });
    _vura->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnVura(other);
    });
    // Only the first swipe option is used, and indexing an empty vector would be undefined, so the
    // size is tested here and again in Help.
    if (!_dorvin->swipeOptions.empty())
        _dorvin->swipeOptions[0].onSwiped.AddListener([self] {
            if (self) self->OnSleep();
        });
    _door->onPress.AddListener([self] {
        if (self) self->OnDoor();
    });
}

// The father takes the turkey and carves it for a second; then the meat is on the plate.
void Level261::OnFather(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    levels::Sfx(oldLaugh);
    levels::Show(levels::Entering(other), false);
    ExtensionMethods::ReplaceWith(_f1, _f2);
    engine::Ref<Level261> self(this);
    // The flag goes up when the carving ends, not at the drop. If the other four jobs are already
    // done, the win therefore comes one second after the turkey arrives.
    ExtensionMethods::WaitAndDo(this, 1, [self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->_fsad, self->_fHappy);
        ExtensionMethods::ReplaceWith(self->_f2, self->_f1);
        levels::Show(self->_emptyplate, true);
        levels::Sfx(self->boing);
        for (const auto& piece : self->_meatPieces) levels::Show(piece, true);
        self->_meatDone = true;
        self->CheckWin();
    });
}

// Liora calls for two seconds; when she puts the phone down someone knocks.
void Level261::OnPhone(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    levels::Show(levels::Entering(other), false);
    ExtensionMethods::ReplaceWith(_a1, _a2);
    levels::Sfx(cartoonvoice);
    engine::Ref<Level261> self(this);
    ExtensionMethods::WaitAndDo(this, 2, [self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->_a2, self->_a1);
        levels::Show(self->_phone2, true);
        self->_called = true;
        levels::Show(self->_knock, true);
        levels::Sfx(self->doorKnock);
        // Set together with _called but for another purpose: _called counts towards the win,
        // _canOpen unlocks the door. The door can thus open two seconds after the phone is handed
        // over at the earliest.
        self->_canOpen = true;
        self->CheckWin();
    });
}

void Level261::OnVura(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "Player")) return;
    ExtensionMethods::ReplaceWith(_j1, _j2);
    ExtensionMethods::ReplaceWith(_g1, _g2);
    levels::Sfx(swish);
    _swapped = true;
    // The swap to _jHappy needs both _swapped and _sat. If the guest already sits it happens here;
    // if not, OnDoor does it when the guest arrives.
    if (_sat) ExtensionMethods::ReplaceWith(_jSad, _jHappy);
    CheckWin();
}

void Level261::OnSleep() {
    engine::Ref<Level261> self(this);
    // Sleep counts only when the half-second tilt of the head has finished, so a win can't cut the
    // movement short.
    engine::DOLocalRotate(_head->transform(), {0, 0, 45}, 0.5f).OnComplete([self] {
        if (!self) return;
        self->_slept = true;
        ExtensionMethods::ReplaceWith(self->_pSad, self->_pHappy);
        levels::Sfx(self->aww);
        self->CheckWin();
    });
}

// Once the knock has come the door lets the guest in, who walks to the seat a second later.
void Level261::OnDoor() {
    // A press before the knock is dropped, not remembered; the door has to be pressed again
    // afterwards.
    if (!_canOpen) return;
    ExtensionMethods::ReplaceWith(_d1, _d2);
    levels::Show(_s1, true);
    levels::Sfx(doorOpen);
    engine::Ref<Level261> self(this);
    ExtensionMethods::WaitAndDo(this, 1, [self] {
        if (!self) return;
        // The walk starts one second after the press and lasts one more, so _sat is set about two
        // seconds after the door opens. Both callbacks test self, since the level may go away
        // during either second.
        engine::DOLocalMove(self->_s1->transform(), levels::LocalOf(self->_st), 1).OnComplete([self] {
            if (!self) return;
            ExtensionMethods::ReplaceWith(self->_s1, self->_s2);
            self->_sat = true;
            if (self->_swapped) ExtensionMethods::ReplaceWith(self->_jSad, self->_jHappy);
            self->CheckWin();
        });
    });
}

// Handlers must set their flag before calling this, or the last job done would not win. No handler
// clears a flag, which is why the jobs can be finished in any order.
void Level261::CheckWin() {
    if (_slept && _swapped && _called && _meatDone && _sat) Win(nullptr);
}

engine::Task<bool> Level261::GetHelp() { return Help(this); }

// The waits are sized to the handlers. The turkey needs 1 second to slide and 1 to be carved,
// within its 3. The phone needs 1 second to slide and 2 for the call, which uses up its whole
// wait.
engine::Task<bool> Level261::Help(engine::Ref<Level261> self) {
    engine::DOLocalMove(self->_turkey->transform(), levels::LocalOf(self->_f1), 1);
    co_await engine::Delay(3000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_phone->transform(), levels::LocalOf(self->_a1), 1);
    co_await engine::Delay(3000);
    if (!self) co_return false;
    // Placing the swipe between phone and door gives the call 2 spare seconds: the door is pressed
    // 5 seconds after the phone sets off, while _canOpen is due after about 3.
    if (!self->_dorvin->swipeOptions.empty()) self->_dorvin->swipeOptions[0].onSwiped.Invoke();
    co_await engine::Delay(2000);
    if (!self) co_return false;
    self->_door->onPress.Invoke();
    // Two seconds cover the guest's pause and walk, so the guest should be seated before the last
    // slide begins.
    co_await engine::Delay(2000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_j1->transform(), levels::LocalOf(self->_g1), 1);
    // Returned about 10 seconds in, as the last slide starts; the win is left to the handlers.
    co_return true;
}

}  // namespace game
