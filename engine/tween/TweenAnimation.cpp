/*
 * Builds a tween from the component's fields and keeps one handle to it, which the playback
 * methods act on. Awake calls Create, which picks the tween by animationType, applies the shared
 * settings and hooks up the events. Play and Restart call Create again once the tween is no longer
 * active. Field values are read when the tween is created, so later edits show only in the next
 * one created.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAnimation);

// The strings are the keys used in scene files, so renaming one breaks the scenes that use it. The
// events are not described here.
void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& t) {
    t.Field("target", &TweenAnimation::target)
        .Field("animationType", &TweenAnimation::animationType)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endFloat", &TweenAnimation::endFloat)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("duration", &TweenAnimation::duration)
        .Field("ease", &TweenAnimation::ease)
        .Field("overshoot", &TweenAnimation::overshoot)
        .Field("delay", &TweenAnimation::delay)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("id", &TweenAnimation::id)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("relative", &TweenAnimation::relative)
        .Field("from", &TweenAnimation::from)
        .Field("speedBased", &TweenAnimation::speedBased)
        .Field("realTime", &TweenAnimation::realTime)
        .Field("snapping", &TweenAnimation::snapping)
        .Field("rotateMode", &TweenAnimation::rotateMode)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("randomness", &TweenAnimation::randomness)
        .Field("elasticity", &TweenAnimation::elasticity)
        .Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Complete", &TweenAnimation::Complete)
        .Method("Kill", &TweenAnimation::Kill)
        .Method("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::Awake() { tween_ = Create(); }

// The tween may animate another object that outlives this component, so it has to be killed here.
// It stops where it is, without onComplete.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::Play() {
    if (!tween_.IsActive()) {
        tween_ = Create();
        // Needed because Create returns a paused tween when autoPlay is off.
        tween_.Play();
    } else if (tween_.IsComplete()) {
        // Reached with autoKill off, where a completed tween stays at its end and has to go back
        // to the start to play again.
        tween_.Restart();
    } else {
        tween_.Play();
    }
}

void TweenAnimation::Restart() {
    if (!tween_.IsActive()) tween_ = Create();
    tween_.Restart();
}

Task<> TweenAnimation::PlayAsync() {
    // Play comes first because it may replace tween_, and the task must follow the new tween. If
    // none could be created, the handle is empty and the task is already complete.
    Play();
    return AsTask(tween_);
}

GameObject* TweenAnimation::TargetObject() const {
    GameObject* go = target.tryGet();
    // Falls back to the component's own object when the reference yields none.
    return go ? go : gameObject();
}

namespace {

// The UI graphic, canvas group or world sprite that a fade or colour tween changes.
Tween FadeOrColor(GameObject* go, bool fade, float alpha, Color color, float duration) {
    // The first match wins: an object with both a Graphic and a CanvasGroup has only the graphic
    // faded. A canvas group has no colour, so a colour tween on one gives an empty handle.
    if (auto* g = go->GetComponent<Graphic>()) return fade ? DOFade(g, alpha, duration) : DOColor(g, color, duration);
    if (auto* s = go->GetComponent<SpriteRenderer>()) return fade ? DOFade(s, alpha, duration) : DOColor(s, color, duration);
    if (auto* c = go->GetComponent<CanvasGroup>(); c && fade) return DOFade(c, alpha, duration);
    return Tween();
}

}  // namespace

// Handles the shakes and punches, with endValue as strength or punch. Types that neither switch
// knows come back as an empty handle, which Create reports.
Tween TweenAnimation::CreateShape(GameObject* go) {
    Transform* tr = go->transform();
    switch (animationType) {
        case TweenAnimationType::ShakePosition:
            return DOShakePosition(tr, duration, endValue, vibrato, randomness, snapping);
        case TweenAnimationType::ShakeRotation: return DOShakeRotation(tr, duration, endValue, vibrato, randomness);
        case TweenAnimationType::ShakeScale: return DOShakeScale(tr, duration, endValue, vibrato, randomness);
        case TweenAnimationType::PunchPosition:
            return DOPunchPosition(tr, endValue, duration, vibrato, elasticity, snapping);
        case TweenAnimationType::PunchScale: return DOPunchScale(tr, endValue, duration, vibrato, elasticity);
        case TweenAnimationType::PunchRotation: return DOPunchRotation(tr, endValue, duration, vibrato, elasticity);
        default: return Tween();
    }
}

Tween TweenAnimation::Create() {
    GameObject* go = TargetObject();
    Transform* tr = go->transform();
    RectTransform* rect = go->rectTransform();
    Tween t;
    switch (animationType) {
        case TweenAnimationType::Move: t = DOMove(tr, endValue, duration, snapping); break;
        case TweenAnimationType::LocalMove: t = DOLocalMove(tr, endValue, duration, snapping); break;
        case TweenAnimationType::AnchorPos:
            // Without a RectTransform t stays empty and the error below is logged.
            if (rect) t = DOAnchorPos(rect, endValue, duration, snapping);
            break;
        case TweenAnimationType::SizeDelta:
            if (rect) t = DOSizeDelta(rect, endValue, duration, snapping);
            break;
        case TweenAnimationType::Scale: t = DOScale(tr, endValue, duration); break;
        case TweenAnimationType::Rotate: t = DORotate(tr, endValue, duration, rotateMode); break;
        case TweenAnimationType::LocalRotate: t = DOLocalRotate(tr, endValue, duration, rotateMode); break;
        case TweenAnimationType::Fade: t = FadeOrColor(go, true, endFloat, endColor, duration); break;
        case TweenAnimationType::Color: t = FadeOrColor(go, false, endFloat, endColor, duration); break;
        case TweenAnimationType::FillAmount:
            if (auto* image = go->GetComponent<Image>()) t = DOFillAmount(image, endFloat, duration);
            break;
        default: t = CreateShape(go); break;
    }
    if (!t.valid()) {
        Log::ErrorF("TweenAnimation on '{}': '{}' has nothing that tween can animate", name(), go->name());
        return t;
    }
    t.SetEase(ease, overshoot).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetUpdate(realTime);
    // Both settings go before From, which applies the start value at once.
    t.SetRelative(relative).SetSpeedBased(speedBased);
    if (!id.empty()) t.SetId(id);
    // The target jumps to the end value right here, even when autoPlay is off and the tween then
    // waits paused.
    if (from) t.From(relative);
    // The callbacks hold a Ref instead of this, so an event is skipped if the component is gone by
    // then.
    Ref<TweenAnimation> self(this);
    t.OnStart([self] {
         if (auto* a = self.tryGet()) a->onStart.Invoke();
     })
        .OnStepComplete([self] {
            if (auto* a = self.tryGet()) a->onStepComplete.Invoke();
        })
        .OnComplete([self] {
            if (auto* a = self.tryGet()) a->onComplete.Invoke();
        });
    // A new tween would otherwise run by itself in the next tween phase.
    if (!autoPlay) t.Pause();
    return t;
}

}  // namespace engine
