/*
 * Pans between two screens and gathers three items, of which only the gray one can finish the
 * level. Opening plays the first text before it shows the right arrow and calls Subscribe, which
 * ties the arrows to GoRight and GoLeft, the items to the inventory and the gray copy's trigger to
 * Dip. Dip and the last help step meet in TurnRed, which wins. The items have no progress flags:
 * whether an item is shown, and which sprite the gray copy has, is the state that the help reads.
 */
#include "game/levels/Level32/Level32.h"

#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"
#include "game/levels/frame/Speech.h"
#include "game/levels/frame/WideScene.h"

namespace game {
namespace {

using levels::DragOf;
using levels::Hide;
using levels::Show;
using levels::Shown;

}  // namespace

void Level32::Describe(engine::TypeBuilder<Level32>& t) {
    t.Base<LevelBase>()
        .Field("wetBrush", &Level32::wetBrush)
        .Field("scene", &Level32::scene)
        .Field("arrowRight", &Level32::arrowRight)
        .Field("arrowLeft", &Level32::arrowLeft)
        .Field("green", &Level32::green)
        .Field("yellow", &Level32::yellow)
        .Field("gray", &Level32::gray)
        .Field("greenD", &Level32::greenD)
        .Field("yellowD", &Level32::yellowD)
        .Field("grayD", &Level32::grayD)
        .Field("red", &Level32::red)
        .Field("text1", &Level32::text1)
        .Field("text2", &Level32::text2)
        .Field("firstRight", &Level32::firstRight)
        .Field("isOnRight", &Level32::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level32);

void Level32::Start() { engine::Forget(Opening(this), "Level32 opening"); }

engine::Task<> Level32::Opening(engine::Ref<Level32> self) {
    co_await self->text1->Play();
    Show(self->arrowRight, true);
    self->Subscribe();
}

void Level32::Subscribe() {
    engine::Ref<Level32> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level32> l) { return GoRight(l, false); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level32> l) { return GoLeft(l); });
    ExtensionMethods::SendInventoryOnPress(green, greenD);
    ExtensionMethods::SendInventoryOnPress(yellow, yellowD);
    // grayD refers to a trigger component, while greenD and yellowD refer to game objects, so its
    // object is fetched first.
    ExtensionMethods::SendInventoryOnPress(gray, levels::ObjectOf(grayD));
    ExtensionMethods::PlayPickupOnDragStart(grayD);
    ExtensionMethods::PlayActionWhileHolding(DragOf(grayD));
    grayD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Dip(other);
    });
}

// The help's move leaves the button sound out; the rest is the arrow's.
engine::Task<> Level32::GoRight(engine::Ref<Level32> self, bool byHelp) {
    // Set before the pan, so a help call made during the movement does not start a second one.
    self->isOnRight = true;
    Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    // On the first visit the left arrow appears only after text2 has been spoken; on later visits
    // it appears as soon as the pan ends.
    if (self->firstRight) {
        self->firstRight = false;
        co_await levels::Say(self->text2);
    }
    Show(self->arrowLeft, true);
}

engine::Task<> Level32::GoLeft(engine::Ref<Level32> self) {
    self->isOnRight = false;
    Hide(self->text2);
    Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0);
    Show(self->arrowRight, true);
}

void Level32::Dip(engine::Collider2D* other) {
    if (!levels::Named(other, "trig")) return;
    // Disables only the emitter component; the item's object stays active to show the red sprite.
    grayD->setEnabled(false);
    TurnRed();
}

// The new sprite is both the picture and the record of success, since IsRed compares against it.
void Level32::TurnRed() {
    levels::Sfx(wetBrush);
    if (auto* image = grayD->GetComponent<engine::Image>()) image->sprite = red;
    Win(1, nullptr);
}

bool Level32::IsRed() const {
    const auto* image = grayD->GetComponent<engine::Image>();
    return image && image->sprite == red;
}

// The help's counterpart of a tap. Hiding the item also closes its help step, whose test is
// whether the item is shown.
void Level32::Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<engine::GameObject>& copy) {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Hide(item);
    if (Inventory::cur && copy) Inventory::cur->EnableItem(copy.get());
}

engine::Task<bool> Level32::GetHelp() { return Help(this); }

engine::Task<bool> Level32::Help(engine::Ref<Level32> self) {
    // On the left screen one call does both: it waits for the pan, and for text2 on a first visit,
    // then plays a step.
    if (!self->isOnRight) co_await GoRight(self, true);
    co_return co_await levels::PlayFirstOpenStep(HelpSteps(self));
}

// Pairs a test for an open step with the action that closes it; list order is help order. If the
// player has taken only yellow, the first open step is green. Turning red comes last, so help
// reaches it once all three items are hidden.
std::vector<levels::HelpStep> Level32::HelpSteps(engine::Ref<Level32> self) {
    return {
        {[self] { return Shown(self->yellow); }, [self] { self->Take(self->yellow, self->yellowD); }},
        {[self] { return Shown(self->green); }, [self] { self->Take(self->green, self->greenD); }},
        {[self] { return Shown(self->gray); }, [self] { self->Take(self->gray, levels::ObjectOf(self->grayD)); }},
        {[self] { return !self->IsRed(); },
         [self] {
             LioraAnim::Action();
             self->TurnRed();
         }},
    };
}

}  // namespace game
