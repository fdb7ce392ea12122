/*
 * Repeats a fill-and-pour cycle three times and then plays the slide that wins. OnSea sets
 * _isFilled, OnSand accepts only a filled shell and swaps in a pouring one, and a second later
 * AfterPour resets the shell, advances steps and lets CheckWin choose between another round and
 * SlideDown. steps is both the number of finished pours and the index into _filledCoconuts and
 * _colors. Help only moves the shell, leaving the triggers to do the rest.
 */
#include "game/levels/Level254/Level254.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// _filledCoconuts needs at least this many entries, because OnSand ignores a pour without one and
// steps would then stop short of the win.
constexpr int kPours = 3;

}  // namespace

void Level254::Describe(engine::TypeBuilder<Level254>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level254::ocean)
        .Field("piratAngry", &Level254::piratAngry)
        .Field("waterfill", &Level254::waterfill)
        .Field("waterspill", &Level254::waterspill)
        .Field("slidedown", &Level254::slidedown)
        .Field("maleHey", &Level254::maleHey)
        .Field("_sea", &Level254::_sea)
        .Field("_sand", &Level254::_sand)
        .Field("_filledCoconuts", &Level254::_filledCoconuts)
        .Field("_coconut", &Level254::_coconut)
        .Field("_p1", &Level254::_p1)
        .Field("_p2", &Level254::_p2)
        .Field("_t1", &Level254::_t1)
        .Field("_waterInCoconut", &Level254::_waterInCoconut)
        .Field("_c1", &Level254::_c1)
        .Field("_c2", &Level254::_c2)
        .Field("_p1f2", &Level254::_p1f2)
        .Field("_p2f1", &Level254::_p2f1)
        .Field("_p2f2", &Level254::_p2f2)
        .Field("_colors", &Level254::_colors)
        .Field("_wet", &Level254::_wet)
        .Field("steps", &Level254::steps)
        .Field("_isFilled", &Level254::_isFilled);
}
ENGINE_REGISTER_COMPONENT(Level254);

void Level254::Start() {
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    levels::Sfx(piratAngry);
    // Taken before the player can drag the shell, since AfterPour puts it back here after each
    // pour.
    startPos = _coconut->transform()->localPosition();
    engine::Ref<Level254> self(this);
    _sea->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSea(other);
    });
    _sand->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSand(other);
    });
}

void Level254::OnSea(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || _isFilled) return;
    levels::Sfx(waterfill);
    levels::Show(_waterInCoconut, true);
    _isFilled = true;
}

void Level254::OnSand(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || !_isFilled) return;
    // One pouring shell per pour: a shell arriving after the last one (a second tagged shell in
    // the scene) has nothing to pour with and changes nothing.
    if (steps < 0 || steps >= static_cast<int>(_filledCoconuts.size())) return;
    // Held by the delayed callback, so AfterPour hides the same object that is shown here.
    // _isFilled stays true until then, which keeps OnSea from refilling during the pour.
    engine::Ref<engine::GameObject> pouring = _filledCoconuts[steps];
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), pouring);
    levels::Sfx(waterspill);
    if (auto* drag = _coconut->GetComponent<DraggableItem>()) {
        drag->Disable();
        drag->setEnabled(false);
    }
    engine::Ref<Level254> self(this);
    ExtensionMethods::WaitAndDo(this, 1, [self, pouring] {
        if (self) self->AfterPour(pouring);
    });
}

// The sand takes the next shade and the empty shell is back at its start, at once.
void Level254::AfterPour(const engine::Ref<engine::GameObject>& pouring) {
    levels::Show(_waterInCoconut, false);
    _isFilled = false;
    // Uses steps before it is advanced: the first pour takes _colors[0] and the third _colors[2],
    // after which steps is 3. If there are fewer colours than pours, the sand keeps its last
    // shade.
    if (_wet && steps < static_cast<int>(_colors.size())) _wet->setColor(_colors[steps]);
    // The shell is moved while CheckWin has yet to show it, so it reappears at its start and not
    // on the sand. After the third pour it is not shown again.
    _coconut->transform()->setLocalPosition(startPos);
    levels::Show(pouring, false);
    ++steps;
    CheckWin();
}

void Level254::CheckWin() {
    if (steps == kPours) {
        SlideDown();
        return;
    }
    levels::Show(_coconut, true);
    if (auto* drag = _coconut->GetComponent<DraggableItem>()) drag->Enable();
}

void Level254::SlideDown() {
    for (const auto* shown : {&_c1, &_c2, &_p1f2}) levels::Show(*shown, true);
    ExtensionMethods::ReplaceWith(_p2f1, _p2f2);
    levels::Sfx(slidedown);
    levels::Sfx(maleHey);
    engine::DOLocalMoveY(_p1->transform(), -595, 1);
    engine::Ref<Level254> self(this);
    // Both slides last one second, so the win can hang on either one.
    engine::DOLocalMoveY(_p2->transform(), -638, 1).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::Stop(self->ocean);
        self->Win(nullptr);
    });
}

engine::Task<bool> Level254::GetHelp() { return Help(this); }

// self is a parameter of a static coroutine, so it is kept in the coroutine's frame and can be
// tested after each wait, when the level may be gone. The result is then false.
engine::Task<bool> Level254::Help(engine::Ref<Level254> self) {
    ExtensionMethods::Stop(self->ocean);
    for (int pour = 0; pour < kPours; ++pour) {
        engine::DOLocalMove(self->_coconut->transform(), self->_t1->transform()->localPosition(), 0.5f);
        co_await engine::Delay(1000);
        if (!self) co_return false;
        engine::DOLocalMove(self->_coconut->transform(), self->_wet->transform()->localPosition(), 0.5f);
        // The shell needs 0.5 s to reach the sand and the pour another 1 s, so the next round
        // begins about when the shell is back. Three rounds take 7.5 s, and a shorter wait could
        // move the shell in the middle of a pour.
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
