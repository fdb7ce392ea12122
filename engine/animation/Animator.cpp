/*
 * Runs a state machine over animation clips, with one layer, parameters and blended transitions.
 * Tick first applies a queued Play, then splits the frame's time at transition ends and exit
 * times, moving the heads of current_ and next_ piece by piece, and finally updates the behaviours
 * and applies the pose. Play only queues a request, and Bind sets up this animator's own parameter
 * values and behaviours from the controller. Events and behaviours can change, disable or destroy
 * the animator, so the steps that call them answer false once StillHere fails, and Tick then
 * returns without touching anything more.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
// Slack in seconds for comparing playing times with exit points and transition ends, which
// rounding may miss by a hair.
constexpr double kEps = 1e-6;
// Transitions and state changes one update may go through; a cycle of instant transitions
// stops here instead of spinning.
constexpr int kMaxStepsPerUpdate = 32;

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("runtimeAnimatorController", &Animator::controller_)
        .Field("speed", &Animator::speed_)
        .Field("updateMode", &Animator::updateMode_);
    t.Call("Play", [](Animator& a, const MethodArg& arg) { a.Play(arg.s); });
    t.Method("SetTrigger", &Animator::SetTrigger).Method("ResetTrigger", &Animator::ResetTrigger);
}

// --- binding ---

void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::EnsureBound() {
    // Describe exposes controller_ as a field, so it can change without the setter; comparing the
    // pointers catches that at the next use.
    if (bound_ != controller_) Bind();
}

void Animator::Bind() {
    // A new generation ends any Tick that is on the stack, whose state indices belong to the old
    // binding.
    ++generation_;
    // A behaviour may be the caller (it swapped the controller from its callback): keep the
    // old ones alive until the next update.
    for (auto& list : behaviours_) retired_.push_back(std::move(list));
    behaviours_.clear();
    bound_ = controller_;
    values_.clear();
    current_ = Playing{};
    next_ = Playing{};
    inTransition_ = false;
    pending_.reset();
    if (!bound_) return;
    // values_ runs parallel to parameters(), and behaviours_ to states(), so the controller's
    // indices work on both. Cloning gives each animator behaviours of its own.
    for (const auto& p : bound_->parameters()) values_.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    behaviours_.resize(bound_->states().size());
    for (size_t s = 0; s < bound_->states().size(); ++s)
        for (const auto& proto : bound_->states()[s].behaviours) behaviours_[s].push_back(proto->Clone());
    if (isActiveAndEnabled()) pending_ = PendingPlay{bound_->defaultState(), 0, false};
}

// --- lifecycle ---

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
    // A handler that disables and re-enables the animator leaves isActiveAndEnabled true, so it is
    // the generation that shows the running Tick to be out of date.
    ++generation_;
    EnsureBound();
    current_ = Playing{};
    next_ = Playing{};
    inTransition_ = false;
    // Enabling starts over from the default state but keeps the parameter values, and a Play made
    // while disabled stays queued in its place.
    if (bound_ && !pending_) pending_ = PendingPlay{bound_->defaultState(), 0, false};
    if (auto* sys = AnimatorSystem::Current()) sys->Add(this);
}

void Animator::OnDisable() { ++generation_; }

// --- playing ---

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    EnsureBound();
    if (!bound_) {
        Log::WarningF("Animator on '{}' has no controller: cannot play \"{}\"", name(), stateName);
        return;
    }
    if (layer > 0) {
        Log::WarningF("Animator on '{}' has one layer: layer {} does not exist", name(), layer);
        return;
    }
    int s = bound_->FindState(stateName);
    if (s < 0) {
        Log::WarningF("Animator on '{}': state \"{}\" could not be found", name(), stateName);
        return;
    }
    // A finite time restarts the state there, even if it is already playing. Infinity or NaN
    // stands for no given time: the request is then dropped when the animator is already heading
    // for that state.
    if (!std::isinf(normalizedTime) && !std::isnan(normalizedTime)) {
        pending_ = PendingPlay{s, normalizedTime, false};
        return;
    }
    // Where the animator will be after pending work: a queued play outranks a transition, and a
    // transition's target outranks the current state.
    int heading = pending_ ? (pending_->keepTime ? current_.state : pending_->state)
                           : (inTransition_ ? next_.state : current_.state);
    if (heading == s) return;
    // keepTime cancels without a restart: while A blends to B, Play("A") finds heading B and
    // queues A with keepTime, and the next update drops B while A goes on from its own time.
    pending_ = PendingPlay{s, 0, current_.state == s};
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer <= 0 && controller_ && controller_->FindState(stateName) >= 0;
}

void Animator::Tick(float scaledDelta, float unscaledDelta) {
    retired_.clear();
    EnsureBound();
    if (!bound_) return;
    const TickGuard g{Ref<Animator>(this), bound_, generation_};
    if (pending_ && !ApplyPending(g)) return;
    if (current_.state < 0) return;
    // A negative speed counts as 0. Even with no time to spend, the loop below still enters states
    // and takes transitions that are ready.
    double remaining = std::max(0.0f, speed_) *
                       (updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
    bool conditionTaken = false;  // one condition-driven transition per update
    for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
        // Entering comes before advancing, so OnStateEnter runs ahead of the state's clip events.
        if (!Enter(current_, g)) return;
        if (inTransition_ && !Enter(next_, g)) return;
        if (!inTransition_ && !conditionTaken) {
            if (const AnimatorStateTransition* t = FindReady()) {
                conditionTaken = true;
                if (!Begin(*t, g)) return;
                continue;
            }
        }
        double span = remaining;
        const AnimatorStateTransition* cut = nullptr;
        // Each step stops at the nearest boundary. With 0.3 s left and a 0.25 s transition at
        // 0.15, the span is 0.1; the transition finishes, and the other 0.2 s go to the new state.
        if (inTransition_) span = std::min(span, std::max(0.0, transitionDuration_ - transitionElapsed_));
        else cut = NextExitCut(span);
        if (!Advance(current_, span, g)) return;
        if (inTransition_) {
            if (!Advance(next_, span, g)) return;
            transitionElapsed_ += span;
        }
        remaining -= span;
        if (inTransition_ && transitionElapsed_ >= transitionDuration_ - kEps) {
            if (!FinishTransition(g)) return;
            continue;
        }
        if (cut) {
            if (!Begin(*cut, g)) return;
            continue;
        }
        break;
    }
    if (!UpdateBehaviours(g)) return;
    ApplyPose();
}

bool Animator::StillHere(const TickGuard& g) {
    // The animator may be gone after a callback, so this works from the handle alone.
    Animator* a = g.self.tryGet();
    return a && a->isActiveAndEnabled() && a->bound_ == g.keep && a->generation_ == g.generation;
}

bool Animator::ApplyPending(const TickGuard& g) {
    PendingPlay p = *pending_;
    // Cleared before the exit callbacks, since one of them may call Play and queue the next
    // request.
    pending_.reset();
    if (inTransition_) {
        inTransition_ = false;
        Playing leaving = std::move(next_);
        next_ = Playing{};
        if (!Exit(leaving, g)) return false;
    }
    // current_ may have changed since the request, for instance when the transition finished in
    // the same update; the state then starts from normalizedTime instead.
    if (p.keepTime && p.state == current_.state) return true;
    if (current_.state >= 0) {
        Playing leaving = std::move(current_);
        current_ = Playing{};
        // The new state is in place before Exit, so OnStateExit already finds it as the current
        // one.
        StartState(current_, p.state, p.normalizedTime);
        return Exit(leaving, g);
    }
    StartState(current_, p.state, p.normalizedTime);
    return true;
}

void Animator::StartState(Playing& p, int state, double normalizedTime) {
    const AnimationClip& clip = bound_->ClipOf(state);
    p.state = state;
    // Clearing told makes the next Enter call the behaviours. The normalized time below counts
    // clip lengths: 0.5 of a 1.5 s clip starts at 0.75 s.
    p.told = false;
    p.head.Start(&clip, normalizedTime * clip.length);
}

bool Animator::Enter(Playing& p, const TickGuard& g) {
    if (p.told || p.state < 0) return true;
    // told pairs the callbacks: Enter sets it before calling out, and Exit skips a state that was
    // never entered.
    p.told = true;
    const int state = p.state;
    const AnimatorStateInfo info = Info(p);
    for (size_t i = 0; i < behaviours_[state].size(); ++i) {
        StateMachineBehaviour* b = behaviours_[state][i].get();
        Engine::Guard("OnStateEnter", [&] { b->OnStateEnter(*this, info, 0); });
        // Stop before reading behaviours_ again: a callback that swapped the controller has
        // emptied or rebuilt it.
        if (!StillHere(g)) return false;
    }
    return true;
}

bool Animator::Exit(Playing& p, const TickGuard& g) {
    if (!p.told || p.state < 0) return true;
    const int state = p.state;
    const AnimatorStateInfo info = Info(p);
    for (size_t i = 0; i < behaviours_[state].size(); ++i) {
        StateMachineBehaviour* b = behaviours_[state][i].get();
        Engine::Guard("OnStateExit", [&] { b->OnStateExit(*this, info, 0); });
        if (!StillHere(g)) return false;
    }
    return true;
}

bool Animator::UpdateBehaviours(const TickGuard& g) {
    for (Playing* p : {&current_, &next_}) {
        if (p == &next_ && !inTransition_) break;
        const int state = p->state;
        if (state < 0 || behaviours_[state].empty()) continue;
        const AnimatorStateInfo info = Info(*p);
        for (size_t i = 0; i < behaviours_[state].size(); ++i) {
            StateMachineBehaviour* b = behaviours_[state][i].get();
            Engine::Guard("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, 0); });
            if (!StillHere(g)) return false;
        }
    }
    return true;
}

bool Animator::Advance(Playing& p, double seconds, const TickGuard& g) {
    GameObject* go = gameObject();
    // The state's own rate scales the time, so one span can move the two heads of a transition by
    // different amounts.
    return p.head.Advance(seconds * StateRate(p.state), [&](const AnimationEvent& e) {
        e.Send(*go);
        return StillHere(g);
    });
}

bool Animator::Begin(const AnimatorStateTransition& t, const TickGuard& g) {
    Consume(t);
    // An instant transition exits the old state before the new one enters. A blended one enters
    // the new state at the next step, and the old one exits in FinishTransition.
    if (t.duration <= 0) {
        Playing leaving = std::move(current_);
        current_ = Playing{};
        StartState(current_, t.to, 0);
        return Exit(leaving, g);
    }
    StartState(next_, t.to, 0);
    inTransition_ = true;
    transitionElapsed_ = 0;
    transitionDuration_ = t.duration;
    return true;
}

bool Animator::FinishTransition(const TickGuard& g) {
    inTransition_ = false;
    Playing leaving = std::move(current_);
    // The head and the told flag move over with next_, so the state goes on without being entered
    // again.
    current_ = std::move(next_);
    next_ = Playing{};
    return Exit(leaving, g);
}

void Animator::ApplyPose() {
    pose_.Clear();
    pose_.Sample(bound_->ClipOf(current_.state), current_.head.time());
    if (inTransition_) {
        nextPose_.Clear();
        nextPose_.Sample(bound_->ClipOf(next_.state), next_.head.time());
        // The weight grows linearly from 0 to 1: 0.1 s into a 0.25 s transition it is 0.4.
        float w = transitionDuration_ > 0 ? static_cast<float>(transitionElapsed_ / transitionDuration_) : 1.0f;
        pose_.BlendToward(nextPose_, w);
    }
    if (!pose_.empty()) pose_.Apply(*gameObject());
}

// --- transitions ---

bool Animator::Allowed(const AnimatorStateTransition& t, bool fromAny) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target again and again.
    if (fromAny && !t.canTransitionToSelf && t.to == current_.state) return false;
    return ConditionsHold(t);
}

const AnimatorStateTransition* Animator::FindReady() const {
    const AnimationClip& clip = bound_->ClipOf(current_.state);
    auto ready = [&](const AnimatorStateTransition& t, bool fromAny) {
        if (!Allowed(t, fromAny)) return false;
        if (!t.hasExitTime || clip.length <= 0) return true;
        // A one-time exit point already passed stays open; repeating points are met in NextExitCut.
        bool once = !clip.loop || t.exitTime >= 1;
        // A one-shot 2 s clip with exitTime 0.9 is ready from 1.8 s on; a looping one is not taken
        // here.
        return once && current_.head.time() >= t.exitTime * clip.length - kEps;
    };
    const auto& all = bound_->transitions();
    // Any-state transitions come first, and within each list the first one ready wins.
    for (int i : bound_->anyTransitions())
        if (ready(all[i], true)) return &all[i];
    for (int i : bound_->TransitionsFrom(current_.state))
        if (ready(all[i], false)) return &all[i];
    return nullptr;
}

const AnimatorStateTransition* Animator::NextExitCut(double& seconds) const {
    const double rate = StateRate(current_.state);
    const AnimationClip& clip = bound_->ClipOf(current_.state);
    const double length = clip.length;
    // A head that does not move forward meets no exit point, and seconds stays as it was.
    if (rate <= 0 || length <= 0) return nullptr;
    const double now = current_.head.time();
    const double reach = now + seconds * rate;
    const AnimatorStateTransition* best = nullptr;
    double bestAt = 0;
    auto consider = [&](const AnimatorStateTransition& t, bool fromAny) {
        if (!t.hasExitTime || !Allowed(t, fromAny)) return;
        double at;
        if (!clip.loop || t.exitTime >= 1) {
            at = t.exitTime * length;
            if (at <= now + kEps) return;
        } else {
            // k picks the first loop whose exit point lies after now. For length 2, exitTime 0.25
            // and now 2.6 it is 2, giving 4.5; the points at 0.5 and 2.5 are behind. kEps keeps a
            // cut just taken from being found again.
            double k = std::floor((now + kEps) / length - t.exitTime) + 1;
            at = (t.exitTime + k) * length;
        }
        // On a tie the earlier candidate stays, so any-state transitions keep their precedence.
        if (at > reach + kEps || (best && at >= bestAt)) return;
        best = &t;
        bestAt = at;
    };
    const auto& all = bound_->transitions();
    for (int i : bound_->anyTransitions()) consider(all[i], true);
    for (int i : bound_->TransitionsFrom(current_.state)) consider(all[i], false);
    // Dividing by the rate turns clip time back into animator time: from 2.6 to 4.5 at rate 2
    // takes 0.95 s. The clamp takes off the slack allowed above.
    if (best) seconds = std::clamp((bestAt - now) / rate, 0.0, seconds);
    return best;
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    using M = AnimatorConditionMode;
    // The conditions must hold together, so an empty list passes.
    for (const auto& c : t.conditions) {
        const ParameterValue& v = values_[c.parameter];
        bool isFloat = bound_->parameters()[c.parameter].type == AnimatorControllerParameterType::Float;
        double value = isFloat ? v.f : static_cast<double>(v.i);
        bool holds = false;
        switch (c.mode) {
            case M::If: holds = v.b; break;
            case M::IfNot: holds = !v.b; break;
            case M::Greater: holds = value > c.threshold; break;
            case M::Less: holds = value < c.threshold; break;
            case M::Equals: holds = value == c.threshold; break;
            case M::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Consume(const AnimatorStateTransition& t) {
    // Triggers are spent only by a transition that begins, not by one merely tested; bools keep
    // their value.
    for (const auto& c : t.conditions)
        if (bound_->parameters()[c.parameter].type == AnimatorControllerParameterType::Trigger) values_[c.parameter].b = false;
}

double Animator::StateRate(int state) const {
    const AnimatorState& s = bound_->states()[state];
    // speed_ is left out, since Tick has already applied it: state speed 2 with a parameter of 0.5
    // gives rate 1.
    double multiplier = s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0;
    return s.speed * multiplier;
}

// --- reading the state ---

AnimatorStateInfo Animator::Info(int state, double normalizedTime) const {
    AnimatorStateInfo info;
    const auto& c = bound_ == controller_ ? bound_ : controller_;
    if (!c || state < 0) return info;
    const AnimatorState& s = c->states()[state];
    const AnimationClip& clip = c->ClipOf(state);
    info.name = s.name;
    info.normalizedTime = static_cast<float>(normalizedTime);
    info.loop = clip.loop;
    info.speed = s.speed;
    // Length in seconds at the state's own speed, without the multiplier: a 2 s clip at speed 2
    // reports 1.
    info.length = s.speed != 0 ? clip.length / std::fabs(s.speed) : clip.length;
    if (s.speedParameter >= 0)
        info.speedMultiplier = bound_ == controller_ ? values_[s.speedParameter].f
                                                     : c->parameters()[s.speedParameter].defaultFloat;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        Log::WarningF("Animator on '{}' has one layer: layer {} does not exist", name(), layer);
        return {};
    }
    if (bound_ != controller_) return controller_ ? Info(controller_->defaultState(), 0) : AnimatorStateInfo{};
    // A queued play is reported as if it had begun, so a caller sees the new state straight after
    // Play.
    if (pending_ && !(pending_->keepTime && pending_->state == current_.state))
        return Info(pending_->state, pending_->normalizedTime);
    // Never enabled yet: the state it would start with.
    if (current_.state < 0 && bound_) return Info(bound_->defaultState(), 0);
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer != 0 || !IsInTransition(0)) return {};
    return Info(next_);
}

bool Animator::IsInTransition(int layer) const {
    // A queued play will drop the running transition, so it already counts as over.
    return layer == 0 && bound_ == controller_ && inTransition_ && !pending_;
}

const std::vector<AnimationClip>& Animator::animationClips() const {
    static const std::vector<AnimationClip> none;
    return controller_ ? controller_->animationClips() : none;
}

const AnimationClip* Animator::FindAnimation(std::string_view clipName) const {
    return controller_ ? controller_->FindAnimation(clipName) : nullptr;
}

// --- parameters ---

int Animator::FindParameterChecked(const AnimatorController* c, std::string_view parameterName,
                                   AnimatorControllerParameterType type, bool orTrigger) const {
    if (!c) {
        Log::WarningF("Animator on '{}' has no controller: no parameter '{}'", name(), parameterName);
        return -1;
    }
    int i = c->FindParameter(parameterName);
    if (i < 0) {
        Log::WarningF("Animator on '{}': parameter '{}' does not exist", name(), parameterName);
        return -1;
    }
    AnimatorControllerParameterType actual = c->parameters()[i].type;
    // orTrigger lets GetBool read a trigger, while SetBool on one is refused.
    if (actual != type && !(orTrigger && actual == AnimatorControllerParameterType::Trigger)) {
        Log::WarningF("Animator on '{}': parameter '{}' is a {}, not a {}", name(), parameterName, TypeName(actual),
                      TypeName(type));
        return -1;
    }
    return i;
}

Animator::ParameterValue* Animator::Parameter(std::string_view parameterName, AnimatorControllerParameterType type) {
    // Binding first matters: a value written before it would be replaced by the defaults. The
    // pointer is good until the next Bind.
    EnsureBound();
    int i = FindParameterChecked(bound_.get(), parameterName, type, false);
    return i < 0 ? nullptr : &values_[i];
}

Animator::ParameterValue Animator::ReadParameter(std::string_view parameterName, AnimatorControllerParameterType type) const {
    // Before the first binding (an object not yet awake) the defaults are the values.
    int i = FindParameterChecked(controller_.get(), parameterName, type, type == AnimatorControllerParameterType::Bool);
    if (i < 0) return {};
    if (bound_ == controller_) return values_[i];
    const auto& p = controller_->parameters()[i];
    return ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool};
}

void Animator::SetTrigger(std::string_view n) {
    // Stays set until a transition consumes it, ResetTrigger clears it or a new binding restores
    // the defaults.
    if (auto* v = Parameter(n, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto* v = Parameter(n, AnimatorControllerParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view n, bool value) {
    if (auto* v = Parameter(n, AnimatorControllerParameterType::Bool)) v->b = value;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (auto* v = Parameter(n, AnimatorControllerParameterType::Float)) v->f = value;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (auto* v = Parameter(n, AnimatorControllerParameterType::Int)) v->i = value;
}

bool Animator::GetBool(std::string_view n) const { return ReadParameter(n, AnimatorControllerParameterType::Bool).b; }
float Animator::GetFloat(std::string_view n) const { return ReadParameter(n, AnimatorControllerParameterType::Float).f; }
int Animator::GetInteger(std::string_view n) const { return ReadParameter(n, AnimatorControllerParameterType::Int).i; }

}  // namespace engine
