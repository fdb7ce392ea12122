/*
 * Keeps suspended coroutines until their frame or due time comes, then resumes them. Each
 * AfterUpdate drains the main-thread queue, then Tick resumes next-frame yields, then due timers,
 * and finally abandons watched states whose owner is gone. Clear empties all three containers,
 * both at engine end and on destruction. Callers reach the running scheduler through a static
 * pointer that the constructor sets and the destructor puts back.
 */
#include "engine/tasks/TaskScheduler.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/tasks/MainThreadDispatcher.h"

namespace engine {
namespace {

// After the routine scheduler, before every other system: tweens and animators see what the
// task continuations did.
constexpr int kTaskSchedulerOrder = -2000;

}  // namespace

ENGINE_REGISTER_SYSTEM(TaskScheduler);

// A new engine starts with nothing posted: what workers posted for the one before is dropped.
TaskScheduler::TaskScheduler() : EngineSystem(kTaskSchedulerOrder), previous_(current_) {
    current_ = this;
    MainThreadDispatcher::Clear();
}

TaskScheduler::~TaskScheduler() {
    Clear();
    current_ = previous_;
}

void TaskScheduler::AddTimer(double due, std::coroutine_handle<> h) {
    // The sequence number keeps keys distinct and equal due times in the order they were added:
    // two timers due at 5.0 get (5.0, 0) and (5.0, 1).
    timers_.emplace(std::make_pair(due, seq_++), detail::FrameOwner(h));
}

void TaskScheduler::AddNextFrame(std::coroutine_handle<> h) { nextFrame_.emplace_back(h); }

void TaskScheduler::Watch(std::weak_ptr<detail::TaskStateBase> state, const Object* owner) {
    watched_.push_back(Watched{std::move(state), owner ? owner->liveness() : nullptr});
}

void TaskScheduler::Tick(double realtime) {
    // Moved out first, so a frame that yields again while resumed waits for the next Tick instead
    // of growing the vector being walked.
    auto yields = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& f : yields) f.Resume();

    while (!timers_.empty() && timers_.begin()->first.first <= realtime + 1e-5) {
        // Extracted before the resume, because the resumed frame may add timers; one that is
        // already due runs in this same loop.
        auto node = timers_.extract(timers_.begin());
        node.mapped().Resume();
    }

    for (size_t i = 0; i < watched_.size();) {
        auto st = watched_[i].state.lock();
        if (!st || st->done || st->abandoned) {
            // The last entry fills the gap and i stays put, so the moved entry is checked too; the
            // list keeps no order.
            watched_[i] = std::move(watched_.back());
            watched_.pop_back();
            continue;
        }
        if (watched_[i].owner && !watched_[i].owner->object) {
            watched_[i] = std::move(watched_.back());
            watched_.pop_back();
            st->Abandon();
            continue;
        }
        ++i;
    }
}

void TaskScheduler::Clear() {
    // Abandon owner-bound sources first, then free every waiting frame.
    auto w = std::move(watched_);
    watched_.clear();
    for (auto& x : w)
        if (auto st = x.state.lock()) st->Abandon();
    auto t = std::move(timers_);
    timers_.clear();
    t.clear();
    auto y = std::move(nextFrame_);
    nextFrame_.clear();
    y.clear();
}

TaskScheduler& TaskScheduler::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

void TaskScheduler::AfterUpdate() {
    MainThreadDispatcher::Drain();
    Tick(Engine::Get().time().realtime);
}

void TaskScheduler::OnEngineEnding() {
    Clear();
    MainThreadDispatcher::Clear();
}

}  // namespace engine
