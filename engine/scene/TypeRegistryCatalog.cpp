// The type registry answers the objects' questions about component types by name.
#include "engine/core/ComponentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

// Answers by-name questions about components from the type registry. Each method looks the type up
// first, and an unregistered one gives null or false instead of an error.
class TypeRegistryCatalog final : public ComponentCatalog {
public:
    const std::string* NameOf(std::type_index type) const override {
        const ComponentTypeInfo* info = TypeRegistry::Find(type);
        return info ? &info->name : nullptr;
    }

    Component* Add(GameObject& go, std::string_view name) const override {
        const ComponentTypeInfo* info = TypeRegistry::Find(name);
        return info ? info->add(go) : nullptr;
    }

    bool HasOperation(const Component& component, std::string_view operation) const override {
        const ComponentTypeInfo* info = TypeRegistry::Of(component);
        return info && info->Description().FindMethod(operation);
    }

    bool Call(Component& component, std::string_view operation, const char* what) const override {
        // The lookup goes by the component's dynamic type, so an unregistered subclass is not
        // found through its registered base.
        const ComponentTypeInfo* info = TypeRegistry::Of(component);
        const MethodBinding* method = info ? info->Description().FindMethod(operation) : nullptr;
        if (!method) return false;
        void* self = info->self(&component);
        // The argument has kind None, so a method with a parameter gets its empty value, such as 0
        // or null.
        Engine::Guard(what, [&] { method->call(self, MethodArg{}); });
        return true;
    }
};

const TypeRegistryCatalog typeRegistryCatalog{};

}  // namespace

// Objects of one file are initialised in the order they are defined, so this must stay below the
// catalog.
[[maybe_unused]] static const bool typeRegistryCatalogInstalled = (ComponentCatalog::Install(&typeRegistryCatalog), true);

}  // namespace engine
