/*
 * Runs a level where white gems are dyed by potions and then dropped into a dream, with a separate
 * water scene on the side. Start hooks the handlers to triggers: a potion calls ChangeGem, which
 * renames the gem after its new picture, and OnDream reads that name to tell which colour has
 * arrived. The level is won when the six colour flags are set. Help moves the glass and the gems
 * into those same triggers, so the solution follows the handlers' rules and keeps none of its own.
 */
#include "game/families/wizard/Borrick_3.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardSeries.h"

namespace game {

using levels::Sfx;

void Borrick_3::Describe(engine::TypeBuilder<Borrick_3>& t) {
    t.Base<LevelBase>()
        .Field("whiteGems", &Borrick_3::whiteGems)
        .Field("yellow", &Borrick_3::yellow)
        .Field("green", &Borrick_3::green)
        .Field("red", &Borrick_3::red)
        .Field("blue", &Borrick_3::blue)
        .Field("orange", &Borrick_3::orange)
        .Field("purple", &Borrick_3::purple)
        .Field("waterGlass", &Borrick_3::waterGlass)
        .Field("waterSplash", &Borrick_3::waterSplash)
        .Field("spilledWater", &Borrick_3::spilledWater)
        .Field("spell", &Borrick_3::spell)
        .Field("glassPos", &Borrick_3::glassPos)
        .Field("waterFace", &Borrick_3::waterFace)
        .Field("angryFace", &Borrick_3::angryFace)
        .Field("sleepingFace", &Borrick_3::sleepingFace)
        .Field("happyFace", &Borrick_3::happyFace)
        .Field("spellHand", &Borrick_3::spellHand)
        .Field("sleepingHand", &Borrick_3::sleepingHand)
        .Field("dreamBubble", &Borrick_3::dreamBubble)
        .Field("yellowPotion", &Borrick_3::yellowPotion)
        .Field("greenPotion", &Borrick_3::greenPotion)
        .Field("redPotion", &Borrick_3::redPotion)
        .Field("bluePotion", &Borrick_3::bluePotion)
        .Field("orangePotion", &Borrick_3::orangePotion)
        .Field("purplePotion", &Borrick_3::purplePotion)
        .Field("borrickFace", &Borrick_3::borrickFace)
        .Field("yellowGem", &Borrick_3::yellowGem)
        .Field("greenGem", &Borrick_3::greenGem)
        .Field("redGem", &Borrick_3::redGem)
        .Field("blueGem", &Borrick_3::blueGem)
        .Field("orangeGem", &Borrick_3::orangeGem)
        .Field("purpleGem", &Borrick_3::purpleGem)
        .Field("dragParent", &Borrick_3::dragParent)
        .Field("sleepingSign", &Borrick_3::sleepingSign)
        .Field("snoringSound", &Borrick_3::snoringSound)
        .Field("crystal", &Borrick_3::crystal)
        .Field("glassBreak", &Borrick_3::glassBreak)
        .Field("water", &Borrick_3::water)
        .Field("pop", &Borrick_3::pop)
        .Field("wakeup", &Borrick_3::wakeup);
}
ENGINE_REGISTER_COMPONENT(Borrick_3);

void Borrick_3::Start() {
    // The order shows in the solution: HelpGem takes the front entry each time, so with nothing
    // used yet it visits yellow, blue, red, green, orange and purple.
    potions = {yellowPotion, bluePotion, redPotion, greenPotion, orangePotion, purplePotion};
    for (auto& gem : whiteGems) wizard::DragToFront(gem, dragParent);
    wizard::DragToFront(waterGlass, dragParent);
    engine::Ref<Borrick_3> self(this);
    borrickFace->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFace(other);
    });
    // The picture is passed as a pointer to member, so the sprite is read when a gem arrives and
    // not copied in Start. The name test also keeps a gem from being dyed twice, since ChangeGem
    // renames it.
    auto dye = [self](const engine::Ref<TriggerEmitter>& potion, engine::Sprite Borrick_3::*picture) {
        potion->OnTriggerEnter2d.AddListener([self, potion, picture](engine::Collider2D* other) {
            if (!self || !other || other->gameObject()->name() != "WhiteGem") return;
            self->ChangeGem((*self).*picture, other->gameObject(), potion);
        });
    };
    dye(yellowPotion, &Borrick_3::yellow);
    dye(greenPotion, &Borrick_3::green);
    dye(redPotion, &Borrick_3::red);
    dye(orangePotion, &Borrick_3::orange);
    dye(bluePotion, &Borrick_3::blue);
    dye(purplePotion, &Borrick_3::purple);
    dreamBubble->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnDream(other);
    });
}

// The potion reference leads to the copy held by the listener, not to an element of potions, so it
// stays valid when the erase below shifts the list.
void Borrick_3::ChangeGem(const engine::Sprite& picture, engine::GameObject* gem, const engine::Ref<TriggerEmitter>& potion) {
    if (gemAnimating) return;
    auto* drag = gem->GetComponent<DraggableItem>();
    // A gem that merely touches a potion must not use it up. The solution moves gems without a
    // drag, so helpON lifts this condition.
    if (!helpON && !(drag && drag->dragging)) return;
    Sfx(crystal);
    // HelpGem aims at the front entry, so a spent potion has to leave the list or the next gem
    // would be sent to a hidden one.
    std::erase(potions, potion);
    engine::Tweens::Kill(gem->transform());
    gemAnimating = true;
    potion->gameObject()->SetActive(false);
    if (auto* image = gem->GetComponent<engine::Image>()) image->sprite = picture;
    // The name carries the colour onwards: OnDream finds the matching entry by comparing it with
    // the names of the six pictures, which therefore must differ.
    gem->setName(picture.name);
    gemAnimating = false;
}

void Borrick_3::OnDream(engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    // The members are references, so although the loop copies each entry, setting ok through the
    // copy sets the level's own flag.
    struct Colour {
        const engine::Sprite& picture;
        engine::Ref<engine::GameObject>& inDream;
        bool& ok;
    };
    for (Colour c : {Colour{yellow, yellowGem, yellowOK}, Colour{green, greenGem, greenOK}, Colour{blue, blueGem, blueOK},
                     Colour{orange, orangeGem, orangeOK}, Colour{red, redGem, redOK}, Colour{purple, purpleGem, purpleOK}}) {
        if (name != c.picture.name) continue;
        other->gameObject()->SetActive(false);
        c.inDream->SetActive(true);
        Sfx(pop);
        c.ok = true;
        break;
    }
    if (!AllColoursIn()) return;
    sleepingSign->SetActive(false);
    ExtensionMethods::ReplaceWith(sleepingFace, happyFace);
    snoringSound->Stop();
    Sfx(wakeup);
    Win(1, nullptr);
}

// waterOK is not asked for: the level can be won without touching the glass.
bool Borrick_3::AllColoursIn() const { return yellowOK && greenOK && redOK && blueOK && orangeOK && purpleOK; }

void Borrick_3::OnFace(engine::Collider2D* other) {
    if (!other || other->gameObject() != waterGlass->gameObject() || waterOK) return;
    StartCoroutine(SplashWater());
}

// Awaited tweens set the pace, 2.9 seconds in all (0.5 + 0.3 + 0.3 + 0.2 + 0.3 + 0.3 + 1), while
// the others run alongside the next steps. He ends up asleep and snoring again.
engine::Routine Borrick_3::SplashWater() {
    engine::Transform* glass = waterGlass->transform();
    waterGlass->setEnabled(false);
    engine::Tweens::Kill(glass);
    engine::DORotate(glass, engine::Vector3(0, 0, -120), 1);
    co_await engine::DOMove(glass, glassPos->transform()->position(), 0.5f);
    Sfx(water);
    co_await engine::DOScale(waterSplash->transform(), 1.0f, 0.3f);
    waterFace->SetActive(true);
    sleepingSign->SetActive(false);
    snoringSound->Stop();
    // The splash is already at scale 1, so this tween changes nothing and serves as a 0.3 second
    // pause.
    co_await engine::DOScale(waterSplash->transform(), 1.0f, 0.3f);
    ExtensionMethods::ReplaceWith(sleepingHand, spellHand);
    co_await engine::DOScale(spell->transform(), 1.5f, 0.2f);
    co_await engine::DOScale(spell->transform(), 1.0f, 0.3f);
    co_await engine::DOMove(spell->transform(), glass->position(), 0.3f).SetEase(engine::Ease::InCubic);
    spell->SetActive(false);
    ExtensionMethods::ReplaceWith(spellHand, sleepingHand);
    sleepingFace->SetActive(false);
    ExtensionMethods::ReplaceWith(waterFace, angryFace);
    waterSplash->SetActive(false);
    engine::Vector3 from = glass->position();
    engine::Vector3 to = spilledWater->transform()->position();
    // Built before the await: g++ 12 cannot keep a braced list across a suspension.
    std::vector<engine::Vector3> path{from + engine::Vector3(0, 300, 0), to + engine::Vector3(0, 100, 0), to};
    co_await engine::DOPath(glass, std::move(path), 1, engine::PathType::CubicBezier, engine::PathMode::Full3D, 10)
        .SetEase(engine::Ease::Linear);
    // Shrunk to nothing before it is shown, or it would appear at full size for a moment before
    // growing.
    spilledWater->transform()->setLocalScale(engine::Vector3(0, 0, 0));
    ExtensionMethods::ReplaceWith(waterGlass->gameObject(), spilledWater);
    Sfx(glassBreak);
    engine::DOScale(spilledWater->transform(), 1.0f, 1).SetEase(engine::Ease::OutCubic);
    ExtensionMethods::ReplaceWith(angryFace, sleepingFace);
    sleepingSign->SetActive(true);
    snoringSound->Play();
    waterOK = true;
}

engine::Task<bool> Borrick_3::GetHelp() { return Help(this); }

// Static and given a Ref, so that after a wait the coroutine can test whether the level still
// exists.
engine::Task<bool> Borrick_3::Help(engine::Ref<Borrick_3> self) {
    self->helpON = true;
    for (auto& gem : self->whiteGems) wizard::SwitchOff(gem);
    wizard::SwitchOff(self->waterGlass);
    if (!self->waterOK) {
        self->waterGlass->DragStartedEvent.Invoke();
        co_await wizard::HelpMove(self->waterGlass, self->borrickFace->transform()->position());
        // SplashWater ends by bringing back the sleeping face and the snoring. Waiting it out
        // keeps that from happening after the gems have woken him.
        co_await engine::Delay(4000);
    }
    if (!self) co_return true;
    // A copy, because the loop is suspended while gems travel and whiteGems would go away with the
    // level.
    std::vector<engine::Ref<DraggableItem>> gems = self->whiteGems;
    for (auto& gem : gems) {
        if (!self) break;
        if (gem && gem->gameObject()->activeSelf()) co_await HelpGem(self, gem);
    }
    co_return true;
}

// A gem goes to the first potion still standing (which dyes a white one) and then into the
// dream. When no potion stands any more, a gem dyed earlier goes straight to the dream.
engine::Task<> Borrick_3::HelpGem(engine::Ref<Borrick_3> self, engine::Ref<DraggableItem> gem) {
    gem->setEnabled(false);
    gem->DragStartedEvent.Invoke();
    // A gem dyed earlier also calls at a standing potion, without effect, as its name is no longer
    // WhiteGem. With one dyed and five white gems, the five potions left still serve the five
    // white ones.
    if (!self->potions.empty()) {
        co_await wizard::HelpMove(gem, self->potions.front()->transform()->position());
        co_await engine::Delay(500);
    }
    if (!self || !gem) co_return;
    co_await wizard::HelpMove(gem, self->dreamBubble->transform()->position());
    co_await engine::Delay(500);
}

}  // namespace game
