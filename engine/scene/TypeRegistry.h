/*
 * Turns a type's Describe function into a table of named fields and methods that work on untyped
 * pointers. RegisterComponent stores a component type under its name; when its description is
 * first needed, a TypeBuilder runs Describe and packs the member pointers into lambdas. Scene
 * values reach a field through its binding's read, and clones through its copy with a CloneMap.
 * The void* given to a binding must point to exactly the described type, since the lambdas cast it
 * back unchecked.
 */
#pragma once
// Component types by name, each with the fields a scene file may set and the operations that
// can be called by name (delayed calls, clip events, scene-bound listeners).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneValue.h"

namespace engine {

class Component;
class GameObject;
class Object;
class LoadContext;

// Maps objects of a cloned subtree to their copies, so that references inside it follow.
struct CloneMap {
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

// A constant argument of a scene-bound call or clip event.
struct MethodArg {
    // The defaults below matter: with kind None, MethodArgAs gives false, 0, an empty string or
    // null.
    enum class Kind { None, Bool, Int, Float, String, Object } kind = Kind::None;
    bool b = false;
    long long i = 0;
    double f = 0;
    std::string s;
    Object* o = nullptr;
};

// Both functions take the address of the whole object, not of the field.
struct FieldBinding {
    std::string name;
    std::function<void(void* self, const SceneValue&, LoadContext&)> read;
    std::function<void(const void* src, void* dst, const CloneMap&)> copy;
};

struct MethodBinding {
    std::string name;
    std::function<void(void* self, const MethodArg&)> call;
};

struct TypeDescription {
    std::string name;
    std::vector<FieldBinding> fields;
    std::vector<MethodBinding> methods;
    const FieldBinding* FindField(std::string_view n) const;
    const MethodBinding* FindMethod(std::string_view n) const;
};

struct ComponentTypeInfo {
    std::string name;
    std::type_index type;
    std::function<Component*(GameObject&)> add;
    // A Component* and a T* to the same object may differ in address when T has several bases, so
    // bindings need this result and not the Component* itself.
    std::function<void*(Component*)> self;  // the component as its own type, for bindings
    std::function<void(TypeDescription&)> describe;
    mutable std::unique_ptr<TypeDescription> description;  // built on first use
    const TypeDescription& Description() const;
};

class TypeRegistry {
public:
    static void Add(std::string name, std::type_index type, std::function<Component*(GameObject&)> add,
                    std::function<void*(Component*)> self, std::function<void(TypeDescription&)> describe);
    static const ComponentTypeInfo* Find(std::string_view name);
    static const ComponentTypeInfo* Find(std::type_index type);
    static const ComponentTypeInfo* Of(const Component& c);
    static std::vector<const ComponentTypeInfo*> All();

    // The description of any described type (components and plain structs).
    template <class T> static const TypeDescription& Describe();
};

}  // namespace engine

#include "engine/scene/FieldCodec.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& d) : d_(d) {}

    template <class F>
    TypeBuilder& Field(const char* name, F T::*member) {
        d_.fields.push_back(FieldBinding{
            name,
            [member](void* self, const SceneValue& v, LoadContext& ctx) {
                FieldCodec<F>::Read(static_cast<T*>(self)->*member, v, ctx);
            },
            [member](const void* src, void* dst, const CloneMap& map) {
                // The assignment leaves references pointing at the original's objects; Remap then
                // redirects those that the map knows.
                auto& to = static_cast<T*>(dst)->*member;
                to = static_cast<const T*>(src)->*member;
                FieldCodec<F>::Remap(to, map);
            }});
        return *this;
    }

    TypeBuilder& Method(const char* name, void (T::*fn)()) {
        d_.methods.push_back(MethodBinding{name, [fn](void* self, const MethodArg&) { (static_cast<T*>(self)->*fn)(); }});
        return *this;
    }
    template <class A>
    TypeBuilder& Method(const char* name, void (T::*fn)(A)) {
        // The decayed type turns a parameter such as const std::string& into a std::string, a
        // temporary that lives until the call returns.
        d_.methods.push_back(MethodBinding{name, [fn](void* self, const MethodArg& arg) {
                                               (static_cast<T*>(self)->*fn)(MethodArgAs<std::decay_t<A>>(arg));
                                           }});
        return *this;
    }
    // Any callable taking (T&) or (T&, const MethodArg&).
    template <class Fn>
    TypeBuilder& Call(const char* name, Fn fn) {
        d_.methods.push_back(MethodBinding{name, [fn](void* self, const MethodArg& arg) {
                                               // A callable that accepts both forms gets the
                                               // argument.
                                               if constexpr (std::is_invocable_v<Fn, T&, const MethodArg&>)
                                                   fn(*static_cast<T*>(self), arg);
                                               else
                                                   fn(*static_cast<T*>(self));
                                           }});
        return *this;
    }

    // Takes over the fields and operations of a described base class.
    template <class B>
    TypeBuilder& Base() {
        // Call Base before adding T's own entries: FindField and FindMethod search from the back,
        // so whatever is added later hides an earlier entry of the same name.
        static_assert(std::is_base_of_v<B, T>);
        const TypeDescription& base = TypeRegistry::Describe<B>();
        for (const auto& f : base.fields) {
            // The lambdas keep their own copies of the base's functions. They go from void* to T*
            // and then to B*, because a direct cast from void* to B* would miss any address shift
            // between the two.
            auto read = f.read;
            auto copy = f.copy;
            d_.fields.push_back(FieldBinding{
                f.name,
                [read](void* self, const SceneValue& v, LoadContext& ctx) { read(static_cast<B*>(static_cast<T*>(self)), v, ctx); },
                [copy](const void* src, void* dst, const CloneMap& map) {
                    copy(static_cast<const B*>(static_cast<const T*>(src)), static_cast<B*>(static_cast<T*>(dst)), map);
                }});
        }
        for (const auto& m : base.methods) {
            auto call = m.call;
            d_.methods.push_back(MethodBinding{
                m.name, [call](void* self, const MethodArg& a) { call(static_cast<B*>(static_cast<T*>(self)), a); }});
        }
        return *this;
    }

private:
    TypeDescription& d_;
};

template <class T>
const TypeDescription& TypeRegistry::Describe() {
    // A registered component shares the description held by its registry entry. Plain structs and
    // unregistered component bases fall through to a static one, built once per type.
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* info = Find(std::type_index(typeid(T)))) return info->Description();
    }
    static const TypeDescription description = [] {
        TypeDescription d;
        TypeBuilder<T> b(d);
        T::Describe(b);
        return d;
    }();
    return description;
}

namespace detail {
// The result is true only to give the macros below a value for a static variable, whose
// initialisation is what runs Add.
template <class T>
bool RegisterComponent(const char* name) {
    TypeRegistry::Add(
        name, std::type_index(typeid(T)), [](GameObject& go) -> Component* { return go.template AddComponent<T>(); },
        [](Component* c) -> void* { return static_cast<T*>(c); },
        [](TypeDescription& d) {
            TypeBuilder<T> b(d);
            T::Describe(b);
        });
    return true;
}
}  // namespace detail

}  // namespace engine

// Registers a component type for scene files, by-name creation and named operations. The
// type declares `static void Describe(engine::TypeBuilder<T>&)`. Use once, in its .cpp file.
#define ENGINE_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool engine_registered_##T = ::engine::detail::RegisterComponent<T>(#T)
// Lets the name in scene files differ from the C++ type name. NAME is pasted into a variable name,
// so it may hold only identifier characters.
#define ENGINE_REGISTER_COMPONENT_AS(T, NAME) \
    [[maybe_unused]] static const bool engine_registered_##NAME = ::engine::detail::RegisterComponent<T>(#NAME)

namespace engine {

// Gives what a reference of type T holds for a named object: the object itself for GameObject or
// Object, otherwise the component that GetComponent finds on it.
template <class T>
T* RefTarget<T>::From(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return go;
    else if constexpr (std::is_same_v<T, Object>) return go;
    else return go->GetComponent<T>();
}

template <class T>
const char* RefTarget<T>::Name() {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) return "GameObject";
    else if constexpr (std::is_base_of_v<Component, T>) {
        // An unregistered component type falls back to the compiler's own name for it, so the
        // result is not null.
        if (auto* info = TypeRegistry::Find(std::type_index(typeid(T)))) return info->name.c_str();
        return typeid(T).name();
    } else return typeid(T).name();
}

// Matches structs with a Describe member but leaves components out, so this codec does not read a
// component as an inline value.
template <class S>
struct IsDescribedStruct<S, std::void_t<decltype(&S::Describe)>> : std::bool_constant<!std::is_base_of_v<Component, S>> {};

template <class S>
struct FieldCodec<S, std::enable_if_t<IsDescribedStruct<S>::value>> {
    static void Read(S& f, const SceneValue& v, LoadContext& ctx) {
        // The code below relies on Fail not returning: it goes on to use the object, and later b,
        // without another check.
        if (!v.IsObject()) ctx.Fail("expected an object, found " + v.KindName());
        const TypeDescription& d = TypeRegistry::Describe<S>();
        // Nested keys extend the path in fieldName: with "a" outside and key "b", the inner read
        // sees "a.b", and a struct within that adds a third part. The outer path is put back at
        // the end, for whatever is read next.
        std::string field = ctx.fieldName;
        for (const auto& key : v.Keys()) {
            const FieldBinding* b = d.FindField(key);
            if (!b) ctx.Fail("unknown field \"" + key + "\" of " + d.name);
            ctx.fieldName = field + "." + key;
            b->read(&f, *v.Get(key), ctx);
        }
        ctx.fieldName = field;
    }
    static void Remap(S& f, const CloneMap& map) {
        // Source and target are the same struct, so the assignment in copy changes no value and
        // only the redirecting of references has an effect. Nested structs are reached the same
        // way.
        for (const auto& b : TypeRegistry::Describe<S>().fields) b.copy(&f, &f, map);
    }
};

template <class A>
A MethodArgAs(const MethodArg& a) {
    using K = MethodArg::Kind;
    // An Int is true unless it is 0; kinds other than Bool and Int give false, even a Float of
    // 1.0.
    if constexpr (std::is_same_v<A, bool>) return a.kind == K::Bool ? a.b : (a.kind == K::Int ? a.i != 0 : false);
    else if constexpr (std::is_integral_v<A>) return static_cast<A>(a.kind == K::Float ? a.f : static_cast<double>(a.i));
    else if constexpr (std::is_floating_point_v<A>) return static_cast<A>(a.kind == K::Int ? static_cast<double>(a.i) : a.f);
    else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) return A(a.s);
    else if constexpr (std::is_pointer_v<A>) return dynamic_cast<A>(a.o);
    else if constexpr (std::is_same_v<A, MethodArg>) return a;
    else static_assert(sizeof(A) == 0, "unsupported argument type for a named operation");
}

}  // namespace engine
