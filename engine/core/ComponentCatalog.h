#pragma once
// What objects ask of the component types known by name: a type's name, adding a component by
// it, and the operations a type lets be called by name. The type registry (engine/scene)
// answers and installs itself; until it does, no type has a name.
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

class ComponentCatalog {
public:
    virtual ~ComponentCatalog() = default;

    // The registered name of `type`, kept for the program's life; null when it has none.
    virtual const std::string* NameOf(std::type_index type) const = 0;
    // A component of the type named `name` added to `go`; null when no type has that name.
    virtual Component* Add(GameObject& go, std::string_view name) const = 0;
    // Whether the type of `component` lets `operation` be called by name.
    virtual bool HasOperation(const Component& component, std::string_view operation) const = 0;
    // Calls `operation` of `component` without argument, logging what it throws as `what`;
    // false when its type has no such operation.
    virtual bool Call(Component& component, std::string_view operation, const char* what) const = 0;

    static void Install(const ComponentCatalog* catalog) { installed_ = catalog; }
    static const ComponentCatalog* Installed() { return installed_; }

private:
    static inline const ComponentCatalog* installed_ = nullptr;
};

}  // namespace engine
