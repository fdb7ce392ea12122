/*
 * Runs a hold-to-swap puzzle on two objects, Dracula and the bat. The listeners added in Start
 * record when a hold began, Update compares that with the clock, and DraculaToBat or BatToDracula
 * swaps which object is active. LateUpdate passes drag frames to BatDrag, which snaps the bat
 * above the platform and sets batSnapped. After that the same swaps also drive the lift:
 * BatToDracula starts Sink, whose end sets done1, and with done1 set DraculaToBat starts Rise,
 * which ends in Win.
 */
#include "game/families/tricky/LevelTricky10.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky10::Describe(engine::TypeBuilder<LevelTricky10>& t) {
    t.Base<LevelBase>()
        .Field("move", &LevelTricky10::move)
        .Field("disappearBlip", &LevelTricky10::disappearBlip)
        .Field("fall", &LevelTricky10::fall)
        .Field("appearUzun", &LevelTricky10::appearUzun)
        .Field("dracula", &LevelTricky10::dracula)
        .Field("bat", &LevelTricky10::bat)
        .Field("platform", &LevelTricky10::platform)
        .Field("platformPos1", &LevelTricky10::platformPos1)
        .Field("liora", &LevelTricky10::liora)
        .Method("BatBeginDrag", &LevelTricky10::BatBeginDrag);
}
ENGINE_REGISTER_COMPONENT(LevelTricky10);

// The offset is added to where the platform is now, so the same arguments give a different point
// once the lift has moved.
engine::Vector3 LevelTricky10::PlatformAt(float dx, float dy) const {
    return Platform()->position() + engine::Vector3(dx, dy, 0);
}

void LevelTricky10::Start() {
    // Rise returns the lift to this height, so it is saved before Sink can move the platform.
    platformStartPos = CanvasPlace::Of(Platform());
    // Turns off the bat's button, not its object; BatDrag turns the button on again after the
    // snap.
    bat->setEnabled(false);
    engine::Ref<LevelTricky10> self(this);
    dracula->onPress.AddListener([self] {
        if (self) self->HoldStart(self->dracula, self->draculaPos, self->draculaPressing, self->draculaPressStartTime);
    });
    dracula->onRelease.AddListener([self] {
        if (self) self->HoldEnd(self->dracula, self->draculaPos, self->draculaPressing);
    });
    bat->onPress.AddListener([self] {
        if (self) self->HoldStart(self->bat, self->batPos, self->batPressing, self->batPressStartTime);
    });
    bat->onRelease.AddListener([self] {
        if (self) self->HoldEnd(self->bat, self->batPos, self->batPressing);
    });
}

void LevelTricky10::HoldStart(const engine::Ref<ButtonExtended>& figure, CanvasPlace& place, bool& pressing,
                              float& since) {
    engine::Transform* t = figure->transform();
    // Saved before the bobbing starts, because HoldEnd stops the tween at whatever height it has
    // reached and needs a place to return the figure to.
    place = CanvasPlace::Of(t);
    pressing = true;
    since = engine::Time::time();
    // The tween works in the parent's units, so a rise of 20 world units is divided by the
    // parent's world scale: at a scale of 0.5 it becomes 40 local units. The figure needs a parent
    // whose y scale is not zero.
    float rise = 20 / t->parent()->lossyScale().y;
    // With -1 the loop has no end of its own; HoldEnd or a swap has to kill it.
    engine::DOLocalMoveY(t, t->localPosition().y + rise, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelTricky10::HoldEnd(const engine::Ref<ButtonExtended>& figure, const CanvasPlace& place, bool& pressing) {
    // Ends the countdown: after a release at 1.5 s, Update finds the flag false and swaps nothing.
    pressing = false;
    engine::Tweens::Kill(figure->transform());
    figure->transform()->setPosition(place.World());
}

void LevelTricky10::BatBeginDrag() { Sfx(move); }

void LevelTricky10::BatDrag(DraggableItemV2* batDI) {
    if (!tricky::InsideBox(platform, bat->transform()->position())) return;
    // Disabling the item and clearing its flag fail the test in LateUpdate, so the snap happens
    // once.
    batDI->setEnabled(false);
    batDI->dragging = false;
    bat->transform()->setPosition(PlatformAt(0, 200));
    batPos = CanvasPlace::Of(bat->transform());
    batSnapped = true;
    bat->setEnabled(true);
    AudioManager::PlaySnap();
}

void LevelTricky10::LateUpdate() {
    // The toolkit has no drag-step event: a drag step is a frame of the drag, once the bat moved.
    auto* batDI = bat->GetComponent<DraggableItemV2>();
    if (batDI && batDI->isActiveAndEnabled() && batDI->dragging) BatDrag(batDI);
}

void LevelTricky10::Update() {
    float now = engine::Time::time();
    // The comparison is strict: a press at 10 s swaps on the first frame whose time is past 12 s.
    if (draculaPressing && now > draculaPressStartTime + HoldSeconds) DraculaToBat();
    if (batPressing && now > batPressStartTime + HoldSeconds) BatToDracula();
}

void LevelTricky10::DraculaToBat() {
    // The finger may still be down here, so the flag is cleared to keep Update from swapping again
    // on the next frame.
    draculaPressing = false;
    engine::Tweens::Kill(dracula->transform());
    Sfx(disappearBlip);
    dracula->gameObject()->SetActive(false);
    bat->gameObject()->SetActive(true);
    if (done1) Rise();
}

void LevelTricky10::BatToDracula() {
    batPressing = false;
    engine::Tweens::Kill(bat->transform());
    Sfx(disappearBlip);
    bat->gameObject()->SetActive(false);
    dracula->gameObject()->SetActive(true);
    engine::Ref<LevelTricky10> self(this);
    // The callback can use self unchecked, since Sink tests its own Ref to this level just before
    // calling it.
    if (batSnapped) Sink([self] { self->done1 = true; });
}

void LevelTricky10::Sink(std::function<void()> then) {
    dracula->transform()->setPosition(PlatformAt(50, 0));
    // As a child of the platform, Dracula is carried down by the tween below.
    dracula->transform()->SetParent(Platform(), true);
    Sfx(fall);
    engine::Ref<LevelTricky10> self(this);
    engine::DOMoveY(Platform(), platformPos1->position().y, 1).OnComplete([self, then] {
        if (!self) return;
        LioraAnim::Walk();
        // The target is worked out after the platform has come down, so Liora walks to the lowered
        // lift, 100 units to the left of Dracula.
        engine::DOMove(self->liora, self->PlatformAt(-50, 0), 1).OnComplete([self, then] {
            if (!self) return;
            LioraAnim::Idle();
            // She joins the platform before `then` sets done1, so a swap cannot start Rise until
            // she is aboard and will be carried up.
            self->liora->SetParent(self->Platform(), true);
            then();
        });
    });
}

void LevelTricky10::Rise() {
    // Dracula's object is already inactive here, but its position still tells where the bat should
    // appear.
    bat->transform()->setPosition(dracula->transform()->position() + engine::Vector3(0, 200, 0));
    bat->transform()->SetParent(Platform(), true);
    Sfx(appearUzun);
    engine::Ref<LevelTricky10> self(this);
    engine::DOMoveY(Platform(), platformStartPos.World().y, 1).OnComplete([self] {
        if (!self) return;
        LioraAnim::Walk();
        engine::DOMoveX(self->liora, 400, 1).SetRelative().OnComplete([self] {
            if (!self) return;
            LioraAnim::Idle();
            self->Win(1, nullptr);
        });
    });
}

// Plays the whole solution as one chain of tweens, with no holds or drags. The task completes at
// once with true, while the animation is still running.
engine::Task<bool> LevelTricky10::GetHelp() {
    Sfx(disappearBlip);
    dracula->gameObject()->SetActive(false);
    bat->gameObject()->SetActive(true);
    Sfx(move);
    engine::Ref<LevelTricky10> self(this);
    engine::DOMove(bat->transform(), PlatformAt(0, 200), 1).OnComplete([self] {
        if (!self) return;
        Sfx(self->disappearBlip);
        self->bat->gameObject()->SetActive(false);
        self->dracula->gameObject()->SetActive(true);
        // This callback calls Rise itself, so the helped run does not depend on done1 or
        // batSnapped.
        self->Sink([self] {
            Sfx(self->disappearBlip);
            self->dracula->gameObject()->SetActive(false);
            self->bat->gameObject()->SetActive(true);
            self->Rise();
        });
    });
    return engine::FromResult(true);
}

}  // namespace game
