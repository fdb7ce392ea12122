#include "game/core/text/AnimatingText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioExtensions.h"
#include "game/core/localization/Strings.h"
#include "game/core/localization/Utf8.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {
namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Continues once the real clock has reached `due`; at once when it has.
engine::Task<> UntilRealtime(double due) {
    const double wait = due - Now();
    if (wait > 0) co_await engine::Delay(static_cast<int>(std::ceil(wait * 1000 - 1e-6)));
}

}  // namespace

void AnimatingText::Describe(engine::TypeBuilder<AnimatingText>& t) {
    t.Field("typeAudio", &AnimatingText::typeAudio)
        .Field("popAudio", &AnimatingText::popAudio)
        .Field("textField", &AnimatingText::textField)
        .Field("playOnAwake", &AnimatingText::playOnAwake)
        .Field("bounceFirst", &AnimatingText::bounceFirst)
        .Field("bounceDur", &AnimatingText::bounceDur)
        .Field("bounceEase", &AnimatingText::bounceEase)
        .Field("animDur", &AnimatingText::animDur_)
        .Field("hideOnInput", &AnimatingText::hideOnInput)
        .Call("Play", [](AnimatingText& self) { self.Play(); })
        .Call("PlaySlower", [](AnimatingText& self) { self.PlaySlower(); })
        .Call("PlayAndHide", [](AnimatingText& self, const engine::MethodArg& arg) {
            self.PlayAndHide(engine::MethodArgAs<float>(arg));
        });
}
ENGINE_REGISTER_COMPONENT(AnimatingText);

bool AnimatingText::ShowsWhole() { return Strings::curLang() == Language::AR; }

void AnimatingText::Awake() {
    // The label is usually a child of the bubble's picture.
    if (!textField) textField = GetComponentInChildren<engine::Text>(true);
    if (!ShowsWhole() && textField) textField->setMaxVisibleCharacters(0);
    if (playOnAwake) Play();
}

void AnimatingText::Update() {
    if (hideOnInput && !isPlaying_ && engine::Input::GetMouseButton(0)) gameObject()->SetActive(false);
}

engine::Task<> AnimatingText::Play() {
    engine::Ref<AnimatingText> self(this);
    co_await Run(self);
}

engine::Task<> AnimatingText::PlaySlower() {
    engine::Ref<AnimatingText> self(this);
    co_await WithCharacterSeconds(self, kSlowerCharacterSeconds);
}

engine::Task<> AnimatingText::PlayAndHide(float hideAfter) {
    engine::Ref<AnimatingText> self(this);
    if (co_await Run(self)) self->ScheduleHide(hideAfter);
}

engine::Task<> AnimatingText::PlayAndHideSlower(float hideAfter) {
    engine::Ref<AnimatingText> self(this);
    if (co_await WithCharacterSeconds(self, kSlowerCharacterSeconds)) self->ScheduleHide(hideAfter);
}

// A bubble whose object was hidden meanwhile (its screen left) has nothing to hide, and an
// inactive object cannot own the wait.
void AnimatingText::ScheduleHide(float hideAfter) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::Ref<AnimatingText> self(this);
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), hideAfter, [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

engine::Task<bool> AnimatingText::WithCharacterSeconds(engine::Ref<AnimatingText> self, float seconds) {
    const float previous = self->animDur_;
    self->animDur_ = seconds;
    const bool finished = co_await Run(self);
    self->animDur_ = previous;
    co_return finished;
}

// Every step after a wait goes through `self`, so a bubble destroyed meanwhile fails the play
// instead of being touched. A new play takes the bubble over: the one it replaces completes at
// its next step without touching the bubble again, answering false.
engine::Task<bool> AnimatingText::Run(engine::Ref<AnimatingText> self) {
    if (!self->enabled()) co_return false;
    const int play = ++self->plays_;
    self->isPlaying_ = true;
    ExtensionMethods::Play(self->popAudio, false);
    const bool whole = ShowsWhole();
    if (!whole) self->textField->setMaxVisibleCharacters(0);
    self->gameObject()->SetActive(true);
    // Whole milliseconds, cut; the small margin keeps 0.015 s at 15 despite float rounding.
    const int milliseconds = static_cast<int>(std::floor(self->animDur_ * 1000.0 + 1e-3));

    if (self->bounceFirst) {
        engine::Transform* transform = self->transform();
        const engine::Vector3 scale = transform->localScale();
        transform->setLocalScale({0, 0, 0});
        engine::Tween pop = engine::DOScale(transform, scale, self->bounceDur).SetEase(self->bounceEase);
        co_await pop;
        if (self->plays_ != play) co_return false;
    }
    if (!whole) co_await TypeOut(self, milliseconds, play);
    if (self->plays_ != play) co_return false;
    self->isPlaying_ = false;
    co_return true;
}

// Character c shows once (c - 1) steps of real time have passed since the start, and the play
// ends one step after the last; a long frame shows every character that has come due.
engine::Task<> AnimatingText::TypeOut(engine::Ref<AnimatingText> self, int millisecondsPerCharacter, int play) {
    const int length = static_cast<int>(Utf8::Decode(self->textField->text()).size());
    if (self->typeAudio) self->typeAudio->Play();
    if (millisecondsPerCharacter <= 0) {
        self->textField->setMaxVisibleCharacters(length);
    } else {
        const double step = millisecondsPerCharacter / 1000.0;
        const double start = Now();
        for (int shown = 0; shown < length;) {
            const int due = 1 + static_cast<int>(std::floor((Now() - start) / step + 1e-9));
            shown = std::clamp(due, shown + 1, length);
            self->textField->setMaxVisibleCharacters(shown);
            co_await UntilRealtime(start + shown * step);
            if (self->plays_ != play) co_return;
        }
    }
    if (self->typeAudio) self->typeAudio->Stop();
}

}  // namespace game
