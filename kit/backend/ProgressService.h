#pragma once
// Level progress for the level-progress service: each send reads the attribution values anew and
// goes out with the account's current token; a failure is logged and dropped.
#include <cstdint>

#include "api/levelapi/model/ProgressLogRequest.h"
#include "api/levelapi/model/ProgressLogWithoutAdIdsRequest.h"
#include "engine/tasks/Task.h"

namespace kit {

class ProgressService {
public:
    using LevelType = api::levelapi::model::ProgressLogRequest::LevelTypeEnum;

    void Init() {}
    // Each starts the send and returns at once.
    void SendLevelCompleteEventAsync(std::int32_t level);
    void SendExtraLevelCompleteEventAsync(std::int32_t level);
    void SendRewardedWatchedInfoEventAsync(std::int32_t rewardCount);
    static api::levelapi::model::ProgressLogWithoutAdIdsRequest::LevelTypeEnum ToWithoutAdIds(LevelType levelType);

private:
    void Send(const char* operation, std::int32_t value, LevelType levelType);
    static engine::Task<> SendDataAsync(std::int32_t value, LevelType levelType);
};

}  // namespace kit
