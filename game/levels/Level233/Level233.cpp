/*
 * Collects six portions brought to a pot and judges the mixture. Each jar is wrapped in a Spice
 * that remembers its home position and former parent; a jar entering the pot's trigger is counted
 * at once by Pour, then animated and sent home. usedSpices holds the portions begun and
 * pouredSpices_ counts those finished, and the verdict waits until both reach the limit. The help
 * feeds jars through the same trigger and counts.
 */
#include "game/levels/Level233/Level233.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

// The listener keeps the raw `this`, so a Spice must stay at one address; Start holds each in a
// unique_ptr, so growth of the vector does not move it. `owner` is tested before the Spice is
// touched, because the Spice belongs to the level and goes with it.
Level233::Spice::Spice(engine::Ref<DraggableItem> _drag, SpiceColors _color, engine::Ref<engine::Transform> _tempParent,
                       engine::Ref<engine::GameObject> _dragParent, engine::Ref<engine::Behaviour> owner)
    : drag(std::move(_drag)), color(_color), tempParent(std::move(_tempParent)), dragParent(std::move(_dragParent)) {
    firstPos = drag->transform()->position();
    collider = drag->gameObject()->GetComponent<engine::BoxCollider2D>();
    drag->DragStartedEvent.AddListener([this, owner] {
        if (owner) OnDragStarted();
    });
}

// A jar let go away from the pot stays under the drag layer, so its next drag keeps the parent
// it had before the first one.
void Level233::Spice::OnDragStarted() {
    // Pour turned the collider off; a new drag turns it on so that the jar can enter the pot
    // again.
    if (collider) collider->setEnabled(true);
    engine::Transform* t = drag->transform();
    if (!dragParent || t->parent() == dragParent->transform()) return;
    tempParent = t->parent();
    t->SetParent(dragParent->transform());
}

void Level233::Describe(engine::TypeBuilder<Level233>& t) {
    t.Base<LevelBase>()
        .Field("s_red", &Level233::s_red)
        .Field("s_green", &Level233::s_green)
        .Field("s_blue", &Level233::s_blue)
        .Field("s_yellow", &Level233::s_yellow)
        .Field("s_purple", &Level233::s_purple)
        .Field("soupTrigger", &Level233::soupTrigger)
        .Field("dragParent", &Level233::dragParent)
        .Field("spicePouringPoint", &Level233::spicePouringPoint)
        .Field("revovozeAngryFace", &Level233::revovozeAngryFace)
        .Field("revovozeHappyFace", &Level233::revovozeHappyFace)
        .Field("zizurTooAngry", &Level233::zizurTooAngry)
        .Field("dorvinNormal", &Level233::dorvinNormal)
        .Field("dorvinWorried", &Level233::dorvinWorried)
        .Field("lioraSad", &Level233::lioraSad)
        .Field("lioraShocked", &Level233::lioraShocked)
        .Field("lioraHappy", &Level233::lioraHappy)
        .Field("goodSmell", &Level233::goodSmell)
        .Field("badSmell", &Level233::badSmell);
}
ENGINE_REGISTER_COMPONENT(Level233);

void Level233::Start() {
    engine::Ref<Level233> self(this);
    usedSpices.reserve(kPortions);
    const std::pair<engine::Ref<DraggableItem>, SpiceColors> jars[] = {
        {s_red, SpiceColors::red},       {s_green, SpiceColors::green},   {s_blue, SpiceColors::blue},
        {s_yellow, SpiceColors::yellow}, {s_purple, SpiceColors::purple},
    };
    // A jar left unset is passed over and gets no Spice.
    for (const auto& [jar, color] : jars)
        if (jar) spices.push_back(std::make_unique<Spice>(jar, color, _tempParent, dragParent, self));
    soupTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSoup(other);
    });
}

// Pours still under way are included, since Pour adds the colour at its start.
int Level233::CountUsedSpices(SpiceColors color) const {
    return static_cast<int>(std::count(usedSpices.begin(), usedSpices.end(), color));
}

// The pot takes six portions and no more: a jar brought after the sixth is left alone.
void Level233::OnSoup(const engine::Collider2D* other) {
    // A null collider and an object without a DraggableItem both give a null item, which ends the
    // call on the next line.
    auto* item = other ? other->gameObject()->GetComponent<DraggableItem>() : nullptr;
    // Compares portions begun, not finished: a seventh jar is refused even while the sixth is
    // still pouring.
    if (!item || over || usedSpices.size() >= kPortions) return;
    // A tween left running on the jar would pull against the DOMove in Pour.
    engine::Tweens::Kill(item->gameObject());
    for (const auto& spice : spices)
        if (spice->drag.get() == item) {
            engine::Forget(Pour(this, spice.get()), "Level233 pour");
            return;
        }
}

// The steps take 0.25, 0.25, 0.75 and 0.5 s, 1.75 s in all. `spice` is a raw pointer into the
// level's list, so after an await it may be read once self has been tested.
engine::Task<> Level233::Pour(engine::Ref<Level233> self, Spice* spice) {
    self->usedSpices.push_back(spice->color);
    engine::Ref<DraggableItem> jar = spice->drag;
    jar->Disable();
    jar->dragging = false;
    // With its collider off the jar does not set off the pot's trigger again while it pours and
    // goes home.
    if (spice->collider) spice->collider->setEnabled(false);
    engine::Ref<engine::Transform> t(jar->transform());
    co_await engine::DOMove(t, self->spicePouringPoint->transform()->position(), 0.25f);
    if (!self) co_return;
    co_await engine::DORotate(t, {0, 0, 180}, 0.25f);
    if (!self) co_return;
    const float y = t->position().y;
    // Restart puts the jar back at y before each rise: with y at 200 it goes from 200 to 250 three
    // times.
    co_await engine::DOMoveY(t, y + 50, 0.25f).SetLoops(3, engine::LoopType::Restart);
    if (!self) co_return;
    // Not awaited, so the jar turns upright during the first half of its way home.
    engine::DORotate(t, {0, 0, 0}, 0.25f);
    co_await engine::DOMove(t, spice->firstPos, 0.5f);
    if (!self) co_return;
    jar->Enable();
    if (spice->tempParent) t->SetParent(spice->tempParent.get());
    ++self->pouredSpices_;
    self->CheckUsedSpices();
}

// The soup is judged once, when the sixth pour has ended.
void Level233::CheckUsedSpices() {
    // Several jars can pour at the same time: with six begun and four finished this returns, and
    // the last pour to end gets past it.
    if (usedSpices.size() < kPortions || pouredSpices_ < kPortions || judged_) return;
    judged_ = true;
    // Raised before the two-second fade in Judge, so OnSoup and Help take no further portion
    // meanwhile.
    over = true;
    engine::Forget(Judge(this), "Level233 verdict");
}

// 2 + 1 + 2 + 1 already make the six portions, so a single yellow means that another colour is
// short. The order of pouring does not matter.
bool Level233::RightMixture() const {
    return CountUsedSpices(SpiceColors::red) == 2 && CountUsedSpices(SpiceColors::green) == 1 &&
           CountUsedSpices(SpiceColors::purple) == 2 && CountUsedSpices(SpiceColors::blue) == 1 &&
           CountUsedSpices(SpiceColors::yellow) == 0;
}

engine::Task<> Level233::Judge(engine::Ref<Level233> self) {
    const engine::Color white(1, 1, 1, 1);
    if (self->RightMixture()) {
        // The faces and the result wait for this colour change to end, here and in the losing
        // branch.
        co_await engine::DOColor(self->goodSmell, white, 2);
        if (!self) co_return;
        levels::Show(self->revovozeAngryFace, false);
        levels::Show(self->revovozeHappyFace, true);
        ExtensionMethods::ReplaceWith(self->lioraSad, self->lioraHappy);
        self->Win(nullptr);
    } else {
        co_await engine::DOColor(self->badSmell, white, 2);
        if (!self) co_return;
        ExtensionMethods::ReplaceWith(self->revovozeAngryFace, self->zizurTooAngry);
        ExtensionMethods::ReplaceWith(self->dorvinNormal, self->dorvinWorried);
        ExtensionMethods::ReplaceWith(self->lioraSad, self->lioraShocked);
        self->Lose(nullptr);
    }
}

engine::Task<bool> Level233::GetHelp() { return Help(this); }

engine::Task<> Level233::PourByHelp(engine::Ref<Level233> self, engine::Ref<DraggableItem> jar) {
    // Runs OnDragStarted, which turns the collider back on; without it a jar's second portion, as
    // for red or purple, could not enter the trigger.
    jar->DragStartedEvent.Invoke();
    co_await engine::DOMove(jar->transform(), self->soupTrigger->transform()->position(), 1);
    if (!self) co_return;
    // Longer than the 1.75 s of Pour, so the jar is home again before it is moved for its next
    // portion.
    co_await engine::Delay(2000);
}

// Pours what the recipe still lacks; stops once the pot is full or the soup judged.
engine::Task<bool> Level233::Help(engine::Ref<Level233> self) {
    // A second request while the first is still pouring is answered with true and starts nothing.
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    const engine::Ref<DraggableItem> all[] = {self->s_red, self->s_green, self->s_blue, self->s_yellow, self->s_purple};
    for (const auto& jar : all) levels::TakeTaps(jar, false);
    const std::pair<engine::Ref<DraggableItem>, std::pair<SpiceColors, int>> recipe[] = {
        {self->s_red, {SpiceColors::red, 2}},
        {self->s_purple, {SpiceColors::purple, 2}},
        {self->s_green, {SpiceColors::green, 1}},
        {self->s_blue, {SpiceColors::blue, 1}},
    };
    for (const auto& [jar, need] : recipe) {
        // The count rises in Pour, by way of the trigger, not in this loop. With one red and one
        // green already in, it pours one red, two purple, no green and one blue, which makes six.
        while (self->CountUsedSpices(need.first) < need.second && !self->over && self->usedSpices.size() < kPortions) {
            co_await PourByHelp(self, jar);
            if (!self) co_return false;
        }
    }
    self->autoHelp = false;
    for (const auto& jar : all) levels::TakeTaps(jar, true);
    co_return true;
}

}  // namespace game
