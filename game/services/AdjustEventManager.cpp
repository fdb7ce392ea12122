#include "game/services/AdjustEventManager.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/DataManager.h"
#include "game/services/ProgressSnapshot.h"
#include "game/core/util/SingleInstance.h"
#include "kit/backend/ZelvoApi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdjustEventManager);

void AdjustEventManager::Describe(engine::TypeBuilder<AdjustEventManager>&) {}

AdjustEventManager* AdjustEventManager::instance() { return SingleInstance<AdjustEventManager>::Get(); }

void AdjustEventManager::Awake() {
    if (SingleInstance<AdjustEventManager>::Claim(this)) engine::DontDestroyOnLoad(gameObject());
}

void AdjustEventManager::Start() {
    if (!SingleInstance<AdjustEventManager>::Is(this)) return;
    lastReachability_ = engine::Application::internetReachability();
    // The player record is loaded on its first read; the subscription is kept for the run.
    DataManager::playerData().OnLastReachedLevelChanged += &AdjustEventManager::OnLastReachedLevelChanged;
}

void AdjustEventManager::OnLastReachedLevelChanged() {
    // A cloud restore sets the level it brings; only a level won in play is reported.
    if (ProgressSnapshot::Restoring()) return;
    // The reached level is the next one to play: the one below it was just completed.
    const int completed = DataManager::playerData().LastReachedLevel() - 1;
    if (completed <= 0) return;
    try {
        kit::ZelvoApi::ProgressService().SendLevelCompleteEventAsync(completed);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Level-complete record not sent: ") + e.what());
    }
}

void AdjustEventManager::Update() {
    const engine::NetworkReachability now = engine::Application::internetReachability();
    const bool regained = lastReachability_ == engine::NetworkReachability::NotReachable &&
                          now != engine::NetworkReachability::NotReachable;
    lastReachability_ = now;
    if (regained) kit::ZelvoApi::OnConnectionRegained();
}

void AdjustEventManager::OnApplicationPause(bool paused) {
    if (!paused) kit::ZelvoApi::OnApplicationResume();
}

void AdjustEventManager::ResetForTests() { SingleInstance<AdjustEventManager>::Clear(); }

}  // namespace game
