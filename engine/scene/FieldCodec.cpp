/*
 * Holds the longer readers: numbers, vectors, colours and rectangles taken from a SceneValue.
 * Wrong input ends in ctx.Fail, which throws, so the lines after a failed check can rely on the
 * kind and size it tested.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace detail {

float ReadFloat(const SceneValue& v, LoadContext& ctx) {
    if (!v.IsNumber()) ctx.Fail("expected a number, found " + v.KindName());
    return static_cast<float>(v.AsNumber());
}

// [1, 2] gives (1, 2, 0), but fails when minSize is 3. A bare 4 gives (4, 4, 0) for minSize 2 and
// (4, 4, 4) for 3. In an object an absent axis keeps Vector3's default.
Vector3 ReadVector(const SceneValue& v, LoadContext& ctx, int minSize) {
    if (v.IsArray() && static_cast<int>(v.Size()) >= minSize && v.Size() <= 3) {
        float c[3] = {0, 0, 0};
        for (size_t i = 0; i < v.Size(); ++i) c[i] = ReadFloat(v.At(i), ctx);
        return {c[0], c[1], c[2]};
    }
    if (v.IsObject()) {
        Vector3 r;
        if (auto x = v.Get("x")) r.x = ReadFloat(*x, ctx);
        if (auto y = v.Get("y")) r.y = ReadFloat(*y, ctx);
        if (auto z = v.Get("z")) r.z = ReadFloat(*z, ctx);
        return r;
    }
    if (v.IsNumber()) {
        float s = ReadFloat(v, ctx);
        return {s, s, minSize >= 3 ? s : 0.0f};
    }
    ctx.Fail("expected a vector [x, y] or [x, y, z], found " + v.KindName());
}

// Lets the header's templates look up a clone without CloneMap's definition; Remap takes null to
// mean "not cloned".
Object* CloneMapFind(const CloneMap& map, const Object* o) { return map.Find(o); }

}  // namespace detail

void FieldCodec<Color>::Read(Color& f, const SceneValue& v, LoadContext& ctx) {
    if (v.IsString()) {
        auto c = Color::Parse(v.AsString());
        if (!c) ctx.Fail("unknown colour \"" + v.AsString() + "\"");
        f = *c;
        return;
    }
    if (v.IsArray() && (v.Size() == 3 || v.Size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] is opaque red.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.Size(); ++i) c[i] = detail::ReadFloat(v.At(i), ctx);
        f = {c[0], c[1], c[2], c[3]};
        return;
    }
    ctx.Fail("expected a colour name, \"#rrggbb\" or [r, g, b, a], found " + v.KindName());
}

void FieldCodec<Rect>::Read(Rect& f, const SceneValue& v, LoadContext& ctx) {
    // The size is checked before At(3) is reached; three values fail.
    if (!v.IsArray() || v.Size() != 4) ctx.Fail("expected a rectangle [x, y, width, height]");
    f = {detail::ReadFloat(v.At(0), ctx), detail::ReadFloat(v.At(1), ctx), detail::ReadFloat(v.At(2), ctx),
         detail::ReadFloat(v.At(3), ctx)};
}

}  // namespace engine
