#include "game/services/ProgressSyncService.h"

#include <string>

#include "api/ApiException.h"
#include "engine/core/Log.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"

namespace game {

engine::Task<> ProgressSyncService::DeleteCloudProgressAsync() {
    auto remove = [] {
        try {
            kit::ApiUtil::WalletApi()->DeleteValue(std::string(WalletKey));
        } catch (const api::ApiExceptionBase& e) {
            if (e.ErrorCode != 404) throw;
        }
    };
    co_await kit::OffMainThread(remove);
    engine::Log::Info("[ProgressSync] Cloud progress deleted");
}

}  // namespace game
