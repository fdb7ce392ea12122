/*
 * Dresses two characters in capes and sends them off once both wear one. Distract opens a timed
 * spell in which the capes can be dragged, then closes it. Each character's trigger calls CapeOn,
 * which swaps the plain figure for the caped one. Which caped figures are shown is the only record
 * of progress, and Help reads it too.
 */
#include "game/levels/Level181/Level181.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level181::Describe(engine::TypeBuilder<Level181>& t) {
    t.Base<LevelBase>()
        .Field("clothes", &Level181::clothes)
        .Field("minionWalk", &Level181::minionWalk)
        .Field("womanVampire", &Level181::womanVampire)
        .Field("womanFaces", &Level181::womanFaces)
        .Field("v1Faces", &Level181::v1Faces)
        .Field("v2Faces", &Level181::v2Faces)
        .Field("capes", &Level181::capes)
        .Field("liora", &Level181::liora)
        .Field("kenzo", &Level181::kenzo)
        .Field("liora2", &Level181::liora2)
        .Field("kenzo2", &Level181::kenzo2)
        .Field("positions", &Level181::positions);
}
ENGINE_REGISTER_COMPONENT(Level181);

void Level181::Start() {
    engine::Ref<Level181> self(this);
    for (auto& cape : capes)
        cape->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->clothes);
        });
    womanVampire->onPress.AddListener([self] {
        if (self) engine::Forget(Distract(self), "Level181 distraction");
    });
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->CapeOn(other, self->liora.get(), self->liora2, self->kenzo2);
    });
    kenzo->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->CapeOn(other, self->kenzo.get(), self->kenzo2, self->liora2);
    });
}

void Level181::TurnFaces(bool away) {
    for (auto* faces : {&womanFaces, &v1Faces, &v2Faces}) {
        // A list with fewer than two faces is skipped, so that vampire just keeps its look.
        if (faces->size() < 2) continue;
        if (away) ExtensionMethods::ReplaceWith((*faces)[0], (*faces)[1]);
        else ExtensionMethods::ReplaceWith((*faces)[1], (*faces)[0]);
    }
}

// Each press runs its own 5 s: an earlier press still ends on its own time.
engine::Task<> Level181::Distract(engine::Ref<Level181> self) {
    self->TurnFaces(true);
    for (auto& cape : self->capes) cape->setEnabled(true);
    co_await engine::Delay(kLookAwayMs);
    if (!self) co_return;
    self->TurnFaces(false);
    for (auto& cape : self->capes) {
        cape->setEnabled(false);
        // Clearing the flag lets go of a cape still held when the time is up, so it goes back as
        // well. Worn capes are reset too, but stay hidden.
        cape->dragging = false;
        cape->ResetPosition();
    }
}

// The character's trigger lies on the plain one's object, hidden once caped, so a second cape
// finds nobody to put on.
void Level181::CapeOn(engine::Collider2D* other, TriggerEmitter* who, const engine::Ref<engine::GameObject>& caped,
                      const engine::Ref<engine::GameObject>& partner) {
    if (!levels::Named(other, "cape")) return;
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(who->gameObject()), caped);
    // The swap above comes first, so a character's caped figure is already shown when the other
    // cape lands. The first cape finds the partner hidden and stops here; the second finds it
    // shown and starts the walk, whichever character was dressed first.
    if (levels::Shown(partner)) WalkOff();
}

void Level181::WalkOff() {
    std::vector<engine::Vector3> path;
    for (auto& p : positions) path.push_back(p->position());
    // Both figures get the same points, duration and linear ease, so they reach the end together.
    for (auto* who : {&liora2, &kenzo2})
        engine::DOPath((*who)->transform(), path, kWalkSeconds, engine::PathType::Linear, engine::PathMode::Full3D, 10)
            .SetEase(engine::Ease::Linear);
    if (minionWalk) minionWalk->Play();
    Win(1.5f, nullptr);
}

engine::Task<bool> Level181::GetHelp() { return Help(this); }

engine::Task<bool> Level181::Help(engine::Ref<Level181> self) {
    self->TurnFaces(true);
    for (auto& cape : self->capes) cape->transform()->SetAsLastSibling();
    co_await engine::Delay(500);
    if (!self) co_return true;
    // With nobody caped, cape 0 goes to Liora and cape 1 to Kenzo. If one of them is already
    // caped, both capes head for the other, so it doesn't matter which cape was used up.
    const bool lioraCaped = levels::Shown(self->liora2);
    engine::DOMove(self->capes[0]->transform(), (lioraCaped ? self->kenzo : self->liora)->transform()->position(), 1);
    levels::Sfx(self->clothes);
    co_await engine::Delay(500);
    if (!self) co_return true;
    const bool kenzoCaped = levels::Shown(self->kenzo2);
    engine::DOMove(self->capes[1]->transform(), (kenzoCaped ? self->liora : self->kenzo)->transform()->position(), 1);
    levels::Sfx(self->clothes);
    // The second cape needs 1 s to arrive and the walk 4 s, which leaves about 1 s to spare.
    co_await engine::Delay(6000);
    co_return true;
}

}  // namespace game
