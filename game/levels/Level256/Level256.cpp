/*
 * Scrolls a background between two views, lets the player pick up two tools and plays the scenes
 * they set off. GoRight and GoLeft share pos, 0 for the first view and 1 for the second, and move
 * bg through Slide. A press on a lying tool goes through Take into the inventory; dragged onto its
 * trigger, the tool leads to OpenBarrel or CutRope, and CutRope wins. Help presses the same tool
 * buttons but calls those two scenes directly.
 */
#include "game/levels/Level256/Level256.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level256::Describe(engine::TypeBuilder<Level256>& t) {
    t.Base<LevelBase>()
        .Field("arrowRight", &Level256::arrowRight)
        .Field("arrowLeft", &Level256::arrowLeft)
        .Field("bg", &Level256::bg)
        .Field("bgPos2", &Level256::bgPos2)
        .Field("open", &Level256::open)
        .Field("boing", &Level256::boing)
        .Field("cut", &Level256::cut)
        .Field("_knife", &Level256::_knife)
        .Field("_crowbar", &Level256::_crowbar)
        .Field("_knifeDragger", &Level256::_knifeDragger)
        .Field("_crowbarDragger", &Level256::_crowbarDragger)
        .Field("_barrel", &Level256::_barrel)
        .Field("_rope", &Level256::_rope)
        .Field("_vesnaSad", &Level256::_vesnaSad)
        .Field("_vesnaHappy", &Level256::_vesnaHappy)
        .Field("_animCrowbar", &Level256::_animCrowbar)
        .Field("_animKnife", &Level256::_animKnife)
        .Field("_vesna", &Level256::_vesna)
        .Field("_rope2", &Level256::_rope2)
        .Field("_lid1", &Level256::_lid1)
        .Field("_lid2", &Level256::_lid2)
        .Field("_jumpTarget", &Level256::_jumpTarget)
        .Field("pos", &Level256::pos);
}
ENGINE_REGISTER_COMPONENT(Level256);

void Level256::Start() {
    engine::Ref<Level256> self(this);
    levels::Show(arrowRight, true);
    // The first view is wherever the background stands at the start, so this must be read before
    // any slide. The second view comes from the bgPos2 object.
    bgPos = bg->anchoredPosition();
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(GoRight(self), "Level256 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(GoLeft(self), "Level256 left");
    });
    _knife->onPress.AddListener([self] {
        if (self) self->Take(self->_knife, self->_knifeDragger);
    });
    _knifeDragger->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    _crowbar->onPress.AddListener([self] {
        if (self) self->Take(self->_crowbar, self->_crowbarDragger);
    });
    _crowbarDragger->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    _barrel->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBarrel(other);
    });
    _rope->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRope(other);
    });
}

// Nothing of self is used after the wait, so there is no test here; callers must test their own
// self once this returns.
engine::Task<> Level256::Slide(engine::Ref<Level256> self, engine::Vector2 to) {
    engine::Tween slide = engine::DOAnchorPos(self->bg, to, 1).SetEase(engine::Ease::Linear);
    co_await slide;
}

engine::Task<> Level256::GoRight(engine::Ref<Level256> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // pos and the arrow change before the slide is awaited, so a second press during that second
    // finds pos at 1 and starts no further slide. The opposite arrow appears only when the slide
    // is over, which keeps the two directions from overlapping.
    if (self->pos == 0) {
        levels::Hide(self->arrowRight);
        self->pos = 1;
        engine::Task<> slide = Slide(self, self->bgPos2->anchoredPosition());
        co_await slide;
    }
    if (self) levels::Show(self->arrowLeft, true);
}

engine::Task<> Level256::GoLeft(engine::Ref<Level256> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // Mirrors GoRight: pos drops to 0 first, and the right arrow returns after the slide.
    if (self->pos == 1) {
        self->pos = 0;
        levels::Hide(self->arrowLeft);
        engine::Task<> slide = Slide(self, self->bgPos);
        co_await slide;
    }
    if (self) levels::Show(self->arrowRight, true);
}

// Hiding the lying button also marks the tool as taken, which is what TakeIfLying looks at. The
// inventory step is skipped when there is no current one.
void Level256::Take(const engine::Ref<ButtonExtended>& lying, const engine::Ref<DraggableItem>& item) {
    levels::Hide(lying);
    if (Inventory::cur) Inventory::cur->EnableItem(item->gameObject());
    item->autoResetPosOnRelease = true;
    AudioManager::PlaySnap();
}

void Level256::TakeIfLying(const engine::Ref<ButtonExtended>& lying) {
    // Goes through the press event, so an aided pickup runs the listener set in Start. A tool the
    // player already holds is no longer shown and is not taken twice.
    if (levels::Shown(lying)) lying->onPress.Invoke();
}

void Level256::OnBarrel(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    OpenBarrel();
}

// The lid comes off 1.5 s after the crowbar, and a second later the monkey jumps out.
void Level256::OpenBarrel() {
    levels::Sfx(open);
    levels::Show(_animCrowbar, true);
    engine::Ref<Level256> self(this);
    ExtensionMethods::WaitAndDo(this, 1.5f, [self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->_lid1, self->_lid2);
        ExtensionMethods::WaitAndDo(self.get(), 1, [self] {
            if (!self) return;
            levels::Show(self->_vesna, true);
            levels::Sfx(self->boing);
            // The target is given in world space, so _vesna and _jumpTarget need not share a
            // parent. The jump starts 1.5 + 1 = 2.5 s after the barrel is opened.
            engine::DOJump(self->_vesna->transform(), self->_jumpTarget->transform()->position(), 500, 1, 1);
        });
    });
}

void Level256::OnRope(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    CutRope();
}

// The cutting animation has 1.5 s before the rope is swapped. The arrows are locked just before
// the win, so the view cannot be scrolled afterwards.
void Level256::CutRope() {
    levels::Show(_animKnife, true);
    levels::Sfx(cut);
    engine::Ref<Level256> self(this);
    ExtensionMethods::WaitAndDo(this, 1.5f, [self] {
        if (!self) return;
        levels::Hide(self->_rope);
        levels::Show(self->_rope2, true);
        ExtensionMethods::ReplaceWith(self->_vesnaSad, self->_vesnaHappy);
        self->arrowRight->interactable = false;
        self->arrowLeft->interactable = false;
        self->Win(nullptr);
    });
}

engine::Task<bool> Level256::GetHelp() { return Help(this); }

// The arrows' visibility stays as it was, and both tools stay in the bar.
engine::Task<bool> Level256::Help(engine::Ref<Level256> self) {
    // Set by hand because Slide does not touch pos. If the second view is already showing, the
    // slide goes nowhere but still takes its second.
    self->pos = 1;
    engine::Task<> toSecond = Slide(self, self->bgPos2->anchoredPosition());
    co_await toSecond;
    if (!self) co_return false;
    self->TakeIfLying(self->_crowbar);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->pos = 0;
    engine::Task<> toFirst = Slide(self, self->bgPos);
    co_await toFirst;
    if (!self) co_return false;
    self->TakeIfLying(self->_knife);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    // Called directly, so no tool has to be dragged to the barrel; by now the view is back at the
    // first position.
    self->OpenBarrel();
    // Long enough for the lid at 1.5 s and the jump that starts at 2.5 s. From the start of the
    // help the rope is reached after 1 + 1 + 1 + 1 + 4 = 8 s, and the win follows 1.5 s later.
    co_await engine::Delay(4000);
    if (!self) co_return false;
    self->CutRope();
    co_return true;
}

}  // namespace game
