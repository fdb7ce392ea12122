// The game's scene files, read from assets/scenes and built by the scene loader, as the scene
// manager's source of the scenes not registered in code.
#include "engine/core/SceneFiles.h"
#include "engine/io/Assets.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

std::string SceneFilePath(const std::string& name) { return "scenes/" + name + ".json"; }

class SceneFileSource final : public SceneFiles {
public:
    std::optional<std::string> Read(const std::string& name) const override { return Assets::ReadText(SceneFilePath(name)); }

    std::vector<GameObject*> Build(const std::string& name, std::string_view text, SceneData& scene) const override {
        return SceneLoader::Build(SceneFilePath(name), text, scene);
    }
};

const SceneFileSource sceneFileSource{};

}  // namespace

[[maybe_unused]] static const bool sceneFileSourceInstalled = (SceneFiles::Install(&sceneFileSource), true);

}  // namespace engine
