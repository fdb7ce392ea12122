/*
 * Races a timer, kept as the fill amount of powerFieldFull, against three burns. The drag handlers
 * pass an index to PersonDrag, which marks the person in burned_; Update raises the fill, checks
 * both endings, and on three burns starts the drain, whose end calls WinStep. done_ freezes the
 * timer and has to be set before Drain, or Update would refill the field during the tween.
 */
#include "game/levels/Level75/Level75.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

const engine::Color kBurnt{1, 0, 0, 0};
constexpr float kBurnSeconds = 1.5f;

}  // namespace

void Level75::Describe(engine::TypeBuilder<Level75>& t) {
    t.Base<LevelBase>()
        .Field("yanma", &Level75::yanma)
        .Field("dracLaugh", &Level75::dracLaugh)
        .Field("powerField", &Level75::powerField)
        .Field("powerFieldFull", &Level75::powerFieldFull)
        .Field("drac", &Level75::drac)
        .Field("person1", &Level75::person1)
        .Field("person2", &Level75::person2)
        .Field("person3", &Level75::person3)
        .Field("person1Images", &Level75::person1Images)
        .Field("person2Images", &Level75::person2Images)
        .Field("person3Images", &Level75::person3Images)
        .Field("dracFaces", &Level75::dracFaces)
        .Method("Person1Drag", &Level75::Person1Drag)
        .Method("Person2Drag", &Level75::Person2Drag)
        .Method("Person3Drag", &Level75::Person3Drag);
}
ENGINE_REGISTER_COMPONENT(Level75);

// index must be 0, 1 or 2, as in burned_; hasBurned in the header counts the same people from 1.
DraggableItemV2* Level75::Person(int index) const {
    const engine::Ref<DraggableItemV2>* people[] = {&person1, &person2, &person3};
    return people[index]->get();
}

const std::vector<engine::Ref<engine::Image>>& Level75::Images(int index) const {
    const std::vector<engine::Ref<engine::Image>>* images[] = {&person1Images, &person2Images, &person3Images};
    return *images[index];
}

void Level75::Person1Drag() { PersonDrag(0); }
void Level75::Person2Drag() { PersonDrag(1); }
void Level75::Person3Drag() { PersonDrag(2); }

void Level75::PersonDrag(int index) {
    DraggableItemV2* person = Person(index);
    if (!levels::Closer(*drac, *person->transform(), BurnDistance)) return;
    burned_[index] = true;
    person->dragging = false;
    person->setEnabled(false);
    Burn(index);
}

// Only the sound and the fade; burned_ is left to PersonDrag, so the help's burns do not count in
// Update.
void Level75::Burn(int index) {
    levels::Sfx(yanma);
    for (const auto& image : Images(index))
        if (image) engine::DOColor(image, kBurnt, kBurnSeconds);
}

void Level75::Update() {
    // The fill grows per frame, not by elapsed time, so a zero time scale would not stop it
    // without this test.
    if (done_ || engine::Time::timeScale() == 0) return;
    if (powerFieldFull->fillAmount() >= 1) {
        done_ = true;
        Lose(1, nullptr);
    }
    if (burned_[0] && burned_[1] && burned_[2]) {
        done_ = true;
        Drain();
    }
    // From empty, 0.001 a frame fills the field in about 1000 frames, some 17 seconds at 60 frames
    // a second.
    powerFieldFull->setFillAmount(powerFieldFull->fillAmount() + FillPerFrame);
}

void Level75::Drain() {
    engine::Ref<Level75> self(this);
    engine::DOFillAmount(powerFieldFull, 0, 1).OnComplete([self] {
        if (self) self->WinStep();
    });
}

void Level75::WinStep() {
    levels::Show(powerFieldFull, false);
    levels::Show(powerField, false);
    drac->setRotation(engine::Quaternion::identity());
    if (dracFaces.size() >= 2) ExtensionMethods::ReplaceWith(dracFaces[0], dracFaces[1]);
    levels::Sfx(dracLaugh);
    Win(1, nullptr);
}

engine::Task<bool> Level75::GetHelp() { return Help(this); }

// The people are carried, not dragged: their drag handlers stay out of it.
engine::Task<bool> Level75::Help(engine::Ref<Level75> self) {
    // Stops the timer for the whole replay, so it cannot lose midway: three times 2.5 seconds,
    // then the one-second drain. The win comes from WinStep, after this has returned true.
    self->done_ = true;
    for (int i = 0; i < 3; ++i) {
        engine::DOMove(self->Person(i)->transform(), self->drac->position(), 1);
        co_await engine::Delay(1000);
        self->Burn(i);
        co_await engine::Delay(1500);
    }
    self->Drain();
    co_return true;
}

}  // namespace game
