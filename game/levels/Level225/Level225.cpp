/*
 * Plays a scripted opening as a chain of tweens, then lets two endings race each other. Start
 * saves the poses and path points the scene needs, hooks up the triggers and launches Intro, which
 * plays the punch, leaves the fall and the spill to FallAndSpill and then sends Zizur walking. The
 * end of that walk loses and GarlicReached wins; both set over. The spill sets introPlayed_ as its
 * last act, and Help waits for it before touching the trash.
 */
#include "game/levels/Level225/Level225.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level225::Describe(engine::TypeBuilder<Level225>& t) {
    t.Base<LevelBase>()
        .Field("vura", &Level225::vura)
        .Field("punchIcon", &Level225::punchIcon)
        .Field("fallenVura", &Level225::fallenVura)
        .Field("zizur", &Level225::zizur)
        .Field("zizurRightArm", &Level225::zizurRightArm)
        .Field("zizurTargetPos", &Level225::zizurTargetPos)
        .Field("trashCan1", &Level225::trashCan1)
        .Field("trashCan2", &Level225::trashCan2)
        .Field("normalDorvinFace", &Level225::normalDorvinFace)
        .Field("vampireDorvinFace", &Level225::vampireDorvinFace)
        .Field("vuraFallWPs", &Level225::vuraFallWPs)
        .Field("garlicDrag", &Level225::garlicDrag)
        .Field("dorvin", &Level225::dorvin)
        .Field("zizurFace", &Level225::zizurFace)
        .Field("surprisedZizurFace", &Level225::surprisedZizurFace)
        .Field("trashes", &Level225::trashes);
}
ENGINE_REGISTER_COMPONENT(Level225);

void Level225::Start() {
    engine::Ref<Level225> self(this);
    engine::Transform* fallen = fallenVura->transform();
    // The fallen figure's own rotation has to be read before the next lines put the figure in
    // Vura's pose. FallAndSpill turns it back to this angle as it lands.
    tempRot_ = fallen->localEulerAngles();
    fallen->setLocalPosition(vura->transform()->localPosition());
    fallen->setLocalRotation(vura->transform()->localRotation());
    for (const auto& wp : vuraFallWPs) wps_.push_back(wp->transform()->position());
    levels::ForgetAnswer(this, Intro(self), "Level225 intro");
    dorvin->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->GarlicReached(other);
    });
    for (const auto& trash : trashes) {
        engine::Ref<DraggableItem> item = trash;
        // On drag start the item leaves its group and becomes the last child one level up. Without
        // a grandparent it stays where it is.
        trash->DragStartedEvent.AddListener([item] {
            if (!item) return;
            engine::Transform* t = item->transform();
            if (!t->parent() || !t->parent()->parent()) return;
            t->SetParent(t->parent()->parent(), true);
            t->SetAsLastSibling();
        });
    }
}

// Holds a Ref because the level can go away during a wait, so self is tested after every co_await
// before it is used again. A false answer means the scene was cut short.
engine::Task<bool> Level225::Intro(engine::Ref<Level225> self) {
    co_await engine::Delay(2000);
    if (!self) co_return false;
    engine::Transform* z = self->zizur->transform();
    const engine::Vector3 home = z->position();
    engine::DOLocalRotate(self->zizurRightArm->transform(), {0, 0, -95}, 0.2f).SetEase(engine::Ease::Linear);
    // The punch goes only half the way: with home at x 100 and Vura at 300, Zizur moves to 200 and
    // then back to home, which was read before he moved.
    const engine::Vector3 halfway = (home + self->vura->transform()->position()) * 0.5f;
    co_await engine::DOMove(z, halfway, 0.2f).SetEase(engine::Ease::Linear);
    if (!self) co_return false;
    co_await engine::DOMove(z, home, 0.2f).SetEase(engine::Ease::Linear);
    if (!self) co_return false;
    engine::DOLocalRotate(self->zizurRightArm->transform(), {0, 0, 0}, 0.5f);
    self->punchIcon->SetActive(true);
    engine::Ref<engine::GameObject> icon = self->punchIcon;
    engine::DOShakePosition(icon->transform(), 1, 5, 5, 90, false, true).OnComplete([icon] {
        if (icon) icon->SetActive(false);
    });
    // Not awaited, because the fall turns the figure while the path below moves it. The spill
    // takes about 0.5 + 0.25 + 0.5 = 1.25 seconds, the path and the pause after it 2, so
    // introPlayed_ is set about 0.75 seconds before Zizur sets off.
    self->FallAndSpill();
    co_await engine::DOPath(self->fallenVura->transform(), self->wps_, 1, engine::PathType::CatmullRom, engine::PathMode::Ignore, 10)
        .SetEase(engine::Ease::OutCubic);
    if (!self) co_return false;
    co_await engine::Delay(1000);
    if (!self) co_return false;
    // The garlic can reach Dorvin before this point; then the walk, and the loss at its end, is
    // not started.
    if (!self->over) {
        engine::DOMove(z, self->zizurTargetPos->transform()->position(), 3)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (!self) return;
                self->over = true;
                self->Lose(1, nullptr);
            });
    }
    co_return true;
}

// Vura lands, the can tips over and the trash pops out; then the trash can be dragged.
void Level225::FallAndSpill() {
    vura->SetActive(false);
    fallenVura->SetActive(true);
    engine::Ref<Level225> self(this);
    engine::DOLocalRotate(fallenVura->transform(), tempRot_, 0.5f).OnComplete([self] {
        if (!self) return;
        engine::Transform* can = self->trashCan1->transform();
        engine::Transform* tipped = self->trashCan2->transform();
        engine::DOLocalRotate(can, tipped->localEulerAngles(), 0.25f);
        engine::DOLocalMove(can, tipped->localPosition(), 0.25f).OnComplete([self] {
            if (!self || self->trashes.empty()) return;
            // The first item's parent stands for the whole group, so this has to run before that
            // item is dragged, which changes its parent. With no trash the chain stops above and
            // introPlayed_ stays false.
            engine::Transform* group = self->trashes.front()->transform()->parent();
            group->setLocalScale({0, 0, 0});
            group->gameObject()->SetActive(true);
            engine::DOScale(group, 1, 0.5f).OnComplete([self] {
                if (!self) return;
                // Left until the group is at full scale; introPlayed_ follows, so Help can't move
                // the garlic while the group is still growing.
                for (const auto& trash : self->trashes) trash->SetFirstPositionData();
                self->introPlayed_ = true;
            });
        });
    });
}

void Level225::GarlicReached(engine::Collider2D* other) {
    // Colliders other than the garlic's are ignored, and so is garlic that arrives once the level
    // is decided.
    if (over || !other || !garlicDrag || other->gameObject() != garlicDrag->gameObject()) return;
    over = true;
    garlicDrag->gameObject()->SetActive(false);
    normalDorvinFace->SetActive(false);
    vampireDorvinFace->SetActive(true);
    zizurFace->sprite = surprisedZizurFace;
    // The walk's completion callback doesn't look at over, so the walk itself has to be killed or
    // a loss could follow the win.
    engine::Tweens::Kill(zizur->transform());
    Win(1, nullptr);
}

engine::Task<bool> Level225::GetHelp() { return Help(this); }

engine::Task<bool> Level225::Help(engine::Ref<Level225> self) {
    while (!self->introPlayed_) {
        co_await engine::Delay(500);
        if (!self) co_return false;
    }
    for (const auto& trash : self->trashes) trash->setEnabled(false);
    if (!self->over) {
        // Raises the event a real drag would raise, so its listeners run before the move. The move
        // isn't awaited; the win comes from Dorvin's trigger through GarlicReached.
        self->garlicDrag->DragStartedEvent.Invoke();
        engine::DOMove(self->garlicDrag->transform(), self->dorvin->transform()->position(), 1);
    }
    co_return true;
}

}  // namespace game
