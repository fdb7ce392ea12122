/*
 * Collects four independent tasks and takes the picture when the last one is finished. Bind wires
 * each draggable to its worn counterpart, PutOn swaps the two when the drop is close enough, and
 * Reveal brings in the plates. No counter is kept: Check reads progress from which target objects
 * are active, so whoever finishes a task must activate its target before calling Check.
 */
#include "game/families/bonus/Bonus10.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Bonus10::Describe(engine::TypeBuilder<Bonus10>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Bonus10::appear)
        .Field("pickUp", &Bonus10::pickUp)
        .Field("releaseYerlesme", &Bonus10::releaseYerlesme)
        .Field("fotoSound", &Bonus10::fotoSound)
        .Field("cindyBelly", &Bonus10::cindyBelly)
        .Field("plates", &Bonus10::plates)
        .Field("glasses", &Bonus10::glasses)
        .Field("hat", &Bonus10::hat)
        .Field("jacket", &Bonus10::jacket)
        .Field("glassesDovir", &Bonus10::glassesDovir)
        .Field("hatVesna", &Bonus10::hatVesna)
        .Field("jacketKenzo", &Bonus10::jacketKenzo)
        .Field("photo", &Bonus10::photo)
        .Field("flash", &Bonus10::flash);
}
ENGINE_REGISTER_COMPONENT(Bonus10);

void Bonus10::Start() {
    engine::Ref<Bonus10> self(this);
    cindyBelly->onPress.AddListener([self] {
        if (self) self->Reveal();
    });
    Bind(glasses, glassesDovir);
    Bind(hat, hatVesna);
    Bind(jacket, jacketKenzo);
}

// One pair of handlers serves all three things; the worn counterpart is captured with the item, so
// PutOn needs no lookup of what belongs to whom.
void Bonus10::Bind(const engine::Ref<DraggableItem>& item, const engine::Ref<engine::Transform>& worn) {
    engine::Ref<Bonus10> self(this);
    // Under the level and last among its children, the dragged thing is drawn above everyone.
    item->DragStartedEvent.AddListener([self, item] {
        if (!self || !item) return;
        item->transform()->SetParent(self->transform());
        item->transform()->SetAsLastSibling();
        Sfx(self->pickUp);
    });
    item->DragEndedEvent.AddListener([self, item, worn] {
        if (self) self->PutOn(item, worn);
    });
}

void Bonus10::Reveal() {
    // Hiding the button makes this a single-use step, so the plates are lowered by 200 just once.
    cindyBelly->gameObject()->SetActive(false);
    plates->gameObject()->SetActive(true);
    engine::DOMoveY(plates, plates->position().y - 200, 1).SetId(this);
    engine::DOScale(plates, engine::Vector3(1, 1, 1), 0.5f).SetId(this);
    // The plates count as done as soon as they are active, while their 1 s move is still running.
    Check();
    Sfx(appear);
}

void Bonus10::PutOn(const engine::Ref<DraggableItem>& item, const engine::Ref<engine::Transform>& worn) {
    // The worn object is still hidden here, but its transform already marks the spot to aim for.
    engine::Vector3 d = item->transform()->position() - worn->position();
    // The test is a square, not a circle, and its edge is a miss: offsets of (99, 99) fit, while
    // (100, 0) sends the item back.
    if (std::abs(d.x) >= Reach || std::abs(d.y) >= Reach) {
        item->ResetPosition();
        return;
    }
    item->gameObject()->SetActive(false);
    worn->gameObject()->SetActive(true);
    Check();
    Sfx(releaseYerlesme);
}

void Bonus10::Check() {
    for (const auto* done : {plates.get(), glassesDovir.get(), hatVesna.get(), jacketKenzo.get()})
        if (!done->gameObject()->activeSelf()) return;
    engine::Ref<Bonus10> self(this);
    // After the last task the flash shows at 0.7 s, and at 1 s it gives way to the photo.
    ExtensionMethods::WaitAndDo(self, 0.7f, [self] {
        levels::Show(self->flash, true);
        ExtensionMethods::WaitAndDo(self, 0.3f, [self] {
            levels::Show(self->flash, false);
            levels::Show(self->photo, true);
            self->Win(1.5f, nullptr);
            Sfx(self->fotoSound);
        });
    });
}

engine::Task<bool> Bonus10::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
