/*
 * Runs a level with a single move: when Borrick touches Liora's trigger, OnKickTrigger calls Kick,
 * which takes him from the player, sends him to the kick point and reports the win. The flag
 * borrickDragged, set in Kick, ties the parts together: it blocks a second kick, releases the
 * waiting Help and ends the tutorial finger. Help only moves Borrick and leaves the rest to the
 * trigger.
 */
#include "game/levels/Level1/Level1_new.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/services/TutorialConsent.h"

namespace game {

using Anim = LioraAnim::Anim;

// The scene fields are private; as a member, this function can still hand their pointers to the
// type registry.
void Level1_new::Describe(engine::TypeBuilder<Level1_new>& t) {
    t.Base<LevelBase>()
        .Field("borrickDraggable", &Level1_new::borrickDraggable)
        .Field("lioraTrigger", &Level1_new::lioraTrigger)
        .Field("borrickKickPoint", &Level1_new::borrickKickPoint)
        .Field("tutorialFinger", &Level1_new::tutorialFinger)
        .Field("borrickAnimator", &Level1_new::borrickAnimator)
        .Field("doorAnimator", &Level1_new::doorAnimator)
        .Field("doorOpen", &Level1_new::doorOpen)
        .Field("pickUp", &Level1_new::pickUp)
        .Field("borrickLaugh", &Level1_new::borrickLaugh)
        .Field("liorafall", &Level1_new::liorafall)
        .Field("tekme", &Level1_new::tekme)
        .Field("borrickAlmost", &Level1_new::borrickAlmost);
}
ENGINE_REGISTER_COMPONENT(Level1_new);

// Stopped by a scene change, not looped.
void Level1_new::Sfx(const engine::AudioClip& clip) { ExtensionMethods::Play(clip, true); }

void Level1_new::Start() {
    LioraAnim::PlayFace_(LioraAnim::AnimFace::sorrow);
    LioraAnim::PlayAnim_(Anim::worried_at_door);
    // The lambda holds the clip itself and not the level, so it touches no member when it runs a
    // second later.
    ExtensionMethods::WaitAndDo(this, 1, [clip = borrickAlmost] { Sfx(clip); });
    if (borrickDraggable) borrickDraggable->DragStartedEvent.AddListener([clip = pickUp] { Sfx(clip); });
    if (lioraTrigger) lioraTrigger->OnTriggerEnter2d.AddListener([self = engine::Ref<Level1_new>(this)](engine::Collider2D* other) {
        if (self) self->OnKickTrigger(other);
    });
    if (TutorialConsent::IsTutorialsOn()) StartCoroutine(SwipeBorrickTutorialCountDown());
}

void Level1_new::OnKickTrigger(engine::Collider2D* other) {
    // Only Borrick's own object counts, and only until the first kick.
    if (!other || !borrickDraggable || other->gameObject() != borrickDraggable->gameObject() || borrickDragged) return;
    Kick();
}

void Level1_new::Kick() {
    engine::Transform* wizard = borrickDraggable->transform();
    // Ends a move already running on him, such as the one from Help, which would otherwise compete
    // with the rush below for his x position.
    engine::Tweens::Kill(wizard);
    borrickDragged = true;
    // The component only: no drag-end event is raised.
    borrickDraggable->setEnabled(false);
    // InCubic starts slowly and ends fast: at half time, 0.15 s, he has covered only 0.5 cubed, or
    // 12.5%, of the way.
    engine::DOMoveX(wizard, borrickKickPoint->transform()->position().x, 0.3f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self = engine::Ref<Level1_new>(this)] {
            if (!self) return;
            // The kick, its sounds, Liora's flight and the door all start on arrival, so they fall
            // on the same moment.
            if (self->borrickAnimator) self->borrickAnimator->Play("Borrick_kick");
            Sfx(self->liorafall);
            Sfx(self->borrickLaugh);
            Sfx(self->tekme);
            LioraAnim::PlayAnim_(Anim::kicked_away);
            if (self->doorAnimator) self->doorAnimator->setEnabled(true);
            Sfx(self->doorOpen);
        });
    Win(1, nullptr);
}

engine::Task<bool> Level1_new::GetHelp() { return Help(this); }

// Returns false if the kick has already happened. Otherwise it slides him to the kick point and
// polls until the trigger on the way has started Kick.
engine::Task<bool> Level1_new::Help(engine::Ref<Level1_new> self) {
    if (self->borrickDragged) co_return false;
    engine::DOMoveX(self->borrickDraggable->transform(), self->borrickKickPoint->transform()->position().x, 0.3f)
        .SetEase(engine::Ease::Linear);
    while (!self->borrickDragged) co_await engine::Delay(250);
    co_return true;
}

// The finger shows after 5 s and its animation starts at about 5.83 s. A kick within the first 5 s
// means it never appears; otherwise it stays until the kick.
engine::Routine Level1_new::SwipeBorrickTutorialCountDown() {
    co_await engine::WaitForSeconds(TutorialDelay);
    if (borrickDragged) co_return;
    if (tutorialFinger) tutorialFinger->SetActive(true);
    co_await engine::WaitForSeconds(FingerAnimationDelay);
    // The clip is found by this exact string, which has to match the asset letter for letter.
    if (tutorialFinger)
        if (auto* clip = tutorialFinger->GetComponent<engine::Animation>()) clip->Play("tutorailSwipeBorrick");
    auto dragged = [this] { return borrickDragged; };
    co_await engine::WaitUntil(dragged);
    if (tutorialFinger) tutorialFinger->SetActive(false);
}

}  // namespace game
