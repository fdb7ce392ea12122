/*
 * Turns an event's scene-file array into calls and runs them when the event is raised. Reading
 * happens in two stages: names, constants and component types are checked at once, while object
 * paths become deferred callbacks that fill in the references later. Invoke looks the operation up
 * again by name instead of keeping the binding found at load, so it copes with components that
 * have since gone.
 */
#include "engine/ui/SceneEvent.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Takes the first match in component order, skipping components waiting to be destroyed. An empty
// component name accepts any type. `owner` is written only on success, and `go` must not be null.
const MethodBinding* FindOperation(GameObject* go, const std::string& component, const std::string& method,
                                   Component** owner) {
    for (auto& c : go->components()) {
        if (c->IsDestroyPending()) continue;
        const ComponentTypeInfo* info = TypeRegistry::Of(*c);
        if (!info || (!component.empty() && info->name != component)) continue;
        if (const MethodBinding* m = info->Description().FindMethod(method)) {
            *owner = c.get();
            return m;
        }
    }
    return nullptr;
}

void ReadArg(PersistentCall& call, const SceneValue& a, LoadContext& ctx) {
    using K = MethodArg::Kind;
    if (a.IsNull()) {
        call.arg.kind = K::None;
    } else if (a.IsBool()) {
        call.arg.kind = K::Bool;
        call.arg.b = a.AsBool();
    } else if (a.IsInteger()) {
        call.arg.kind = K::Int;
        call.arg.i = static_cast<long long>(a.AsNumber());
        // Whole numbers fill both fields, so 3 can be read as the integer 3 or as 3.0.
        call.arg.f = a.AsNumber();
    } else if (a.IsNumber()) {
        call.arg.kind = K::Float;
        call.arg.f = a.AsNumber();
    } else if (a.IsString()) {
        call.arg.kind = K::String;
        call.arg.s = a.AsString();
    } else if (a.IsObject() && a.Keys().size() == 1 && a.Get("object") && a.Get("object")->IsString()) {
        call.arg.kind = K::Object;
        // The kind is set now but the reference arrives later, through a pointer into the call,
        // which must therefore stay at the same address until then.
        Ref<GameObject>* slot = &call.argObject;
        ctx.DeferRef(a.Get("object")->AsString(), "GameObject", [slot](GameObject* go) {
            *slot = Ref<GameObject>(go);
            return true;
        });
    } else {
        ctx.Fail("\"arg\" must be a boolean, a number, a text or { \"object\": path }");
    }
}

}  // namespace

void PersistentCall::Invoke(const MethodArg* dynamic) const {
    GameObject* go = target.tryGet();
    if (!go) return;
    Component* owner = nullptr;
    const MethodBinding* m = FindOperation(go, component, method, &owner);
    if (!m) {
        Log::ErrorF("Scene-bound call: '{}' has no operation {}{}{}", go->name(), component, component.empty() ? "" : ".", method);
        return;
    }
    MethodArg a = arg;
    // The object is looked up at call time. A bound object that is gone still counts as a
    // constant, so the event's value does not replace it. With "arg": 3 a slider's call gets 3;
    // without "arg" it gets the slider's value.
    if (a.kind == MethodArg::Kind::Object) a.o = argObject.tryGet();
    else if (a.kind == MethodArg::Kind::None && dynamic) a = *dynamic;
    m->call(TypeRegistry::Of(*owner)->self(owner), a);
}

namespace detail {

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const SceneValue& v, LoadContext& ctx) {
    if (!v.IsArray()) ctx.Fail("expected an array of calls, found " + v.KindName());
    calls.clear();
    // Sized first: the deferred references below point into the elements.
    calls.resize(v.Size());
    std::string field = ctx.fieldName;
    for (size_t i = 0; i < v.Size(); ++i) {
        ctx.fieldName = field + "[" + std::to_string(i) + "]";
        SceneValue c = v.At(i);
        PersistentCall& call = calls[i];
        if (!c.IsObject()) ctx.Fail("a call is an object { \"target\", \"method\", \"arg\" }");
        for (const auto& key : c.Keys())
            if (key != "target" && key != "component" && key != "method" && key != "arg" && key != "comment")
                ctx.Fail("unknown key \"" + key + "\" of a call");
        auto method = c.Get("method");
        // The next line dereferences `method`, so this check relies on Fail not returning.
        if (!method || !method->IsString() || method->AsString().empty()) ctx.Fail("a call needs a \"method\"");
        call.method = method->AsString();
        if (auto comp = c.Get("component")) {
            if (!comp->IsString()) ctx.Fail("\"component\" must name a component type");
            call.component = comp->AsString();
            if (!TypeRegistry::Find(call.component)) ctx.Fail("unknown component type \"" + call.component + "\"");
        }
        if (auto a = c.Get("arg")) ReadArg(call, *a, ctx);
        // Without "target" the path stays that of the object holding the event.
        std::string path = ctx.objectPath;
        if (auto t = c.Get("target")) {
            if (!t->IsString()) ctx.Fail("\"target\" must be an object path");
            path = t->AsString();
        }
        std::string wanted = "operation " + (call.component.empty() ? "" : call.component + ".") + call.method;
        PersistentCall* slot = &call;
        // Returning false reports that the object lacks the operation, described by `wanted`, for
        // example "operation Door.Open". The target is stored only once the operation is found.
        ctx.DeferRef(path, wanted, [slot](GameObject* go) {
            Component* owner = nullptr;
            if (!FindOperation(go, slot->component, slot->method, &owner)) return false;
            slot->target = Ref<GameObject>(go);
            return true;
        });
    }
    ctx.fieldName = field;
}

// Both references need remapping: the object called and the object passed as argument.
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const CloneMap& map) {
    for (auto& c : calls) {
        FieldCodec<Ref<GameObject>>::Remap(c.target, map);
        FieldCodec<Ref<GameObject>>::Remap(c.argObject, map);
    }
}

}  // namespace detail
}  // namespace engine
