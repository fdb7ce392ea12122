/*
 * Keeps one flag per piece in snappeds, set when the piece enters its own place and cleared when
 * it leaves, and wins at the moment all flags are set. The player's last piece and the help end
 * alike: over is set, ShowWhole swaps the pieces for the picture, and Win follows.
 */
#include "game/families/wizard/Shape_Pieces_4.h"

#include <algorithm>
#include <string>

#include "engine/core/RectTransform.h"
#include "game/levels/LevelHelpers.h"

namespace game {

namespace {
// Where the help shows the finished picture.
constexpr engine::Vector2 kWholeAt{-161, 257};
}  // namespace

void Shape_Pieces_4::Describe(engine::TypeBuilder<Shape_Pieces_4>& t) {
    t.Base<LevelBase>()
        .Field("items", &Shape_Pieces_4::items)
        .Field("pieces", &Shape_Pieces_4::pieces)
        .Field("whole", &Shape_Pieces_4::whole);
}
ENGINE_REGISTER_COMPONENT(Shape_Pieces_4);

void Shape_Pieces_4::Start() {
    // Sized before the listeners are added, because Entered and Left index it by piece number
    // without a range check.
    snappeds.assign(items.size(), false);
    engine::Ref<Shape_Pieces_4> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Entered(i, other);
        });
        items[i]->OnTriggerExit2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Left(i, other);
        });
    }
}

bool Shape_Pieces_4::IsPlaceOf(size_t piece, engine::Collider2D* other) {
    // Pieces count from 0 and places from 1, so piece 0 belongs on "trig1".
    std::string place = "trig" + std::to_string(piece + 1);
    return levels::Named(other, place.c_str());
}

void Shape_Pieces_4::Entered(size_t piece, engine::Collider2D* other) {
    if (!IsPlaceOf(piece, other)) return;
    snappeds[piece] = true;
    // The order of placing does not matter, but a piece dragged off again counts as missing until
    // it returns.
    if (!std::all_of(snappeds.begin(), snappeds.end(), [](bool on) { return on; })) return;
    over = true;
    ShowWhole();
    Win(1, nullptr);
}

void Shape_Pieces_4::Left(size_t piece, engine::Collider2D* other) {
    if (IsPlaceOf(piece, other)) snappeds[piece] = false;
}

void Shape_Pieces_4::ShowWhole() {
    for (auto& piece : pieces) levels::Show(piece, false);
    whole->SetActive(true);
}

// Shows the finished picture in its place and wins, once.
engine::Task<bool> Shape_Pieces_4::GetHelp() {
    if (over) return engine::FromResult(false);
    over = true;
    // The parent is moved, not the picture itself; if it is no RectTransform, the picture is shown
    // where it stands.
    if (auto* frame = dynamic_cast<engine::RectTransform*>(whole->transform()->parent())) frame->setAnchoredPosition(kWholeAt);
    ShowWhole();
    Win(1, nullptr);
    return engine::FromResult(true);
}

}  // namespace game
