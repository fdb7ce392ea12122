/*
 * Joins halves by shape number, 1 to 5. FirstHalf and Joined turn that number into the scene's
 * fields, while the second half is recognised by its object's name. Start sets how many shapes are
 * needed and hooks every first half; each contact goes to Join, which swaps two matching halves
 * for the joined shape and wins when count reaches countMax.
 */
#include "game/families/wizard/Shape_Pieces_1.h"

#include <string>

#include "game/core/audio/AudioManager.h"
#include "game/flow/level/SceneComponents.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Shape_Pieces_1::Describe(engine::TypeBuilder<Shape_Pieces_1>& t) {
    t.Base<LevelBase>()
        .Field("item11", &Shape_Pieces_1::item11)
        .Field("item21", &Shape_Pieces_1::item21)
        .Field("item31", &Shape_Pieces_1::item31)
        .Field("item41", &Shape_Pieces_1::item41)
        .Field("item51", &Shape_Pieces_1::item51)
        .Field("item13", &Shape_Pieces_1::item13)
        .Field("item23", &Shape_Pieces_1::item23)
        .Field("item33", &Shape_Pieces_1::item33)
        .Field("item43", &Shape_Pieces_1::item43)
        .Field("item53", &Shape_Pieces_1::item53)
        .Field("countMax", &Shape_Pieces_1::countMax)
        .Field("count", &Shape_Pieces_1::count);
}
ENGINE_REGISTER_COMPONENT(Shape_Pieces_1);

void Shape_Pieces_1::Start() {
    // The highest first half that is set decides the number, so the fields must be filled in
    // order, without gaps: a fourth without a fifth gives 4, neither gives 3.
    countMax = item51 ? 5 : item41 ? 4 : 3;
    engine::Ref<Shape_Pieces_1> self(this);
    for (int shape = 1; shape <= 5; ++shape)
        if (auto first = FirstHalf(shape))
            first->OnTriggerEnter2d.AddListener([self, shape](engine::Collider2D* other) {
                if (self) self->Join(shape, other);
            });
}

engine::Ref<TriggerEmitter> Shape_Pieces_1::FirstHalf(int shape) const {
    switch (shape) {
        case 1: return item11;
        case 2: return item21;
        case 3: return item31;
        case 4: return item41;
        // Start passes only 1 to 5, so the default stands for the fifth shape; Joined relies on
        // the same range.
        default: return item51;
    }
}

engine::Ref<engine::GameObject> Shape_Pieces_1::Joined(int shape) const {
    switch (shape) {
        case 1: return item13;
        case 2: return item23;
        case 3: return item33;
        case 4: return item43;
        default: return item53;
    }
}

// Only the shape's own second half joins; any other contact is passed over.
void Shape_Pieces_1::Join(int shape, engine::Collider2D* other) {
    // Shape 3, for example, accepts only the object named "item32".
    std::string secondName = "item" + std::to_string(shape) + "2";
    if (!levels::Named(other, secondName.c_str())) return;
    AudioManager::PlaySnap();
    ++count;
    engine::Ref<TriggerEmitter> first = FirstHalf(shape);
    engine::GameObject* second = other->gameObject();
    auto drag = levels::DragOf(first);
    // The joined shape appears under the player's finger: at the first half if that one is being
    // dragged, otherwise at the second. A first half without a drag component also gives the
    // second half's position.
    engine::Vector3 at = drag && drag->dragging ? first->transform()->position() : second->transform()->position();
    first->gameObject()->SetActive(false);
    second->SetActive(false);
    engine::Ref<engine::GameObject> joined = Joined(shape);
    joined->SetActive(true);
    joined->transform()->setPosition(at);
    if (count != countMax) return;
    if (shape <= 2) SwitchOffEveryDrag();
    Win(1, nullptr);
}

void Shape_Pieces_1::SwitchOffEveryDrag() {
    // Reaches the draggable items of the whole scene, not just the halves named in the fields.
    for (DraggableItem* drag : SceneComponents::All<DraggableItem>(SceneComponents::SceneOf(*this))) drag->Disable();
}

engine::Task<bool> Shape_Pieces_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
