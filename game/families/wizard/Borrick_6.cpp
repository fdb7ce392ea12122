/*
 * Runs the lamp puzzle from two values, the gem in the lamp and the switch, and derives the whole
 * picture from them in one place, ChangeLight. Dropping a gem in the hole, tapping it out or
 * pressing the switch changes one of those values and then calls ChangeLight, so a new way to
 * change them must do the same. The shape buttons are independent of the lamp and alone decide the
 * win. Help plays the level through the same button events that a player's taps use.
 */
#include "game/families/wizard/Borrick_6.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardSeries.h"

namespace game {

using levels::Sfx;

namespace {

// True only when all four channels are practically zero; opaque black (0, 0, 0, 1) sums to 1 and
// does not count as off.
bool IsOff(engine::Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

}  // namespace

void Borrick_6::Describe(engine::TypeBuilder<Borrick_6>& t) {
    t.Base<LevelBase>()
        .Field("dragParent", &Borrick_6::dragParent)
        .Field("leftBlack", &Borrick_6::leftBlack)
        .Field("leftRed", &Borrick_6::leftRed)
        .Field("leftBlue", &Borrick_6::leftBlue)
        .Field("rightBlack", &Borrick_6::rightBlack)
        .Field("rightRed", &Borrick_6::rightRed)
        .Field("rightBlue", &Borrick_6::rightBlue)
        .Field("purpleText", &Borrick_6::purpleText)
        .Field("redLamp", &Borrick_6::redLamp)
        .Field("blueLamp", &Borrick_6::blueLamp)
        .Field("yellowLamp", &Borrick_6::yellowLamp)
        .Field("switchOff", &Borrick_6::switchOff)
        .Field("switchOn", &Borrick_6::switchOn)
        .Field("Bg", &Borrick_6::Bg)
        .Field("BgDark", &Borrick_6::BgDark)
        .Field("lampHole", &Borrick_6::lampHole)
        .Field("lampSwitch", &Borrick_6::lampSwitch)
        .Field("blueGemButton", &Borrick_6::blueGemButton)
        .Field("redGemButton", &Borrick_6::redGemButton)
        .Field("buttns", &Borrick_6::buttns)
        .Field("redGem", &Borrick_6::redGem)
        .Field("blueGem", &Borrick_6::blueGem)
        .Field("redBeamColor", &Borrick_6::redBeamColor)
        .Field("blueBeamColor", &Borrick_6::blueBeamColor)
        .Field("yellowBeamColor", &Borrick_6::yellowBeamColor)
        .Field("lightBeam", &Borrick_6::lightBeam)
        .Field("shapes", &Borrick_6::shapes)
        .Field("buttonSound", &Borrick_6::buttonSound)
        .Field("lampSound", &Borrick_6::lampSound);
}
ENGINE_REGISTER_COMPONENT(Borrick_6);

void Borrick_6::Start() {
    // Brings the scene in line with the starting fields before any input can arrive.
    ChangeLight();
    wizard::DragToFront(redGem, dragParent);
    wizard::DragToFront(blueGem, dragParent);
    // Both gems start outside the lamp, so there is nothing to tap out yet; OnHole enables the
    // button of the gem that goes in.
    blueGemButton->setEnabled(false);
    redGemButton->setEnabled(false);
    engine::Ref<Borrick_6> self(this);
    lampHole->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHole(other);
    });
    blueGemButton->onPress.AddListener([self] {
        if (self) engine::Forget(TakeOut(self, self->blueGem, self->blueGemButton), "Borrick_6 take-out");
    });
    redGemButton->onPress.AddListener([self] {
        if (self) engine::Forget(TakeOut(self, self->redGem, self->redGemButton), "Borrick_6 take-out");
    });
    lampSwitch->onPress.AddListener([self] {
        if (self) self->OnSwitch();
    });
    for (size_t i = 0; i < buttns.size(); ++i) {
        // Captured by value, so each listener keeps its own index after the loop has moved on.
        int button = static_cast<int>(i);
        buttns[i]->onPress.AddListener([self, button] {
            if (self) self->OnShape(button);
        });
    }
}

void Borrick_6::ChangeLight() {
    const bool dark = lightsOff;
    const bool red = !dark && gemState == GemState::Red;
    const bool blue = !dark && gemState == GemState::Blue;
    const bool empty = !dark && gemState == GemState::Empty;
    // The all-zero colour is also the mark OnSwitch reads as "dark", so the three lit colours need
    // at least one channel above zero.
    lightBeam->setColor(dark ? engine::Color(0, 0, 0, 0) : red ? redBeamColor : blue ? blueBeamColor : yellowBeamColor);
    Bg->SetActive(!dark);
    BgDark->SetActive(dark);
    // Light of a colour hides the parts of that colour and the black ones: with the red gem only
    // the blue parts stay, with no gem all six show, and in the dark none do.
    for (auto* part : {&leftBlack, &rightBlack}) (*part)->SetActive(empty);
    for (auto* part : {&leftRed, &rightRed}) (*part)->SetActive(empty || blue);
    for (auto* part : {&leftBlue, &rightBlue}) (*part)->SetActive(empty || red);
    purpleText->SetActive(dark);
    yellowLamp->SetActive(empty);
    redLamp->SetActive(red);
    blueLamp->SetActive(blue);
    // Both are false in the dark even with a gem in the lamp, because they describe the light and
    // not the gem.
    redLight = red;
    blueLight = blue;
}

void Borrick_6::OnHole(engine::Collider2D* other) {
    engine::GameObject* entering = other ? other->gameObject() : nullptr;
    // A null collider gives a null object, which matches neither gem, so it leaves at the check
    // below like any foreign object.
    const bool isRed = entering == redGem->gameObject();
    if (!isRed && entering != blueGem->gameObject()) return;
    const engine::Ref<DraggableItem>& gem = isRed ? redGem : blueGem;
    const engine::Ref<DraggableItem>& otherGem = isRed ? blueGem : redGem;
    // Ends the drag under way; otherwise the pointer would go on pulling the gem while it glides
    // into the hole.
    gem->setEnabled(false);
    gem->dragging = false;
    (isRed ? redGemButton : blueGemButton)->setEnabled(true);
    // The lamp holds one gem, so the other goes back to its place and can be dragged again.
    otherGem->ResetPosition();
    otherGem->setEnabled(true);
    // An earlier tween on this transform would fight the half-second move to the hole.
    engine::Tweens::Kill(gem->transform());
    engine::DOMove(gem->transform(), lampHole->transform()->position(), 0.5f);
    // Must be set before ChangeLight, which reads it. In the dark the beam stays off, and the
    // gem's colour appears once the switch is turned on.
    gemState = isRed ? GemState::Red : GemState::Blue;
    ChangeLight();
}

// Takes its references by value because the coroutine lives past the listener that started it. The
// lamp empties at once; the gem can be dragged again only after the wait.
engine::Task<> Borrick_6::TakeOut(engine::Ref<Borrick_6> self, engine::Ref<DraggableItem> gem,
                                  engine::Ref<ButtonExtended> button) {
    self->gemState = GemState::Empty;
    self->ChangeLight();
    gem->ResetPosition();
    button->setEnabled(false);
    co_await engine::Delay(1000);
    // The gem may have been destroyed during the wait.
    if (gem) gem->setEnabled(true);
}

void Borrick_6::OnSwitch() {
    Sfx(lampSound);
    // The direction comes from the beam's colour and not from lightsOff; ChangeLight keeps the two
    // in step.
    if (IsOff(lightBeam->color())) {
        ExtensionMethods::ReplaceWith(switchOff, switchOn);
        lightsOff = false;
    } else {
        ExtensionMethods::ReplaceWith(switchOn, switchOff);
        lightsOff = true;
    }
    ChangeLight();
}

engine::Image* Borrick_6::ShapeImage(int button) const {
    engine::Transform* t = buttns.at(static_cast<size_t>(button))->transform();
    // Null when the button has no child or the child has no image; ShapeOf turns that into -1.
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::Image>() : nullptr;
}

int Borrick_6::ShapeOf(int button) const {
    engine::Image* image = ShapeImage(button);
    if (!image) return -1;
    // Compares sprites, so if a sprite is listed twice the lower index is returned.
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i] == image->sprite) return static_cast<int>(i);
    return -1;
}

void Borrick_6::OnShape(int button) {
    Sfx(buttonSound);
    // An empty list is skipped, as the remainder below would divide by zero. With four shapes,
    // index 3 steps to (3 + 1) % 4 = 0, and an unknown picture (-1) steps to 0.
    if (engine::Image* image = ShapeImage(button); image && !shapes.empty())
        image->sprite = shapes[static_cast<size_t>(ShapeOf(button) + 1) % shapes.size()];
    // Indices count from zero, so the list needs at least four shapes to be winnable. The size
    // test comes first because ShapeOf throws on a missing button; buttons past the third play no
    // part.
    if (buttns.size() >= 3 && ShapeOf(0) == 1 && ShapeOf(1) == 2 && ShapeOf(2) == 3) Win(nullptr);
}

// Passes itself as a reference, so the coroutine can test after each wait whether the level still
// exists.
engine::Task<bool> Borrick_6::GetHelp() { return Help(this); }

engine::Task<bool> Borrick_6::Help(engine::Ref<Borrick_6> self) {
    self->redGem->setEnabled(false);
    self->blueGem->setEnabled(false);
    // Also true in the dark with the red gem already in, since redLight follows the beam.
    if (!self->redLight) {
        co_await wizard::HelpMove(self->redGem, self->lampHole->transform()->position());
        co_await engine::Delay(2000);
    }
    if (self && !self->blueLight) {
        co_await wizard::HelpMove(self->blueGem, self->lampHole->transform()->position());
        co_await engine::Delay(2000);
    }
    // With the light on, this presses the switch to show the purple text; if it is already dark, a
    // press would light the lamp again.
    if (self && levels::Shown(self->switchOn)) {
        self->lampSwitch->onPress.Invoke();
        co_await engine::Delay(2000);
    }
    // Button 0 goes to shape 1, button 1 to 2 and button 2 to 3, the combination OnShape checks.
    // From index 3 of four shapes, button 0 needs two presses: 3 to 0 to 1. The press that
    // completes the set wins through OnShape.
    for (int button = 0; self && button < static_cast<int>(self->buttns.size()) && button < 3; ++button) {
        self->buttns[static_cast<size_t>(button)]->setEnabled(false);
        // One round through the shapes at most, whatever the scene holds.
        for (size_t presses = 0; self && presses <= self->shapes.size() && self->ShapeOf(button) != button + 1; ++presses) {
            self->buttns[static_cast<size_t>(button)]->onPress.Invoke();
            co_await engine::Delay(500);
        }
    }
    co_return true;
}

}  // namespace game
