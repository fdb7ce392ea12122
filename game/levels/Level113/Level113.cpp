/*
 * Runs the puzzle from drag events: PieceBeginDrag remembers where a piece came from, PieceEndDrag
 * swaps it or sends it back, and CheckSuccess locks the pieces that stand on their own places.
 * Piece 0 sets hotdogDone_, which Serve requires before it accepts the second hot dog and wins.
 * The index of a piece is also the index of its place and of its face pair in faces. The help
 * bypasses these handlers and moves the objects itself.
 */
#include "game/levels/Level113/Level113.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

engine::Vector2 Local(const engine::Transform* t) {
    const engine::Vector3 p = t->localPosition();
    return {p.x, p.y};
}

// Compares local x and y and ignores z, which is meaningful because pieces and places share one
// parent.
float LocalDistance(const engine::Transform* a, const engine::Transform* b) {
    return (Local(a) - Local(b)).magnitude();
}

}  // namespace

void Level113::Describe(engine::TypeBuilder<Level113>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level113::pickup)
        .Field("move", &Level113::move)
        .Field("hulkLaugh", &Level113::hulkLaugh)
        .Field("pieces", &Level113::pieces)
        .Field("positions", &Level113::positions)
        .Field("bulkFaces", &Level113::bulkFaces)
        .Field("powermanFaces", &Level113::powermanFaces)
        .Field("spidermanFaces", &Level113::spidermanFaces)
        .Field("hotdogMulti", &Level113::hotdogMulti)
        .Field("bg", &Level113::bg)
        .Field("bgLastPos", &Level113::bgLastPos);
}
ENGINE_REGISTER_COMPONENT(Level113);

void Level113::Start() {
    // The order must follow the piece indices: SwapFaces(0) changes the giant, 1 the powerman and
    // 2 the spiderman.
    faces = {&bulkFaces, &powermanFaces, &spidermanFaces};
    engine::Ref<Level113> self(this);
    for (int k = 0; k < static_cast<int>(pieces.size()); ++k) {
        pieces[k]->DragStartedEvent.AddListener([self, k] {
            if (self) self->PieceBeginDrag(k);
        });
        pieces[k]->DragEndedEvent.AddListener([self, k] {
            if (self) self->PieceEndDrag(k);
        });
    }
    hotdogMulti->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Serve(other);
    });
}

void Level113::PieceBeginDrag(int index) {
    const auto& piece = pieces.at(index);
    piece->startPos = Local(piece->transform());
    // Finds the place the piece is leaving, with 5 units of tolerance; a swap later sends the
    // other piece there.
    for (size_t i = 0; i < positions.size(); ++i)
        if (LocalDistance(positions[i].get(), piece->transform()) < kPlaceReach) startPosIndex = static_cast<int>(i);
    piece->transform()->SetAsLastSibling();
    levels::Sfx(pickup);
}

void Level113::PieceEndDrag(int index) {
    const auto& dropped = pieces.at(index);
    engine::Transform* t = dropped->transform();
    bool swapped = false;
    for (size_t j = 0; j < pieces.size(); ++j) {
        const auto& other = pieces[j];
        // Locked pieces are disabled, so skipping them keeps a solved piece from being pushed off
        // its place.
        if (static_cast<int>(j) == index || !other->enabled()) continue;
        engine::Transform* o = other->transform();
        if (LocalDistance(o, t) >= kSwapReach) continue;
        // Read before the other piece moves. If piece 0 is taken from place 2 and dropped on piece
        // 1 at place 0, piece 0 lands on place 0 and piece 1 goes to place 2.
        const engine::Vector2 there = Local(o);
        t->setLocalPosition({there.x, there.y, 0});
        dropped->startPos = there;
        // Uses the place's own coordinates instead of the pickup point, which may be up to 5 units
        // off and would fail the tight test in CheckSuccess.
        const engine::Vector2 back = Local(positions.at(startPosIndex).get());
        o->setLocalPosition({back.x, back.y, 0});
        other->startPos = back;
        CheckSuccess();
        AudioManager::PlaySnap();
        swapped = true;
    }
    if (swapped) return;
    // With no swap partner in reach, the piece glides back to its pickup point in 1 s and keeps
    // its current z.
    engine::DOLocalMove(t, {dropped->startPos.x, dropped->startPos.y, t->localPosition().z}, 1);
    levels::Sfx(move);
}

void Level113::CheckSuccess() {
    bool allPlaced = true;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Vector3 d = pieces[i]->transform()->position() - positions.at(i)->position();
        // The limit is on the squared distance, so a piece must be within 0.00001 units of its
        // place; being near is not enough.
        if (d.sqrMagnitude() >= 1e-10f) {
            allPlaced = false;
            continue;
        }
        pieces[i]->setEnabled(false);
        if (i == 0) {
            hotdogDone_ = true;
            // Piece 0 alone does not complete the puzzle: without the second hot dog served,
            // allPlaced turns false here and no win follows.
            allPlaced = allPlaced && hotdogMultiDone_;
        } else {
            SwapFaces(i);
        }
    }
    if (allPlaced) Win(1, nullptr);
}

void Level113::SwapFaces(size_t i) { ExtensionMethods::ReplaceWith(faces.at(i)->at(0), faces.at(i)->at(1)); }

void Level113::Serve(engine::Collider2D* other) {
    // Contact with the mouth is ignored until piece 0 is locked, so serving too early changes
    // nothing and can be tried again.
    if (!levels::Named(other, "p1") || !hotdogDone_) return;
    if (auto drag = levels::DragOf(hotdogMulti)) drag->setEnabled(false);
    hotdogMulti->transform()->setPosition(other->transform()->position());
    hotdogMultiDone_ = true;
    SwapFaces(0);
    levels::Sfx(hulkLaugh);
    Win(1, nullptr);
}

engine::Task<bool> Level113::GetHelp() { return Help(this); }

// Plays on a fixed timetable: pieces fly for 1 s, two faces change, the background slides from 2
// to 3 s, the second hot dog flies from 3 to 4 s, then the level is won. The level may go away
// during any wait, hence the test of self after each.
engine::Task<bool> Level113::Help(engine::Ref<Level113> self) {
    levels::Sfx(self->pickup);
    for (size_t k = 0; k < self->pieces.size(); ++k)
        engine::DOMove(self->pieces[k]->transform(), self->positions.at(k)->position(), 1);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->SwapFaces(1);
    self->SwapFaces(2);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    engine::DOMoveX(self->bg, self->bgLastPos->position().x, 1);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    engine::DOMove(self->hotdogMulti->transform(), self->positions.at(0)->position(), 1);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    // The help does not set hotdogDone_, so unless the player had locked piece 0, Serve ignores
    // this hot dog and the last face change and the win must be made here.
    self->SwapFaces(0);
    levels::Sfx(self->hulkLaugh);
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
