/*
 * Checks the kind of a document value before converting it, and reports a mismatch through the
 * load context, whose field name tells where the value stands. The stricter readers build on the
 * plain ones: NonNegative on Number, NonEmptyString on String, CheckKeys on ExpectObject. The code
 * after each check relies on Fail not returning.
 */
#include "engine/animation/FormatReader.h"

#include <cmath>

namespace engine::detail {

float FormatReader::Number(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsNumber()) ctx.Fail("expected a number, found " + v.KindName());
    double d = v.AsNumber();
    if (!std::isfinite(d)) ctx.Fail("expected a finite number");
    return static_cast<float>(d);
}

float FormatReader::NonNegative(const SceneValue& v, LoadContext& ctx) {
    float f = Number(v, ctx);
    // NaN was already refused by Number, so this one comparison is enough. Zero passes.
    if (f < 0) ctx.Fail("expected a number of at least 0, found " + v.Dump());
    return f;
}

bool FormatReader::Bool(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsBool()) ctx.Fail("expected a boolean, found " + v.KindName());
    return v.AsBool();
}

std::string FormatReader::String(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsString()) ctx.Fail("expected a string, found " + v.KindName());
    return v.AsString();
}

std::string FormatReader::NonEmptyString(const SceneValue& v, LoadContext& ctx) {
    std::string s = String(v, ctx);
    if (s.empty()) ctx.Fail("expected a name, found an empty string");
    return s;
}

void FormatReader::ExpectObject(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsObject()) ctx.Fail("expected an object, found " + v.KindName());
}

void FormatReader::ExpectArray(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsArray()) ctx.Fail("expected an array, found " + v.KindName());
}

// Catches misspelt keys, which would otherwise be ignored without a word. It checks names alone: a
// missing key or a value of the wrong kind is left to the caller.
void FormatReader::CheckKeys(const SceneValue& v, LoadContext& ctx, std::initializer_list<std::string_view> known) {
    ExpectObject(v, ctx);
    for (const auto& key : v.Keys()) {
        if (key == "comment") continue;
        bool ok = false;
        for (auto k : known) ok = ok || key == k;
        if (!ok) {
            // Joins the known keys for the message: name and length become "name, length", the
            // separator being left out before the first.
            std::string list;
            for (auto k : known) list += std::string(list.empty() ? "" : ", ") + std::string(k);
            ctx.Fail("unknown key \"" + key + "\" (known: " + list + ")");
        }
    }
}

}  // namespace engine::detail
