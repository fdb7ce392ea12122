/*
 * Plays a two-part reunion started by a collider check. While the player drags the first figure
 * she sits under a separate parent, and on release she goes back to her old place among her
 * siblings. When her collider enters the target area, ChangeChars runs the whole sequence up to
 * the win.
 */
#include "game/levels/Level230/Level230.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void Level230::Describe(engine::TypeBuilder<Level230>& t) {
    t.Base<LevelBase>()
        .Field("vura", &Level230::vura)
        .Field("dorvin", &Level230::dorvin)
        .Field("dorvinArm", &Level230::dorvinArm)
        .Field("dragParent", &Level230::dragParent)
        .Field("vuraSnapPos", &Level230::vuraSnapPos)
        .Field("dorvinsnapPos", &Level230::dorvinsnapPos)
        .Field("dorvinWithMama", &Level230::dorvinWithMama)
        .Field("vuraWithLiora", &Level230::vuraWithLiora)
        .Field("lioraTrigger", &Level230::lioraTrigger);
}
ENGINE_REGISTER_COMPONENT(Level230);

void Level230::Start() {
    engine::Ref<Level230> self(this);
    vura->DragStartedEvent.AddListener([self] {
        if (!self) return;
        engine::Transform* t = self->vura->transform();
        // Read before SetParent, which changes both the parent and the index.
        self->tempSiblingIdx_ = t->GetSiblingIndex();
        self->tempParent_ = engine::Ref<engine::Transform>(t->parent());
        t->SetParent(self->dragParent->transform(), true);
    });
    vura->DragEndedEvent.AddListener([self] {
        if (!self || !self->tempParent_) return;
        engine::Transform* t = self->vura->transform();
        t->SetParent(self->tempParent_.get(), true);
        self->tempParent_ = nullptr;
        // An index counts within the current parent, so it is set after the return to the old one.
        t->SetSiblingIndex(self->tempSiblingIdx_);
    });
    // The reunion plays once, however often Vura's collider comes back into Liora's area.
    lioraTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || self->reunited_ || !other || other->gameObject() != self->vura->gameObject()) return;
        self->reunited_ = true;
        self->StartCoroutine(ChangeChars(self));
    });
}

// Each await holds the next step until its move has ended, 0.5 s and then 1 s. After each move the
// figure is hidden and the joined one shown without an await between, so the two changes fall
// together.
engine::Routine Level230::ChangeChars(engine::Ref<Level230> self) {
    self->vura->Disable();
    co_await engine::DOMove(self->vura->transform(), self->vuraSnapPos->transform()->position(), 0.5f);
    self->vura->gameObject()->SetActive(false);
    self->vuraWithLiora->SetActive(true);
    engine::Transform* him = self->dorvin->transform();
    // Attached before his move, so the arm travels with him; `true` keeps its world position.
    self->dorvinArm->transform()->SetParent(him, true);
    self->dorvinArm->transform()->SetAsFirstSibling();
    him->setLocalScale({1, 1, 1});
    co_await engine::DOMove(him, self->dorvinsnapPos->transform()->position(), 1);
    self->dorvin->SetActive(false);
    self->dorvinWithMama->SetActive(true);
    self->Win(1, nullptr);
    self->over = true;
}

engine::Task<bool> Level230::GetHelp() { return Help(this); }

// Calls neither ChangeChars nor Win: the move has to bring her collider into lioraTrigger, whose
// listener starts the rest.
engine::Task<bool> Level230::Help(engine::Ref<Level230> self) {
    co_await engine::DOMove(self->vura->transform(), self->vuraSnapPos->transform()->position(), 1);
    co_return static_cast<bool>(self);
}

}  // namespace game
