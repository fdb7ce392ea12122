/*
 * Judges a mixing puzzle: each ingredient poured into the bottle adds its object's name to flags,
 * and Judge compares that list with a fixed order of four. OnArm swings the arm and thereby frees
 * a button that brings the blue potion within reach; until it has landed, the bottle refuses it.
 * bottleAnimating lets one pour run at a time, and UsePotion records the name before it calls
 * Judge. Help empties the list, takes the controls away and performs the right order through the
 * same events and triggers.
 */
#include "game/families/wizard/Borrick_5.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/families/wizard/WizardSeries.h"

namespace game {

using levels::Sfx;

namespace {

const std::vector<std::string> Recipe{"Black", "Yellow", "Blue", "Black"};

// Tells whether a name occurs at all, not how often: one Black and two look the same.
bool Holds(const std::vector<std::string>& flags, const char* name) {
    return std::find(flags.begin(), flags.end(), name) != flags.end();
}

}  // namespace

Borrick_5::Borrick_5() : LevelBase() {
    isArmToLeft = true;
    flags.clear();
}

void Borrick_5::Describe(engine::TypeBuilder<Borrick_5>& t) {
    t.Base<LevelBase>()
        .Field("borrickArm", &Borrick_5::borrickArm)
        .Field("bluePotionButton", &Borrick_5::bluePotionButton)
        .Field("bluePotion", &Borrick_5::bluePotion)
        .Field("water", &Borrick_5::water)
        .Field("yellowPotion", &Borrick_5::yellowPotion)
        .Field("blackPotion", &Borrick_5::blackPotion)
        .Field("emptyBottle", &Borrick_5::emptyBottle)
        .Field("armToLeft", &Borrick_5::armToLeft)
        .Field("armToRight", &Borrick_5::armToRight)
        .Field("bluePtionPos", &Borrick_5::bluePtionPos)
        .Field("explosion", &Borrick_5::explosion)
        .Field("burns", &Borrick_5::burns)
        .Field("normalFace", &Borrick_5::normalFace)
        .Field("burnedFace", &Borrick_5::burnedFace)
        .Field("pirpleSmoke", &Borrick_5::pirpleSmoke)
        .Field("purpleLiquid", &Borrick_5::purpleLiquid)
        .Field("dragParent", &Borrick_5::dragParent)
        .Field("filling", &Borrick_5::filling)
        .Field("boom", &Borrick_5::boom)
        .Field("slideWhist", &Borrick_5::slideWhist)
        .Field("potion", &Borrick_5::potion);
}
ENGINE_REGISTER_COMPONENT(Borrick_5);

void Borrick_5::Start() {
    for (auto* item : {&water, &bluePotion, &yellowPotion, &blackPotion}) wizard::DragToFront(*item, dragParent);
    engine::Ref<Borrick_5> self(this);
    borrickArm->onPress.AddListener([self] {
        if (self) self->OnArm();
    });
    bluePotion->setEnabled(false);
    bluePotionButton->setEnabled(false);
    bluePotionButton->onPress.AddListener([self] {
        if (self) self->OnBluePotion();
    });
    emptyBottle->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBottle(other);
    });
}

// The flag and the two arm objects are flipped separately, so the scene has to start with
// armToLeft shown and armToRight hidden to agree with the constructor.
void Borrick_5::OnArm() {
    isArmToLeft = !isArmToLeft;
    armToLeft->SetActive(!armToLeft->activeSelf());
    armToRight->SetActive(!armToRight->activeSelf());
    Sfx(slideWhist);
    // This can switch the button on again after the potion was found; OnBluePotion then returns at
    // its first test.
    bluePotionButton->setEnabled(!isArmToLeft);
}

void Borrick_5::OnBluePotion() {
    if (isBluePotionFound) return;
    bluePotionTouched = true;
    isBluePotionFound = true;
    bluePotionButton->setEnabled(false);
    engine::Transform* blue = bluePotion->transform();
    blue->SetParent(bluePtionPos->transform());
    engine::DORotate(blue, engine::Vector3(0, 0, 0), 1);
    engine::Ref<Borrick_5> self(this);
    engine::DOMove(blue, bluePtionPos->transform()->position(), 1).OnComplete([self] {
        if (!self) return;
        self->bluePotion->setEnabled(true);
        self->bluePotionInPlace = true;
        // Taken after the new parent and the move, so that ResetPosition after a pour brings the
        // potion back here and not behind the arm.
        self->bluePotion->SetFirstPositionData();
    });
}

// An ingredient that crosses the bottle without being dragged does not count, except during the
// solution, which moves ingredients without a drag.
bool Borrick_5::Pourable(const engine::Ref<DraggableItem>& ingredient, const engine::GameObject* other) const {
    return other == ingredient->gameObject() && (ingredient->dragging || helpIsON);
}

void Borrick_5::OnBottle(engine::Collider2D* other) {
    const engine::GameObject* entering = other ? other->gameObject() : nullptr;
    engine::Ref<DraggableItem> poured;
    if (Pourable(blackPotion, entering)) poured = blackPotion;
    else if (Pourable(water, entering)) poured = water;
    else if (Pourable(yellowPotion, entering)) poured = yellowPotion;
    else if (bluePotionInPlace && Pourable(bluePotion, entering)) poured = bluePotion;
    if (!poured) return;
    // The bottle's anchored position becomes the ingredient's own target, so both rects need
    // matching anchors and parent space.
    StartCoroutine(UsePotion(poured, emptyBottle->gameObject()->rectTransform()->anchoredPosition()));
}

engine::Routine Borrick_5::UsePotion(engine::Ref<DraggableItem> ingredient, engine::Vector2 spot) {
    if (over || bottleAnimating) co_return;
    bottleAnimating = true;
    ingredient->setEnabled(false);
    ingredient->dragging = false;
    engine::Transform* t = ingredient->transform();
    engine::RectTransform* rect = ingredient->gameObject()->rectTransform();
    engine::Tweens::Kill(t);
    Sfx(filling);
    // A quarter for each pour: starting from empty, four pours fill the liquid to 1, as many as
    // the recipe has entries.
    engine::DOFillAmount(purpleLiquid, purpleLiquid->fillAmount() + 0.25f, 1);
    engine::DORotate(t, engine::Vector3(0, 0, 120), 0.5f);
    co_await engine::DOAnchorPos(rect, spot, 0.5f);
    // The ingredient is already on the spot, so this tween just holds the tilted pose for one
    // second.
    co_await engine::DOAnchorPos(rect, spot, 1);
    engine::Ref<Borrick_5> self(this);
    // The bottle stays closed to other pours until the ingredient is upright again, half a second
    // after Judge has run.
    engine::DORotate(t, engine::Vector3(0, 0, 0), 0.5f).OnComplete([self, ingredient] {
        if (!self) return;
        ingredient->setEnabled(true);
        self->bottleAnimating = false;
    });
    flags.push_back(ingredient->gameObject()->name());
    ingredient->DragEndedEvent.Invoke();
    ingredient->ResetPosition();
    ExtensionMethods::Stop(filling);
    Judge();
}

// A wrong ingredient is not punished at once. After Black and Water nothing happens; only the
// fourth entry makes the list long enough to fail. Water is not in the recipe, so pouring it rules
// out a win.
void Borrick_5::Judge() {
    if (flags == Recipe) {
        Win(2, nullptr);
        engine::DOFade(pirpleSmoke, 1, 1);
        Sfx(potion);
        over = true;
    } else if (flags.size() >= Recipe.size()) {
        _Fail();
    }
}

void Borrick_5::_Fail() {
    over = true;
    ExtensionMethods::ReplaceWith(normalFace, burnedFace);
    Sfx(boom);
    explosion->SetActive(true);
    burns->SetActive(true);
    Lose(2, nullptr);
    engine::Ref<Borrick_5> self(this);
    ExtensionMethods::WaitAndDo(self, 0.4f, [self] {
        if (self) self->explosion->SetActive(false);
    });
}

engine::Task<bool> Borrick_5::GetHelp() { return Help(this); }

// Drags the ingredient onto the bottle (the pour stops the move) and waits out its pour.
engine::Task<> Borrick_5::Pour(engine::Ref<Borrick_5> self, engine::Ref<DraggableItem> ingredient) {
    ingredient->DragStartedEvent.Invoke();
    co_await wizard::HelpMove(ingredient, self->emptyBottle->transform()->position());
    // A pour keeps bottleAnimating set for two seconds (0.5 + 1 + 0.5). The next one must wait for
    // it to clear, because UsePotion drops an ingredient that arrives while it is set.
    co_await engine::Delay(1000);
    while (self && self->bottleAnimating) co_await engine::Delay(250);
}

engine::Task<bool> Borrick_5::Help(engine::Ref<Borrick_5> self) {
    self->flags.clear();
    self->helpIsON = true;
    for (auto* item : {&self->water, &self->yellowPotion, &self->blackPotion, &self->bluePotion}) (*item)->setEnabled(false);
    self->bluePotionButton->setEnabled(false);
    if (auto* bottleDrag = self->emptyBottle->GetComponent<DraggableItem>()) bottleDrag->setEnabled(false);
    self->borrickArm->setEnabled(false);
    if (self->isArmToLeft) {
        self->borrickArm->onPress.Invoke();
        co_await engine::Delay(500);
    }
    if (self && !self->bluePotionTouched) {
        self->bluePotionButton->onPress.Invoke();
        co_await engine::Delay(2000);
        // OnBluePotion enables the potion when it lands, so it has to be disabled once more after
        // the wait.
        if (self) self->bluePotion->setEnabled(false);
    }
    if (self && !Holds(self->flags, "Black")) co_await Pour(self, self->blackPotion);
    if (self && !Holds(self->flags, "Yellow")) co_await Pour(self, self->yellowPotion);
    if (self && !Holds(self->flags, "Blue")) co_await Pour(self, self->bluePotion);
    // Poured without a test, since Holds cannot tell a first Black from a second. From an empty
    // list the four calls give Black, Yellow, Blue, Black, which is the recipe.
    if (self) co_await Pour(self, self->blackPotion);
    if (self) self->helpIsON = false;
    co_return true;
}

}  // namespace game
