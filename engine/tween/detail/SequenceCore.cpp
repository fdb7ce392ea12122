/*
 * Plays tweens and callbacks on one timeline by moving a cursor over it. Adding records an
 * operation, with an entry for a tween or callback, and Layout replays the operations to find the
 * start times and the duration. A step comes from TweenCore::GotoPosition through Render and
 * RenderTo to Reach, which moves a child with GotoLocal or fires a callback. Additions are
 * accepted only until the sequence has started, and a nested child is driven, rewound and killed
 * through its sequence.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::detail {

SequenceCore::SequenceCore() {
    // A sequence keeps its children's own timing unless given an ease of its own.
    ease = Ease::Linear;
}

bool SequenceCore::CanAdd(const std::shared_ptr<TweenCore>& child) const {
    if (!child || !child->alive) {
        Log::Error("Sequence: cannot add a tween that is missing or killed");
        return false;
    }
    if (ready) {
        Log::Error("Sequence: cannot add to a sequence that has started");
        return false;
    }
    if (child->parent) {
        Log::Error("Sequence: the tween is already part of a sequence");
        return false;
    }
    if (child->started || child->position > 0) {
        Log::Error("Sequence: cannot add a tween that has started");
        return false;
    }
    // Walks up the parents: nesting an ancestor here would close a ring, and Root() would never
    // find a top.
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == child.get()) {
            Log::Error("Sequence: cannot add a sequence to itself");
            return false;
        }
    return true;
}

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& child, Place place, double at) {
    if (!CanAdd(child)) return false;
    if (child->loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    // The layout needs a length before the child starts, while a speed becomes a duration only
    // after the start values are taken. A speed of 3 counts as 3 seconds here.
    if (child->speedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as a duration");
        child->speedBased = false;
    }
    child->parent = this;
    child->playing = true;
    entries_.push_back(Entry{child, nullptr});
    ops_.push_back(Op{Op::Kind::Child, place, at, static_cast<int>(entries_.size()) - 1});
    Layout();
    return true;
}

// A callback is an entry without a tween and has no length. Inserted at 5 in a 2 second sequence,
// it still stretches the duration to 5.
void SequenceCore::AddCallback(std::function<void()> fn, Place place, double at) {
    if (ready) {
        Log::Error("Sequence: cannot add to a sequence that has started");
        return;
    }
    entries_.push_back(Entry{nullptr, std::move(fn)});
    ops_.push_back(Op{Op::Kind::Child, place, at, static_cast<int>(entries_.size()) - 1});
    Layout();
}

void SequenceCore::AddInterval(double seconds, bool prepend) {
    if (ready) {
        Log::Error("Sequence: cannot add to a sequence that has started");
        return;
    }
    ops_.push_back(Op{prepend ? Op::Kind::PrependInterval : Op::Kind::Interval, Place::Append, std::max(0.0, seconds), -1});
    Layout();
}

// Starts from zero on each call, so it can run after every addition. `end` is where an append
// goes, `last` where a join goes. Append A of 2 s, join B of 3 s, append C of 1 s: they start at
// 0, 0 and 3, and the duration is 4. Prepending D of 1 s moves them to 1, 1 and 4 and makes the
// duration 5.
double SequenceCore::Layout() {
    double end = 0, last = 0;
    std::vector<int> placed;
    auto shift = [&](double by) {
        for (int i : placed) entries_[i].start += by;
    };
    for (const Op& op : ops_) {
        if (op.kind == Op::Kind::Interval) {
            last = end;
            end += op.at;
            continue;
        }
        if (op.kind == Op::Kind::PrependInterval) {
            shift(op.at);
            end += op.at;
            last = 0;
            continue;
        }
        Entry& e = entries_[op.entry];
        double span = e.tween ? e.tween->Span() : 0;
        switch (op.place) {
            case Place::Append: e.start = end; break;
            case Place::Join: e.start = last; break;
            case Place::Insert: e.start = std::max(0.0, op.at); break;
            case Place::Prepend:
                shift(span);
                e.start = 0;
                break;
        }
        end = op.place == Place::Prepend ? end + span : std::max(end, e.start + span);
        last = e.start;
        placed.push_back(op.entry);
    }
    duration = end;
    return end;
}

// Laid out once more, since a child's delay, duration or loops may have changed after it was
// added.
void SequenceCore::Startup() { Layout(); }

void SequenceCore::Render(int loop, double posInLoop) {
    double t = duration > 0 ? posInLoop / duration : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    RenderTo(static_cast<double>(Eased(static_cast<float>(t))) * duration);
}

// Going back visits the entries in reverse order of adding, so where two children write the same
// property, the one added first writes last and its start value stays.
void SequenceCore::RenderTo(double p) {
    const bool forward = p >= cursor_;
    cursor_ = p;
    if (forward) {
        for (size_t i = 0; i < entries_.size() && alive; ++i) Reach(entries_[i], p - entries_[i].start, true);
    } else {
        for (size_t i = entries_.size(); i-- > 0 && alive;) Reach(entries_[i], p - entries_[i].start, false);
    }
}

void SequenceCore::Reach(Entry& e, double local, bool forward) {
    constexpr double kBefore = -1e-9;
    if (!e.tween) {
        // Callbacks fire only on the way forward, and once until the cursor goes back before their
        // start.
        if (local < kBefore) e.reached = false;
        else if (!e.reached && forward) {
            e.reached = true;
            FireCallback(e.callback);
        }
        return;
    }
    TweenCore* c = e.tween.get();
    if (!c->alive) return;
    if (local < kBefore) {
        if (e.reached) {
            e.reached = false;
            c->RewindToStart();
        }
        return;
    }
    local = std::clamp(local, 0.0, c->Span());
    // A child already put at this point is skipped; otherwise a cursor that stands still would
    // call its setter and onUpdate again.
    if (e.reached && std::fabs(local - e.local) < 1e-12) return;
    e.reached = true;
    e.local = local;
    c->GotoLocal(local);
}

void SequenceCore::FireCallback(const std::function<void()>& fn) {
    if (!fn) return;
    // Copied because the callback may release the sequence, which empties the stored function
    // while it runs.
    auto copy = fn;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Exception(e, "sequence callback");
    } catch (...) {
        Log::Exception(std::current_exception(), "sequence callback");
    }
}

// Clears `reached` so that callbacks can fire again in the next loop, and puts the cursor at 0 so
// that the next step from there counts as forward.
void SequenceCore::RenderStart() {
    for (size_t i = entries_.size(); i-- > 0 && alive;) {
        Entry& e = entries_[i];
        if (e.tween && e.reached && e.tween->alive) e.tween->RewindToStart();
        e.reached = false;
    }
    cursor_ = 0;
}

void SequenceCore::BeginLoop(int loop) {
    // Restart (and incremental, which a sequence plays as restart) begins again from the
    // children's start values; yoyo turns round where it is.
    if (loopType != LoopType::Yoyo) RenderStart();
}

// Uses KillNow because Kill on a nested tween would lead back to the root.
void SequenceCore::OnKilled() {
    for (auto& e : entries_)
        if (e.tween) e.tween->KillNow();
}

bool SequenceCore::AnyChildMatches(const std::function<bool(const TweenCore&)>& test) const {
    for (const auto& e : entries_) {
        if (!e.tween || !e.tween->alive) continue;
        if (test(*e.tween) || e.tween->AnyChildMatches(test)) return true;
    }
    return false;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& e : entries_) {
        if (e.tween) e.tween->Release();
        e.callback = nullptr;
    }
}

}  // namespace engine::detail
