/*
 * Forwards each builder call on a sequence handle to the SequenceCore behind it, which does the
 * placing. The handle itself holds no timeline, and returning it by reference lets calls be
 * chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceCore.h"

namespace engine {

namespace {
// Gives null for an empty handle, a core no longer alive or a core of another tween kind. Each
// builder method then does nothing and still returns the handle.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& c) {
    return c && c->alive ? dynamic_cast<detail::SequenceCore*>(c.get()) : nullptr;
}
using Place = detail::SequenceCore::Place;
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Add(tween.core(), Place::Append);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Add(tween.core(), Place::Join);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Add(tween.core(), Place::Insert, at);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Add(tween.core(), Place::Prepend);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The flag selects the end of the timeline: false appends, true prepends.
    if (auto* s = AsSequence(core_)) s->AddInterval(seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AddInterval(seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The callback is moved out of the parameter only when there is a live sequence to take it.
    if (auto* s = AsSequence(core_)) s->AddCallback(std::move(fn), Place::Append);
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    if (auto* s = AsSequence(core_)) s->AddCallback(std::move(fn), Place::Join);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = AsSequence(core_)) s->AddCallback(std::move(fn), Place::Insert, at);
    return *this;
}

}  // namespace engine
