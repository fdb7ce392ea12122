/*
 * Runs a wide scene in which pos (0 to 2) names the screen in view and Slide moves bg to it. Start
 * wires the arrows, the wood and the triggers; the steps that wait are static coroutines holding a
 * Ref to the level, tested again after a wait before the level is used. The spear goes through
 * _spearDragger, _spearTrigger2's object and _spear3, each stage hopping and then moving to the
 * bar. Help plays its catches and the roast through FirstFish, SecondFish and Roast, with byHand
 * false for the catches.
 */
#include "game/levels/Level248/Level248.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// A hop in place: one jump of height 50 in 0.3 s.
engine::Sequence Hop(engine::GameObject* go) {
    return engine::DOJump(go->transform(), go->transform()->position(), 50, 1, 0.3f);
}

void SwitchBox(engine::GameObject* go, bool on) {
    if (auto* box = go ? go->GetComponent<engine::BoxCollider2D>() : nullptr) box->setEnabled(on);
}

void DragOn(engine::GameObject* go) {
    if (auto* drag = go ? go->GetComponent<DraggableItem>() : nullptr) {
        drag->autoResetPosOnRelease = true;
        drag->setEnabled(true);
    }
}

// Null for an empty Ref or a childless object, which SwitchBox accepts as nothing to switch.
engine::GameObject* FirstChild(const engine::Ref<engine::GameObject>& go) {
    return go && go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

// bgPos and pos are left out: Start reads bgPos from bg, and pos begins at 0.
void Level248::Describe(engine::TypeBuilder<Level248>& t) {
    t.Base<LevelBase>()
        .Field("arrowRight", &Level248::arrowRight)
        .Field("arrowLeft", &Level248::arrowLeft)
        .Field("bg", &Level248::bg)
        .Field("bgPos2", &Level248::bgPos2)
        .Field("bgPos3", &Level248::bgPos3)
        .Field("ocean", &Level248::ocean)
        .Field("sharpen", &Level248::sharpen)
        .Field("splash", &Level248::splash)
        .Field("lioraHappy", &Level248::lioraHappy)
        .Field("maleHappy", &Level248::maleHappy)
        .Field("_wood", &Level248::_wood)
        .Field("_rock", &Level248::_rock)
        .Field("_spearTrigger", &Level248::_spearTrigger)
        .Field("_spearTrigger2", &Level248::_spearTrigger2)
        .Field("_fire", &Level248::_fire)
        .Field("_woodDragger", &Level248::_woodDragger)
        .Field("_spearDragger", &Level248::_spearDragger)
        .Field("_aniatedWood", &Level248::_aniatedWood)
        .Field("_spear3", &Level248::_spear3)
        .Field("_people1", &Level248::_people1)
        .Field("_people2", &Level248::_people2)
        .Field("_fishOnFire", &Level248::_fishOnFire);
}
ENGINE_REGISTER_COMPONENT(Level248);

void Level248::Start() {
    engine::Ref<Level248> self(this);
    levels::Show(arrowRight, true);
    // Taken before anything slides, this is the way back to screen 0; bgPos2 and bgPos3 hold the
    // other two.
    bgPos = bg->anchoredPosition();
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(GoRight(self), "Level248 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(GoLeft(self), "Level248 left");
    });
    _wood->onPress.AddListener([self] {
        if (self) self->OnWood();
    });
    _woodDragger->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    // The entering object is handed on as a Ref because the coroutine outlives the callback that
    // supplied the raw pointer.
    _rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Tagged(other, "CustomTag1"))
            engine::Forget(OnStone(self, engine::Ref<engine::GameObject>(other->gameObject())), "Level248 stone");
    });
    _spearTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Tagged(other, "CustomTag2"))
            engine::Forget(FirstFish(self, engine::Ref<engine::GameObject>(other->gameObject()), true), "Level248 fish");
    });
    _spearTrigger2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Tagged(other, "CustomTag2"))
            engine::Forget(SecondFish(self, engine::Ref<engine::GameObject>(other->gameObject()), true), "Level248 fish");
    });
    _fire->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFire(other);
    });
}

// The parameters are taken by value, so the coroutine frame owns them across the wait; a reference
// could dangle.
engine::Task<> Level248::Slide(engine::Ref<Level248> self, engine::Vector2 to) {
    engine::Tween slide = engine::DOAnchorPos(self->bg, to, 1).SetEase(engine::Ease::Linear);
    co_await slide;
}

engine::Task<> Level248::GoRight(engine::Ref<Level248> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->pos == 0) {
        // pos changes before the slide, so a press during it counts from the new screen: from 0,
        // two quick presses lead to 2.
        self->pos = 1;
        co_await Slide(self, self->bgPos2->anchoredPosition());
    } else if (self->pos == 1) {
        self->pos = 2;
        // Nothing lies to the right of screen 2, so the arrow goes before the slide, not after it.
        levels::Hide(self->arrowRight);
        co_await Slide(self, self->bgPos3->anchoredPosition());
    }
    if (self) levels::Show(self->arrowLeft, true);
}

engine::Task<> Level248::GoLeft(engine::Ref<Level248> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->pos == 1) {
        self->pos = 0;
        levels::Hide(self->arrowLeft);
        co_await Slide(self, self->bgPos);
    } else if (self->pos == 2) {
        self->pos = 1;
        co_await Slide(self, self->bgPos2->anchoredPosition());
    }
    if (self) levels::Show(self->arrowRight, true);
}

void Level248::OnWood() {
    levels::Hide(_wood);
    if (Inventory::cur) Inventory::cur->EnableItem(_woodDragger->gameObject());
    AudioManager::PlaySnap();
}

engine::Task<> Level248::OnStone(engine::Ref<Level248> self, engine::Ref<engine::GameObject> wood) {
    levels::FromBarEndingDrag(self->_woodDragger->gameObject());
    levels::Show(wood, false);
    levels::Show(self->_aniatedWood, true);
    co_await engine::Delay(1000);
    if (!self) co_return;
    levels::Sfx(self->sharpen);
    engine::GameObject* spear = self->_spearDragger->gameObject();
    spear->SetActive(true);
    engine::Tween hop = Hop(spear);
    co_await hop;
    if (!self) co_return;
    // The hop works on the spear's place in the scene, so the spear moves to the bar only once the
    // hop has ended.
    levels::ToBar(spear);
    self->_spearDragger->autoResetPosOnRelease = true;
    self->_spearDragger->setEnabled(true);
}

// The spear is the parent of _spearTrigger; it leaves the bar and the one-fish spear,
// _spearTrigger2's object, takes over. The help passes an empty fish and byHand false, so no fish
// is hidden and no drag switched on.
engine::Task<> Level248::FirstFish(engine::Ref<Level248> self, engine::Ref<engine::GameObject> fish, bool byHand) {
    engine::GameObject* spear = self->_spearTrigger->transform()->parent()->gameObject();
    levels::FromBarEndingDrag(spear);
    if (byHand) levels::Show(fish, false);
    levels::Sfx(self->splash);
    engine::GameObject* oneFish = self->_spearTrigger2->gameObject();
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->_spearTrigger), engine::Ref<engine::GameObject>(oneFish));
    engine::Tween hop = Hop(oneFish);
    co_await hop;
    if (!self) co_return;
    levels::ToBar(oneFish);
    SwitchBox(oneFish, true);
    levels::Hide(self->_spearTrigger);
    if (byHand) DragOn(oneFish);
}

engine::Task<> Level248::SecondFish(engine::Ref<Level248> self, engine::Ref<engine::GameObject> fish, bool byHand) {
    engine::GameObject* oneFish = self->_spearTrigger2->gameObject();
    levels::FromBarEndingDrag(oneFish);
    if (byHand) levels::Show(fish, false);
    levels::Sfx(self->splash);
    levels::Hide(self->_spearTrigger);
    levels::Show(self->_spear3, true);
    engine::Tween hop = Hop(self->_spear3.get());
    co_await hop;
    if (!self) co_return;
    levels::ToBar(self->_spear3.get());
    // Here the box sits on the first child, while for one fish it is on the spear object itself.
    SwitchBox(FirstChild(self->_spear3), true);
    levels::Hide(self->_spearTrigger2);
    if (byHand) DragOn(self->_spear3.get());
}

void Level248::OnFire(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "Player")) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), _fishOnFire);
    Roast();
}

void Level248::Roast() {
    // Help comes here without the swap done in OnFire, so the roast has to be shown here too.
    levels::Show(_fishOnFire, true);
    ExtensionMethods::ReplaceWith(_people1, _people2);
    levels::Sfx(maleHappy);
    levels::Sfx(lioraHappy);
    ExtensionMethods::Stop(ocean);
    Win(nullptr);
}

// Passing this makes a Ref that the coroutine keeps; a member coroutine would hold only a bare
// pointer and could not tell when the level is gone.
engine::Task<bool> Level248::GetHelp() { return Help(this); }

engine::Task<bool> Level248::Help(engine::Ref<Level248> self) {
    ExtensionMethods::Stop(self->ocean);
    // The help visits the screens in the order stone (2), sea (0), fire (1), setting pos itself as
    // it does not use the arrows.
    self->pos = 2;
    co_await Slide(self, self->bgPos3->anchoredPosition());
    co_await engine::Delay(1000);
    if (!self) co_return false;
    // Only wood still lying there is taken: taken wood has left the scene, and a second one in
    // the bar would need a slot that is not there.
    if (levels::Shown(self->_wood)) self->_wood->onPress.Invoke();
    // The help shows _aniatedWood itself and skips OnStone, so no spear is put into the bar here.
    levels::Show(self->_aniatedWood, true);
    co_await engine::Delay(2000);
    if (!self) co_return false;
    self->pos = 0;
    co_await Slide(self, self->bgPos);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    // Awaited, not forgotten as in Start, so the second catch starts after the first has ended.
    co_await FirstFish(self, {}, false);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    co_await SecondFish(self, {}, false);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->pos = 1;
    co_await Slide(self, self->bgPos2->anchoredPosition());
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->Roast();
    // True comes after the whole run, about 10.6 s of slides, hops and delays; false means the
    // level went away before its end.
    co_return true;
}

}  // namespace game
