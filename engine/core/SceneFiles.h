#pragma once
// Where the scenes that are not registered in code come from: the game's scene files, read
// and built by the scene loader (engine/scene), which installs itself; until it does, there
// are none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
struct SceneData;

class SceneFiles {
public:
    virtual ~SceneFiles() = default;

    // The text of the file of scene `name`; nothing when the game has no such scene.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Builds the objects of scene `name` from `text` into `scene`, not yet active. Throws on a
    // fault, leaving nothing behind.
    virtual std::vector<GameObject*> Build(const std::string& name, std::string_view text, SceneData& scene) const = 0;

    static void Install(const SceneFiles* files) { installed_ = files; }
    static const SceneFiles* Installed() { return installed_; }

private:
    static inline const SceneFiles* installed_ = nullptr;
};

}  // namespace engine
