/*
 * Drives the level from trigger contacts on the spider and the two men. Liora's feet on the spider
 * squash it, the dead spider brought to the first man scares him off and reveals the sword, and
 * the sword brought to the second man wins; Liora's head touching either man loses. The `done`
 * flags keep sounds and steps from repeating. `GetHelp` performs the same steps with tweens,
 * sharing the methods that carry them out.
 */
#include "game/families/tricky/LevelTricky7.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky7::Describe(engine::TypeBuilder<LevelTricky7>& t) {
    t.Base<LevelBase>()
        .Field("manScream", &LevelTricky7::manScream)
        .Field("disappearBlip", &LevelTricky7::disappearBlip)
        .Field("bounce", &LevelTricky7::bounce)
        .Field("swordSound", &LevelTricky7::swordSound)
        .Field("liora", &LevelTricky7::liora)
        .Field("spider", &LevelTricky7::spider)
        .Field("spiderDead", &LevelTricky7::spiderDead)
        .Field("lioraHead", &LevelTricky7::lioraHead)
        .Field("lioraFeet", &LevelTricky7::lioraFeet)
        .Field("man1", &LevelTricky7::man1)
        .Field("man1Scared", &LevelTricky7::man1Scared)
        .Field("sword", &LevelTricky7::sword)
        .Field("man2", &LevelTricky7::man2)
        .Field("man2Dead", &LevelTricky7::man2Dead);
}
ENGINE_REGISTER_COMPONENT(LevelTricky7);

void LevelTricky7::Start() {
    engine::Ref<LevelTricky7> self(this);
    spider->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSpider(other);
    });
    man1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMan1(other);
    });
    man2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMan2(other);
    });
}

// Takes 2 s in all: the spider is swapped at 1.8 s and `then` runs 0.2 s later. `then` is called
// untested, so callers must pass a real function.
void LevelTricky7::Squash(std::function<void()> then) {
    LioraAnim::Jump();
    // `done1` and `done2` limit only the two sounds; the jump and the swap happen on every call.
    if (!done1) {
        done1 = true;
        ExtensionMethods::Play(bounce, 0.6f);
    }
    engine::Ref<LevelTricky7> self(this);
    ExtensionMethods::WaitAndDo(self, 1.8f, [self, then] {
        if (!self->done2) {
            self->done2 = true;
            Sfx(self->disappearBlip);
        }
        ExtensionMethods::ReplaceWith(self->spider->gameObject(), self->spiderDead);
        ExtensionMethods::WaitAndDo(self, 0.2f, [self, then] {
            LioraAnim::Idle();
            then();
        });
    });
}

void LevelTricky7::OnSpider(engine::Collider2D* other) {
    // Compares the object itself, so contact with another part of Liora does not count.
    if (!other || other->gameObject() != lioraFeet.tryGet()) return;
    liora->dragging = false;
    // The drag stays off during the squash, and the callback turns it back on. The callback holds
    // the item rather than the level and tests it first.
    liora->setEnabled(false);
    engine::Ref<DraggableItem> drag = liora;
    Squash([drag] {
        if (drag) drag->setEnabled(true);
    });
}

// Both men's handlers ask this first and stop when it answers true, so a losing touch cannot also
// advance the level.
bool LevelTricky7::HeadLoss(engine::Collider2D* other) {
    if (!other || other->gameObject() != lioraHead.tryGet()) return false;
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall2);
    Lose(1.5f, nullptr);
    liora->setEnabled(false);
    return true;
}

void LevelTricky7::ScareMan1() {
    ExtensionMethods::ReplaceWith(man1->gameObject(), man1Scared->gameObject());
    Sfx(manScream);
    // Leaves to the left at 100 units per second, 10 s for the whole way.
    engine::DOMoveX(man1Scared, -1000, 100).SetRelative().SetSpeedBased();
    sword->gameObject()->SetActive(true);
}

void LevelTricky7::DefeatMan2() {
    sword->gameObject()->SetActive(false);
    Sfx(swordSound);
    ExtensionMethods::ReplaceWith(man2->gameObject(), man2Dead);
    Win(1, nullptr);
}

void LevelTricky7::OnMan1(engine::Collider2D* other) {
    if (HeadLoss(other)) return;
    // Needs the first man still showing and the dead spider as the other object; `done3` lets the
    // scare through once.
    if (done3 || !man1->gameObject()->activeSelf() || !levels::Named(other, "spiderDead")) return;
    done3 = true;
    ScareMan1();
}

void LevelTricky7::OnMan2(engine::Collider2D* other) {
    if (HeadLoss(other)) return;
    if (done4 || !man2->gameObject()->activeSelf() || !levels::Named(other, "sword")) return;
    done4 = true;
    DefeatMan2();
}

engine::Task<bool> LevelTricky7::GetHelp() {
    // Set before anything moves, so contacts made by the tweened spider and sword cannot run
    // `ScareMan1` or `DefeatMan2` a second time.
    done3 = done4 = true;
    engine::Ref<LevelTricky7> self(this);
    // The steps follow one another: 0.6 s to the spider, 2 s of squash, 0.6 s to the first man, a
    // 1 s pause and 0.6 s for the sword, about 4.8 s in all. The task returned below is complete
    // long before that.
    engine::DOMove(liora->transform(), spider->transform()->position(), 0.6f).OnComplete([self] {
        if (!self) return;
        self->Squash([self] {
            engine::DOMove(self->spiderDead->transform(), self->man1->transform()->position(), 0.6f).OnComplete([self] {
                if (!self) return;
                self->ScareMan1();
                ExtensionMethods::WaitAndDo(self, 1, [self] {
                    engine::DOMove(self->sword, self->man2->transform()->position(), 0.6f).OnComplete([self] {
                        if (self) self->DefeatMan2();
                    });
                });
            });
        });
    });
    return engine::FromResult(true);
}

}  // namespace game
