// Prefab templates and texts belong to one run of the engine: they go with it.
#include "engine/core/EngineSystem.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

class PrefabsSystem final : public EngineSystem {
public:
    ~PrefabsSystem() override { Prefabs::Clear(); }
};

}  // namespace

ENGINE_REGISTER_SYSTEM(PrefabsSystem);

}  // namespace engine
