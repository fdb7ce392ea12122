/*
 * Selects, by a field's type and at compile time, the code that fills it from a SceneValue and the
 * code that redirects it after a clone. Read stores a value or throws through LoadContext;
 * containers hand their elements to the codec of the element type. References differ: Read queues
 * a callback in the context, and the field gets its object when the loader works through that
 * queue. Remap acts on references and on containers that may hold them, and does nothing for plain
 * values.
 */
#pragma once
// How a field of each type is read from a scene file and how it follows a clone.
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneValue.h"

namespace engine {

class GameObject;
// Incomplete here: the codecs only pass it by reference, and lookups go through
// detail::CloneMapFind.
struct CloneMap;
struct MethodArg;

// Names for an enum's values in scene files. Specialize with ENGINE_ENUM_NAMES.
template <class E>
struct EnumNames {
    // While false there is no `values` member, so code must test this with `if constexpr` before
    // naming it.
    static constexpr bool defined = false;
};

// Use it at namespace scope, before a codec of the enum is instantiated, as in
// ENGINE_ENUM_NAMES(Side, {"left", Side::Left}, {"right", Side::Right}); the variadic part puts
// the pairs, commas included, back into the array.
#define ENGINE_ENUM_NAMES(E, ...)                                                   \
    template <>                                                                     \
    struct engine::EnumNames<E> {                                                   \
        static constexpr bool defined = true;                                       \
        static constexpr std::pair<const char*, E> values[] = {__VA_ARGS__};        \
    }

// Declared without a body, so a field of a type that no specialization covers fails to compile.
// The second parameter is the slot for enable_if conditions.
template <class T, class = void>
struct FieldCodec;

namespace detail {
float ReadFloat(const SceneValue& v, LoadContext& ctx);
Vector3 ReadVector(const SceneValue& v, LoadContext& ctx, int minSize);
Object* CloneMapFind(const CloneMap& map, const Object* o);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(bool& f, const SceneValue& v, LoadContext& ctx) {
        // The integers 0 and 1 also pass, as false and true; 2 fails.
        if (v.IsBool()) f = v.AsBool();
        else if (v.IsInteger() && (v.AsNumber() == 0 || v.AsNumber() == 1)) f = v.AsNumber() != 0;
        else ctx.Fail("expected a boolean, found " + v.KindName());
    }
    static void Remap(bool&, const CloneMap&) {}
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Read(I& f, const SceneValue& v, LoadContext& ctx) {
        // A fraction such as 2.5 is refused here instead of being cut to 2 by the cast.
        if (!v.IsNumber() || !v.IsInteger()) ctx.Fail("expected an integer, found " + v.KindName());
        f = static_cast<I>(v.AsNumber());
    }
    static void Remap(I&, const CloneMap&) {}
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Read(F& f, const SceneValue& v, LoadContext& ctx) { f = static_cast<F>(detail::ReadFloat(v, ctx)); }
    static void Remap(F&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& f, const SceneValue& v, LoadContext& ctx) {
        // Null is accepted and empties the string, replacing whatever default the field had.
        if (v.IsString()) f = v.AsString();
        else if (v.IsNull()) f.clear();
        else ctx.Fail("expected a string, found " + v.KindName());
    }
    static void Remap(std::string&, const CloneMap&) {}
};

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& f, const SceneValue& v, LoadContext& ctx) {
        // A third value is read, so it must be a number, and then dropped.
        Vector3 r = detail::ReadVector(v, ctx, 2);
        f = {r.x, r.y};
    }
    static void Remap(Vector2&, const CloneMap&) {}
};

template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& f, const SceneValue& v, LoadContext& ctx) { f = detail::ReadVector(v, ctx, 2); }
    static void Remap(Vector3&, const CloneMap&) {}
};

template <>
struct FieldCodec<Color> {
    static void Read(Color& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(Color&, const CloneMap&) {}
};

template <>
struct FieldCodec<Rect> {
    static void Read(Rect& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(Rect&, const CloneMap&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& f, const SceneValue& v, LoadContext& ctx) {
        // Numbers are taken as they are, without a look at the names, so an enum without EnumNames
        // can still be read.
        if (v.IsInteger()) {
            f = static_cast<E>(static_cast<long long>(v.AsNumber()));
            return;
        }
        if constexpr (EnumNames<E>::defined) {
            if (v.IsString()) {
                std::string s = v.AsString();
                // The match is exact, case included, and the first pair with the name wins.
                for (auto& [n, e] : EnumNames<E>::values)
                    if (s == n) {
                        f = e;
                        return;
                    }
                // Lists the accepted names for the message, for example "left, right".
                std::string known;
                for (auto& [n, e] : EnumNames<E>::values) known += std::string(known.empty() ? "" : ", ") + n;
                ctx.Fail("unknown value \"" + s + "\" (known: " + known + ")");
            }
        }
        ctx.Fail("expected an enumeration value, found " + v.KindName());
    }
    static void Remap(E&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& f, const SceneValue& v, LoadContext& ctx) {
        if (!v.IsArray()) ctx.Fail("expected an array, found " + v.KindName());
        f.clear();
        // Sized once, before the elements are read: the codec of Ref keeps the address of its
        // element until references are resolved, and growing the vector later would move the
        // elements away from it.
        f.resize(v.Size());
        // A copy, since the loop overwrites ctx.fieldName. Element 2 of "path" is reported as
        // path[2], and nested vectors add up to path[2][0]. A deferred reference records the
        // indexed name too.
        std::string field = ctx.fieldName;
        for (size_t i = 0; i < v.Size(); ++i) {
            ctx.fieldName = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(f[i], v.At(i), ctx);
        }
        ctx.fieldName = field;
    }
    static void Remap(std::vector<T>& f, const CloneMap& map) {
        for (auto& e : f) FieldCodec<T>::Remap(e, map);
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& f, const SceneValue& v, LoadContext& ctx) {
        // The length must be exactly N; a shorter list is not padded with defaults.
        if (!v.IsArray() || v.Size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " values");
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::Read(f[i], v.At(i), ctx);
    }
    static void Remap(std::array<T, N>& f, const CloneMap& map) {
        for (auto& e : f) FieldCodec<T>::Remap(e, map);
    }
};

// Resolves an object of a file to the type a reference field wants.
template <class T>
struct RefTarget {
    // A null answer makes the load fail, with Name() as the wanted type in the message.
    static T* From(GameObject* go);
    static const char* Name();
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& f, const SceneValue& v, LoadContext& ctx) {
        if (v.IsNull()) {
            f = nullptr;
            return;
        }
        if (!v.IsString()) ctx.Fail("expected an object path, found " + v.KindName());
        // The lambda outlives this call and writes through the pointer, so the object that holds
        // the field must neither move nor die before the deferred references are resolved. Until
        // then the field keeps its old value.
        Ref<T>* target = &f;
        ctx.DeferRef(v.AsString(), RefTarget<T>::Name(), [target](GameObject* go) {
            T* t = RefTarget<T>::From(go);
            *target = Ref<T>(t);
            return t != nullptr;
        });
    }
    // A reference to something inside the copied tree is turned to its copy. One that points
    // outside the tree is not in the map and stays on the same object, shared by original and
    // copy.
    static void Remap(Ref<T>& f, const CloneMap& map) {
        if (T* t = f.tryGet()) {
            if (Object* o = detail::CloneMapFind(map, t)) f = Ref<T>(dynamic_cast<T*>(o));
        }
    }
};

// Plain structs with `static void Describe(TypeBuilder<S>&)` read as JSON objects.
template <class S, class = void>
struct IsDescribedStruct : std::false_type {};

}  // namespace engine
