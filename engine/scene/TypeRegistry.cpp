/*
 * Keeps one process-wide table of component types and finds entries by name or by C++ type. Add
 * fills three maps over the same entries: byName owns them and the other two point to them. An
 * entry's fields and methods are listed only when Description is first called, so registering a
 * type runs none of its describe code.
 */
#include "engine/scene/TypeRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> byName;  // in name order
    // Hashed lookups, for every component of every scene file; keys view the entries' names.
    std::unordered_map<std::string_view, ComponentTypeInfo*> byNameIndex;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType;
};

// A function-local static exists from the first call on, so static initialisers in other files can
// register types in whatever order they run.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

const FieldBinding* TypeDescription::FindField(std::string_view n) const {
    // Later entries (the derived type's own) win over the base's.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

const MethodBinding* TypeDescription::FindMethod(std::string_view n) const {
    for (auto it = methods.rbegin(); it != methods.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

const TypeDescription& ComponentTypeInfo::Description() const {
    // Recursive because describe may take over a base class, which can call Description for that
    // base on the same thread.
    static std::recursive_mutex mutex;
    std::lock_guard lock(mutex);
    if (!description) {
        auto d = std::make_unique<TypeDescription>();
        d->name = name;
        describe(*d);
        description = std::move(d);
    }
    return *description;
}

void TypeRegistry::Add(std::string name, std::type_index type, std::function<Component*(GameObject&)> add,
                       std::function<void*(Component*)> self, std::function<void(TypeDescription&)> describe) {
    auto& r = registry();
    auto info = std::make_unique<ComponentTypeInfo>(
        ComponentTypeInfo{name, type, std::move(add), std::move(self), std::move(describe), nullptr});
    r.byType[type] = info.get();
    // The old key views the name inside the entry that byName is about to free. Assigning through
    // an equal key would keep that old view, so it is erased first.
    r.byNameIndex.erase(name);
    r.byNameIndex[info->name] = info.get();
    r.byName[name] = std::move(info);
}

const ComponentTypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = registry();
    auto it = r.byNameIndex.find(name);
    return it == r.byNameIndex.end() ? nullptr : it->second;
}

const ComponentTypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const ComponentTypeInfo* TypeRegistry::Of(const Component& c) { return Find(std::type_index(typeid(c))); }

std::vector<const ComponentTypeInfo*> TypeRegistry::All() {
    std::vector<const ComponentTypeInfo*> out;
    for (auto& [n, i] : registry().byName) out.push_back(i.get());
    return out;
}

}  // namespace engine
