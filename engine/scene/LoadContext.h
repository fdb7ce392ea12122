#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A scene or prefab file that cannot be loaded; the message names the file, the object and
// the field.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the loader knows while it reads one field: where it is, for error messages, and the
// references to resolve once every object of the file exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string componentType;
    std::string fieldName;

    [[noreturn]] void Fail(std::string_view message) const;
    std::string Where() const;

    // `assign` gets the object at `path` and answers false when it lacks the wanted type.
    void DeferRef(std::string path, std::string wantedType, std::function<bool(GameObject*)> assign);

    struct Deferred {
        std::string path, wantedType, where;
        std::function<bool(GameObject*)> assign;
    };
    std::vector<Deferred>& deferred() { return deferred_; }

private:
    std::vector<Deferred> deferred_;
};

}  // namespace engine
