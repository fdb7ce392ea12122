/*
 * Drives a two-step wipe in which one counter, steps, picks the wiping stick, tells the first wipe
 * from the last and decides whether the stick comes back. OnTeeth accepts a contact, locks the
 * sticks and starts two timers: CheckWin's result after 2.5 s and ReturnStick after 3 s. The first
 * result is Loosen, which unlocks the sticks; the second is FreeTheMeat, a chain of tweens that
 * ends in the win. Help moves the sticks and leaves the rest to the contact.
 */
#include "game/levels/Level258/Level258.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level258::Describe(engine::TypeBuilder<Level258>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level258::ocean)
        .Field("monster", &Level258::monster)
        .Field("wipe", &Level258::wipe)
        .Field("happyMonster", &Level258::happyMonster)
        .Field("_teeth", &Level258::_teeth)
        .Field("_meat", &Level258::_meat)
        .Field("_monter", &Level258::_monter)
        .Field("_t1", &Level258::_t1)
        .Field("_stick", &Level258::_stick)
        .Field("_face1", &Level258::_face1)
        .Field("_face2", &Level258::_face2)
        .Field("_plainSea", &Level258::_plainSea)
        .Field("_w1", &Level258::_w1)
        .Field("_w2", &Level258::_w2)
        .Field("_animatedSticks", &Level258::_animatedSticks)
        .Field("_bobElement", &Level258::_bobElement)
        .Field("_d1", &Level258::_d1)
        .Field("_d2", &Level258::_d2)
        .Field("steps", &Level258::steps);
}
ENGINE_REGISTER_COMPONENT(Level258);

void Level258::Start() {
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    levels::Sfx(monster);
    _startY = _bobElement->anchoredPosition().y;
    FloatAnimation();
    // ReturnStick puts the stick back here, so the place has to be read before the first drag.
    _startPos = _stick->transform()->localPosition();
    engine::Ref<Level258> self(this);
    _teeth->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTeeth(other);
    });
}

void Level258::FloatAnimation() {
    // The handle is kept because the loop never ends by itself; FreeTheMeat kills it.
    _t = engine::DOAnchorPosY(_bobElement.get(), _startY + 30, 2)
             .SetLoops(-1, engine::LoopType::Yoyo)
             .SetEase(engine::Ease::InOutSine);
}

void Level258::LockSticks(bool locked) {
    // Looping over addresses reaches the members themselves without copying the references; an
    // unset one is skipped.
    for (const auto* stick : {&_d1, &_d2})
        if (*stick) (*stick)->setEnabled(!locked);
}

void Level258::OnTeeth(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    // One wiping stick per wipe: a stick arriving after the last one (the solution replayed
    // over a finished wipe) has nothing to play and changes nothing.
    if (steps < 0 || steps >= static_cast<int>(_animatedSticks.size())) return;
    LockSticks(true);
    // Taken before CheckWin raises steps, and captured by value so that the timer puts away the
    // stick of this wipe.
    engine::Ref<engine::GameObject> wiping = _animatedSticks[steps];
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), wiping);
    levels::Sfx(wipe);
    engine::Ref<Level258> self(this);
    ExtensionMethods::WaitAndDo(this, 3, [self, wiping] {
        if (self) self->ReturnStick(wiping);
    });
    // Counts at once, not when the wipe ends, so ReturnStick already sees the raised steps 3 s
    // later.
    CheckWin();
}

// The wiping stick is put away and the stick lies at its start again, let go of the finger
// that brought it; after the last wipe it stays away.
void Level258::ReturnStick(const engine::Ref<engine::GameObject>& wiping) {
    levels::Show(wiping, false);
    if (auto* drag = _stick->GetComponent<DraggableItem>()) drag->dragging = false;
    _stick->transform()->setLocalPosition(_startPos);
    // After the first wipe steps is 1 and the stick shows again; after the second it is 2 and the
    // stick stays hidden.
    if (steps <= 1) levels::Show(_stick, true);
}

void Level258::CheckWin() {
    // The timer needs the count as it was at this contact: 0 leads to Loosen, 1 to FreeTheMeat.
    const int wiped = steps++;
    engine::Ref<Level258> self(this);
    ExtensionMethods::WaitAndDo(this, 2.5f, [self, wiped] {
        if (!self) return;
        if (wiped == 1) self->FreeTheMeat();
        else self->Loosen();
    });
}

void Level258::Loosen() {
    engine::DOLocalMoveY(_meat->transform(), 10, 0.5f);
    // This comes 2.5 s after the contact, half a second before ReturnStick shows the stick again.
    // FreeTheMeat does not unlock, so after the last wipe the sticks stay locked.
    LockSticks(false);
}

void Level258::FreeTheMeat() {
    // The bobbing stops first, so that it no longer moves the element during the ending.
    _t.Kill();
    levels::Show(_w1, false);
    levels::Show(_w2, false);
    levels::Show(_plainSea, true);
    ExtensionMethods::ReplaceWith(_face1, _face2);
    engine::DOLocalMoveY(_meat->transform(), 300, 1);
    engine::Ref<Level258> self(this);
    auto* image = _meat->GetComponent<engine::Image>();
    if (!image) return;
    // The fade lasts as long as the rise above, 1 s. Its completion starts the sinking, and the
    // end of that stops the ocean sound and wins.
    engine::DOFade(image, 0, 1).OnComplete([self] {
        if (!self) return;
        levels::Sfx(self->happyMonster);
        engine::DOLocalMoveY(self->_monter->transform(), -720, 1).OnComplete([self] {
            if (!self) return;
            ExtensionMethods::Stop(self->ocean);
            self->Win(nullptr);
        });
    });
}

engine::Task<bool> Level258::GetHelp() { return Help(this); }

engine::Task<bool> Level258::Help(engine::Ref<Level258> self) {
    ExtensionMethods::Stop(self->ocean);
    engine::DOLocalMove(self->_d1->transform(), self->_t1->transform()->localPosition(), 1);
    // Leaves 2 s after the first stick's 1 s move before the second one sets off.
    co_await engine::Delay(3000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_d2->transform(), self->_t1->transform()->localPosition(), 1);
    co_return true;
}

}  // namespace game
