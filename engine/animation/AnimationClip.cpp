/*
 * Turns scene data into AnimationClip values and maps a playing time onto a clip's own time.
 * FieldCodec::Read walks the keys of an object, ReadClipKey hands each to the event or curve
 * readers, and FinishClip runs last because it needs both the length and the events, whatever
 * order the keys came in. The readers report bad input through ctx.Fail and are written on the
 * footing that it does not return, while a Scope marks the key or index being read.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/FormatReader.h"

namespace engine {
namespace {

using detail::FormatReader;
using Scope = FormatReader::Scope;

MethodArg ReadArg(const SceneValue& v, LoadContext& ctx) {
    MethodArg a;
    // Null leaves the argument at its default, the same as an absent "arg".
    if (v.IsNull()) return a;
    if (v.IsBool()) {
        a.kind = MethodArg::Kind::Bool;
        a.b = v.AsBool();
    } else if (v.IsNumber()) {
        // Numbers fill both f and i, whatever the kind: 2.5 is stored as Float with f 2.5 and i 2.
        a.f = FormatReader::Number(v, ctx);
        a.kind = v.IsInteger() ? MethodArg::Kind::Int : MethodArg::Kind::Float;
        a.i = static_cast<long long>(a.f);
    } else if (v.IsString()) {
        a.kind = MethodArg::Kind::String;
        a.s = v.AsString();
    } else {
        ctx.Fail("an event argument is a number, a string or a boolean, found " + v.KindName());
    }
    return a;
}

AnimationEvent ReadEvent(const SceneValue& v, LoadContext& ctx) {
    FormatReader::CheckKeys(v, ctx, {"time", "function", "arg"});
    AnimationEvent e;
    auto fn = v.Get("function");
    if (!fn) ctx.Fail("an event needs a \"function\"");
    {
        Scope s(ctx, "function");
        e.functionName = FormatReader::NonEmptyString(*fn, ctx);
    }
    // An event without "time" keeps 0, the start of the clip.
    if (auto t = v.Get("time")) {
        Scope s(ctx, "time");
        e.time = FormatReader::NonNegative(*t, ctx);
    }
    if (auto a = v.Get("arg")) {
        Scope s(ctx, "arg");
        e.arg = ReadArg(*a, ctx);
    }
    return e;
}

// A key's value: a number, a boolean (on/off properties) or an array of numbers.
Vector3 ReadKeyValue(const SceneValue& v, LoadContext& ctx, int& count) {
    // On and off become 1 and 0 in x, so boolean properties use the same curve type as numbers.
    if (v.IsBool()) {
        count = 1;
        return {v.AsBool() ? 1.0f : 0.0f, 0, 0};
    }
    if (v.IsNumber()) {
        count = 1;
        return {FormatReader::Number(v, ctx), 0, 0};
    }
    if (!v.IsArray() || v.Size() < 1 || v.Size() > 3) ctx.Fail("a key value is a number or [x, y] or [x, y, z]");
    // Missing components stay 0 and count tells how many were given: [200, 5] becomes (200, 5, 0)
    // with count 2.
    float c[3] = {0, 0, 0};
    for (size_t i = 0; i < v.Size(); ++i) c[i] = FormatReader::Number(v.At(i), ctx);
    count = static_cast<int>(v.Size());
    return {c[0], c[1], c[2]};
}

AnimationCurve ReadKeys(const SceneValue& v, LoadContext& ctx, const AnimatedProperty& property) {
    FormatReader::ExpectArray(v, ctx);
    if (v.Size() == 0) ctx.Fail("a curve needs at least one key");
    std::vector<Keyframe> keys;
    // 0 means no key read yet; the first key then fixes the count for the rest of the curve.
    int components = 0;
    for (size_t i = 0; i < v.Size(); ++i) {
        Scope s(ctx, i);
        SceneValue k = v.At(i);
        if (!k.IsArray() || k.Size() != 2) ctx.Fail("a key is [time, value]");
        Keyframe key;
        key.time = FormatReader::NonNegative(k.At(0), ctx);
        int count = 0;
        key.value = ReadKeyValue(k.At(1), ctx, count);
        if (count < property.minComponents || count > property.maxComponents)
            ctx.Fail("\"" + property.name + "\" takes " + std::to_string(property.minComponents) + " to " +
                     std::to_string(property.maxComponents) + " values per key");
        if (components != 0 && count != components) ctx.Fail("every key of a curve holds the same number of values");
        components = count;
        // Evaluate's binary search relies on this order. Equal times pass and make a jump: with
        // keys at 0, 1, 1 and 2, Evaluate at 1 takes the second of the pair.
        if (!keys.empty() && key.time < keys.back().time) ctx.Fail("keys must be in time order");
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys), components);
}

ClipCurve ReadCurve(const SceneValue& v, LoadContext& ctx) {
    FormatReader::CheckKeys(v, ctx, {"path", "property", "keys"});
    ClipCurve c;
    if (auto p = v.Get("path")) {
        Scope s(ctx, "path");
        c.path = FormatReader::String(*p, ctx);
    }
    auto prop = v.Get("property");
    auto keys = v.Get("keys");
    if (!prop || !keys) ctx.Fail("a curve needs a \"property\" and \"keys\"");
    {
        Scope s(ctx, "property");
        std::string name = FormatReader::String(*prop, ctx);
        // The property is resolved before the keys, since ReadKeys checks each key against its
        // component limits.
        c.property = AnimatedProperty::Find(name);
        if (!c.property) ctx.Fail("unknown animated property \"" + name + "\"");
    }
    Scope s(ctx, "keys");
    c.curve = ReadKeys(*keys, ctx, *c.property);
    return c;
}

}  // namespace

double AnimationClip::LocalTime(double time) const {
    if (length <= 0) return 0;
    if (loop) {
        // fmod keeps the sign of time, so a negative result moves up by one length: with length
        // 1.5, 4 gives 1 and -0.5 also gives 1. A time of exactly 1.5 wraps to 0, while the clamp
        // below would keep 1.5.
        double t = std::fmod(time, static_cast<double>(length));
        return t < 0 ? t + length : t;
    }
    return std::clamp(time, 0.0, static_cast<double>(length));
}

namespace detail {

bool ReadClipKey(AnimationClip& clip, const std::string& key, const SceneValue& value, LoadContext& ctx) {
    Scope s(ctx, key);
    if (key == "name") clip.name = FormatReader::NonEmptyString(value, ctx);
    else if (key == "length") clip.length = FormatReader::NonNegative(value, ctx);
    else if (key == "loop") clip.loop = FormatReader::Bool(value, ctx);
    else if (key == "events") {
        FormatReader::ExpectArray(value, ctx);
        // Clearing first makes the key replace what the clip held instead of adding to it.
        clip.events.clear();
        for (size_t i = 0; i < value.Size(); ++i) {
            Scope item(ctx, i);
            clip.events.push_back(ReadEvent(value.At(i), ctx));
        }
    } else if (key == "curves") {
        FormatReader::ExpectArray(value, ctx);
        clip.curves.clear();
        for (size_t i = 0; i < value.Size(); ++i) {
            Scope item(ctx, i);
            clip.curves.push_back(ReadCurve(value.At(i), ctx));
        }
    } else {
        return false;
    }
    return true;
}

void FinishClip(AnimationClip& clip, LoadContext& ctx) {
    // The slack of 1e-6 lets an event sit on the very end of the clip despite rounding.
    for (const auto& e : clip.events)
        if (e.time > clip.length + 1e-6f)
            ctx.Fail("event \"" + e.functionName + "\" at " + std::to_string(e.time) + " s lies beyond the clip's length of " +
                     std::to_string(clip.length) + " s");
    // A stable sort keeps events of equal time in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace detail

void FieldCodec<AnimationClip>::Read(AnimationClip& f, const SceneValue& v, LoadContext& ctx) {
    FormatReader::ExpectObject(v, ctx);
    // Reading into a local leaves f untouched until the whole clip has passed its checks.
    AnimationClip clip;
    for (const auto& key : v.Keys()) {
        if (key == "comment") continue;
        if (!detail::ReadClipKey(clip, key, *v.Get(key), ctx))
            ctx.Fail("unknown key \"" + key + "\" of a clip (known: name, length, loop, events, curves)");
    }
    if (clip.name.empty()) ctx.Fail("a clip needs a \"name\"");
    detail::FinishClip(clip, ctx);
    f = std::move(clip);
}

}  // namespace engine
