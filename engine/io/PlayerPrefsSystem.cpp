// The preference store's part in every engine: a fresh engine starts on a store in memory, the
// store's writes are looked after at the end of each frame, and the quit saves them.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

// Last in the frame's end, after every other system.
constexpr int kPlayerPrefsSystemOrder = 10000;

class PlayerPrefsSystem final : public EngineSystem {
public:
    PlayerPrefsSystem() : EngineSystem(kPlayerPrefsSystemOrder) { PlayerPrefs::Use(std::make_unique<MemoryPreferenceStore>()); }
    void EndFrame() override { PlayerPrefs::Store().Poll(); }
    void OnQuit() override { PlayerPrefs::Save(); }
};

}  // namespace

ENGINE_REGISTER_SYSTEM(PlayerPrefsSystem);

}  // namespace engine
