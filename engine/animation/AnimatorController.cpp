/*
 * Builds controllers from JSON documents and hands out shared ones by name. Text passes through
 * FromJson to Read, where ControllerReader fills the new object and turns the names of states,
 * parameters and clips into indices into its vectors. Parameters are read first, then states, then
 * transitions, because each section looks up names in those before it. LoadShared keeps finished
 * controllers in the current AnimatorSystem, which also holds the registered texts; with no such
 * system every call reads the asset again.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/FormatReader.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace engine {

using detail::FormatReader;
using Scope = FormatReader::Scope;

// Builds a controller from its document, checking every name it refers to.
class ControllerReader {
public:
    // Both references are borrowed; the reader lives only for the one Read call that fills the
    // controller.
    ControllerReader(LoadContext& ctx, AnimatorController& c) : ctx_(ctx), c_(c) {}

    // Sections are fetched by key, so their order in the document does not matter; the order of
    // the calls here does.
    void Read(const SceneValue& v) {
        FormatReader::CheckKeys(v, ctx_, {"name", "parameters", "states", "transitions", "defaultState"});
        if (auto n = v.Get("name")) {
            Scope s(ctx_, "name");
            c_.name_ = FormatReader::NonEmptyString(*n, ctx_);
        }
        if (auto p = v.Get("parameters")) Each(*p, "parameters", [&](const SceneValue& e) { ReadParameter(e); });
        auto states = v.Get("states");
        // The code after a Fail relies on it not returning: the next line dereferences `states`.
        if (!states || !states->IsArray() || states->Size() == 0) ctx_.Fail("a controller needs \"states\", at least one");
        Each(*states, "states", [&](const SceneValue& e) { ReadState(e); });
        // One empty list per state has to exist before the transitions are read, because
        // ReadTransition indexes this vector by the state it starts from.
        c_.transitionsFrom_.assign(c_.states_.size(), {});
        if (auto t = v.Get("transitions")) Each(*t, "transitions", [&](const SceneValue& e) { ReadTransition(e); });
        // Without this key the index stays 0, the first state, which exists because an empty
        // "states" was refused above.
        if (auto d = v.Get("defaultState")) {
            Scope s(ctx_, "defaultState");
            c_.defaultState_ = StateIndex(FormatReader::String(*d, ctx_));
        }
    }

private:
    // Runs `fn` on each element with the key and then the index in scope, so that a failure inside
    // can name the element it came from.
    template <class Fn>
    void Each(const SceneValue& arr, const char* key, Fn fn) {
        Scope s(ctx_, key);
        FormatReader::ExpectArray(arr, ctx_);
        for (size_t i = 0; i < arr.Size(); ++i) {
            Scope item(ctx_, i);
            fn(arr.At(i));
        }
    }

    // Called only once all states are read, so a transition may name any state of the document,
    // whatever their order.
    int StateIndex(const std::string& name) {
        int i = c_.FindState(name);
        if (i < 0) ctx_.Fail("no state \"" + name + "\"");
        return i;
    }

    int ParameterIndex(const std::string& name) {
        int i = c_.FindParameter(name);
        if (i < 0) ctx_.Fail("no parameter \"" + name + "\"");
        return i;
    }

    void ReadParameter(const SceneValue& v) {
        FormatReader::CheckKeys(v, ctx_, {"name", "type", "default"});
        auto n = v.Get("name");
        auto t = v.Get("type");
        if (!n || !t) ctx_.Fail("a parameter needs a \"name\" and a \"type\"");
        AnimatorControllerParameter p;
        p.name = FormatReader::NonEmptyString(*n, ctx_);
        // Lookups by name answer the first match, so a second parameter of the same name could
        // never be reached.
        if (c_.FindParameter(p.name) >= 0) ctx_.Fail("a second parameter \"" + p.name + "\"");
        std::string type = FormatReader::String(*t, ctx_);
        using T = AnimatorControllerParameterType;
        if (type == "float") p.type = T::Float;
        else if (type == "int") p.type = T::Int;
        else if (type == "bool") p.type = T::Bool;
        else if (type == "trigger") p.type = T::Trigger;
        else ctx_.Fail("unknown parameter type \"" + type + "\" (known: float, int, bool, trigger)");
        if (auto d = v.Get("default")) {
            Scope s(ctx_, "default");
            if (p.type == T::Float) p.defaultFloat = FormatReader::Number(*d, ctx_);
            else if (p.type == T::Int) {
                // Checked before the cast, which would otherwise quietly cut 1.5 down to 1.
                if (!d->IsInteger()) ctx_.Fail("expected an integer");
                p.defaultInt = static_cast<int>(d->AsNumber());
            } else if (p.type == T::Bool) p.defaultBool = FormatReader::Bool(*d, ctx_);
            else ctx_.Fail("a trigger has no default");
        }
        c_.parameters_.push_back(std::move(p));
    }

    // The state is built locally and appended last, so the duplicate check sees only earlier
    // states and its index is its position in the document.
    void ReadState(const SceneValue& v) {
        FormatReader::CheckKeys(v, ctx_, {"name", "clip", "length", "loop", "speed", "speedParameter", "events",
                                          "curves", "behaviours"});
        auto n = v.Get("name");
        if (!n) ctx_.Fail("a state needs a \"name\"");
        AnimatorState st;
        {
            Scope s(ctx_, "name");
            st.name = FormatReader::NonEmptyString(*n, ctx_);
            // ReadTransition tests "from" for this word before it looks up states, so a state with
            // this name could never be the start of a transition.
            if (st.name == "Any") ctx_.Fail("\"Any\" names the any-state of transitions; choose another state name");
            if (c_.FindState(st.name) >= 0) ctx_.Fail("a second state \"" + st.name + "\"");
        }
        if (auto s = v.Get("speed")) {
            Scope sc(ctx_, "speed");
            st.speed = FormatReader::Number(*s, ctx_);
        }
        if (auto sp = v.Get("speedParameter")) {
            Scope sc(ctx_, "speedParameter");
            // The index stays good because the parameter list is complete by now and nothing is
            // removed from it.
            st.speedParameter = ParameterIndex(FormatReader::String(*sp, ctx_));
            if (c_.parameters_[st.speedParameter].type != AnimatorControllerParameterType::Float)
                ctx_.Fail("a speed parameter must be a float");
        }
        st.clip = ReadStateClip(v, st.name);
        if (auto b = v.Get("behaviours"))
            Each(*b, "behaviours", [&](const SceneValue& e) { st.behaviours.push_back(StateMachineBehaviour::Read(e, ctx_)); });
        c_.states_.push_back(std::move(st));
    }

    // The clip keys of a state: a new clip, the reuse of one an earlier state defined, or none.
    int ReadStateClip(const SceneValue& v, const std::string& stateName) {
        // The keys are read into a scratch clip first; it is then either compared with a clip
        // already known and dropped, or stored as a new one.
        AnimationClip clip;
        bool defines = false;
        for (const char* key : {"length", "loop", "events", "curves"})
            if (auto value = v.Get(key)) {
                detail::ReadClipKey(clip, key, *value, ctx_);
                defines = true;
            }
        if (auto name = v.Get("clip")) {
            Scope s(ctx_, "clip");
            clip.name = FormatReader::NonEmptyString(*name, ctx_);
        } else if (defines) {
            // The state's own name can also match an earlier clip, and the state is then treated
            // as reusing that clip.
            clip.name = stateName;
        } else {
            // ClipOf turns this -1 into an empty clip.
            return -1;
        }
        for (size_t i = 0; i < c_.clips_.size(); ++i) {
            const AnimationClip& known = c_.clips_[i];
            if (known.name != clip.name) continue;
            // A reuse may repeat the length or loop if they are equal: after a clip of length 0.5,
            // a state giving 0.5 again is accepted and one giving 0.6 fails. Events and curves are
            // refused even when identical, since they are not compared.
            bool same = (!v.Get("length") || known.length == clip.length) && (!v.Get("loop") || known.loop == clip.loop) &&
                        !v.Get("events") && !v.Get("curves");
            if (!same)
                ctx_.Fail("clip \"" + clip.name + "\" is defined by an earlier state; give its length, loop, events and curves there only");
            return static_cast<int>(i);
        }
        // Asked for only here, past the search, so that a state reusing a clip can leave the
        // length out.
        if (!v.Get("length")) ctx_.Fail("clip \"" + clip.name + "\" needs a \"length\" in seconds");
        detail::FinishClip(clip, ctx_);
        c_.clips_.push_back(std::move(clip));
        return static_cast<int>(c_.clips_.size() - 1);
    }

    void ReadTransition(const SceneValue& v) {
        FormatReader::CheckKeys(v, ctx_, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration",
                                          "canTransitionToSelf"});
        auto from = v.Get("from");
        auto to = v.Get("to");
        if (!from || !to) ctx_.Fail("a transition needs \"from\" (a state or \"Any\") and \"to\"");
        AnimatorStateTransition t;
        {
            Scope s(ctx_, "from");
            std::string name = FormatReader::String(*from, ctx_);
            // The any-state has no entry in the state list, so its name must not reach StateIndex,
            // which would fail.
            t.from = name == "Any" ? AnimatorStateTransition::kAnyState : StateIndex(name);
        }
        {
            Scope s(ctx_, "to");
            t.to = StateIndex(FormatReader::String(*to, ctx_));
        }
        // Keys that are absent leave the defaults of AnimatorStateTransition in place: exit time
        // 1, duration 0, self-transition allowed.
        ReadFlag(v, "hasExitTime", t.hasExitTime);
        ReadFlag(v, "canTransitionToSelf", t.canTransitionToSelf);
        ReadSeconds(v, "exitTime", t.exitTime);
        ReadSeconds(v, "duration", t.duration);
        if (auto c = v.Get("conditions")) Each(*c, "conditions", [&](const SceneValue& e) { t.conditions.push_back(ReadCondition(e)); });
        // It would fire at every update, for ever.
        if (!t.hasExitTime && t.conditions.empty()) ctx_.Fail("a transition needs conditions, an exit time, or both");
        // Taken before the push, so it is the position the transition is about to get. With states
        // closed (0) and opening (1) and transitions from closed, "Any" and opening in that order,
        // the any list becomes {1} and the per-state lists {0} and {2}.
        int index = static_cast<int>(c_.transitions_.size());
        if (t.from == AnimatorStateTransition::kAnyState) c_.anyTransitions_.push_back(index);
        else c_.transitionsFrom_[t.from].push_back(index);
        c_.transitions_.push_back(std::move(t));
    }

    void ReadFlag(const SceneValue& v, const char* key, bool& out) {
        if (auto b = v.Get(key)) {
            Scope s(ctx_, key);
            out = FormatReader::Bool(*b, ctx_);
        }
    }

    // Also used for "exitTime", which is a normalized time and not seconds; what the two share is
    // that a negative value is refused.
    void ReadSeconds(const SceneValue& v, const char* key, float& out) {
        if (auto n = v.Get(key)) {
            Scope s(ctx_, key);
            out = FormatReader::NonNegative(*n, ctx_);
        }
    }

    // Accepts a mode only if it suits the parameter's type, so an evaluated condition always has a
    // mode that makes sense for its value.
    AnimatorCondition ReadCondition(const SceneValue& v) {
        FormatReader::CheckKeys(v, ctx_, {"parameter", "mode", "threshold"});
        auto p = v.Get("parameter");
        auto m = v.Get("mode");
        if (!p || !m) ctx_.Fail("a condition needs a \"parameter\" and a \"mode\"");
        AnimatorCondition c;
        c.parameter = ParameterIndex(FormatReader::String(*p, ctx_));
        std::string mode = FormatReader::String(*m, ctx_);
        using T = AnimatorControllerParameterType;
        using M = AnimatorConditionMode;
        T type = c_.parameters_[c.parameter].type;
        bool needsThreshold = false;
        // "trigger" and "if" are synonyms: either is accepted for a trigger or a bool, and both
        // are stored as If.
        if ((mode == "trigger" || mode == "if") && (type == T::Trigger || type == T::Bool)) c.mode = M::If;
        else if (mode == "ifNot" && type == T::Bool) c.mode = M::IfNot;
        else if ((mode == "greater" || mode == "less") && (type == T::Float || type == T::Int)) {
            c.mode = mode == "greater" ? M::Greater : M::Less;
            needsThreshold = true;
        } else if ((mode == "equals" || mode == "notEqual") && type == T::Int) {
            c.mode = mode == "equals" ? M::Equals : M::NotEqual;
            needsThreshold = true;
        } else {
            ctx_.Fail("mode \"" + mode + "\" does not apply to parameter \"" + c_.parameters_[c.parameter].name + "\"");
        }
        auto th = v.Get("threshold");
        if (needsThreshold && !th) ctx_.Fail("mode \"" + mode + "\" needs a \"threshold\"");
        // A threshold that would have no effect is an error too, rather than being ignored.
        if (!needsThreshold && th) ctx_.Fail("mode \"" + mode + "\" takes no \"threshold\"");
        if (th) {
            Scope s(ctx_, "threshold");
            c.threshold = FormatReader::Number(*th, ctx_);
        }
        return c;
    }

    LoadContext& ctx_;
    AnimatorController& c_;
};

// Exact, case-sensitive search, answering -1 when there is none. The reader calls it on the
// half-filled controller to find duplicates.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the controller's own vector, so the caller must keep the controller alive
// while using it.
const AnimationClip* AnimatorController::FindAnimation(std::string_view clipName) const {
    for (const auto& c : clips_)
        if (c.name == clipName) return &c;
    return nullptr;
}

const AnimationClip& AnimatorController::ClipOf(int state) const {
    // One empty clip serves every state without a clip, so callers get a valid reference and need
    // no null check.
    static const AnimationClip none;
    // A negative state becomes a huge unsigned index, so at() throws for it just as for one past
    // the end.
    int clip = states_.at(static_cast<size_t>(state)).clip;
    return clip < 0 ? none : clips_[static_cast<size_t>(clip)];
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const SceneValue& v, LoadContext& ctx,
                                                                   std::string fallbackName) {
    auto c = std::make_shared<AnimatorController>();
    // Set before reading, so that a "name" in the document replaces it.
    c->name_ = std::move(fallbackName);
    ControllerReader(ctx, *c).Read(v);
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view name, std::string_view jsonText) {
    LoadContext ctx;
    // Stands where a file name would, so that errors say which controller they concern.
    ctx.file = "animator controller \"" + std::string(name) + "\"";
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        ctx.Fail(std::string("not valid JSON: ") + e.what());
    }
    // The SceneValue is given the address of the local document, which lives until Read has
    // returned.
    return Read(SceneValue(&doc), ctx, std::string(name));
}

// Looks in the cache first, then among the registered texts, then in the assets.
std::shared_ptr<const AnimatorController> AnimatorController::LoadShared(std::string_view name) {
    if (name.empty()) throw SceneLoadError("an animator controller needs a name");
    AnimatorSystem* sys = AnimatorSystem::Current();
    if (sys) {
        if (auto it = sys->controllers.find(name); it != sys->controllers.end()) return it->second;
    }
    std::optional<std::string> text;
    if (sys) {
        if (auto it = sys->controllerTexts.find(name); it != sys->controllerTexts.end()) text = it->second;
    }
    std::string file = "animators/" + std::string(name) + ".json";
    if (!text) text = Assets::ReadText(file);
    if (!text) throw SceneLoadError("no animator controller \"" + std::string(name) + "\" (assets/" + file + ")");
    auto c = FromJson(name, *text);
    // Reached only when the text was read without error, so a failed load leaves nothing in the
    // cache and the next call tries again.
    if (sys) sys->controllers[std::string(name)] = c;
    return c;
}

// Catches SceneLoadError only; any other exception passes through to the caller.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    try {
        return LoadShared(name);
    } catch (const SceneLoadError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

void AnimatorController::RegisterText(std::string name, std::string jsonText) {
    AnimatorSystem* sys = AnimatorSystem::Current();
    if (!sys) {
        Log::ErrorF("AnimatorController::RegisterText(\"{}\"): no engine is running", name);
        return;
    }
    // Drops the controller cached under this name, or LoadShared would go on answering the old
    // one. Holders of the old controller keep it. This has to come before the next line, which
    // moves `name` away.
    sys->controllers.erase(name);
    sys->controllerTexts[std::move(name)] = std::move(jsonText);
}

void FieldCodec<std::shared_ptr<const AnimatorController>>::Read(std::shared_ptr<const AnimatorController>& f,
                                                                 const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) {
        f = nullptr;
        return;
    }
    if (v.IsString()) {
        try {
            f = AnimatorController::LoadShared(v.AsString());
        } catch (const SceneLoadError& e) {
            // Fails again through the scene's context, so that the error is reported against the
            // field being loaded.
            ctx.Fail(e.what());
        }
        return;
    }
    if (!v.IsObject()) ctx.Fail("expected a controller's name or a controller object, found " + v.KindName());
    // An inline object is not cached: each field read this way gets a controller of its own, with
    // an empty name unless the object gives one.
    f = AnimatorController::Read(v, ctx);
}

}  // namespace engine
