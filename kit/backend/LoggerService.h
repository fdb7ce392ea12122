#pragma once
// The logger service: the profiler-log upload and the player's tag operations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/gameapi/model/UserTag.h"
#include "engine/tasks/Task.h"
#include "kit/backend/PerformanceLogFile.h"

namespace kit {

class LoggerService {
public:
    void Init() {}
    // Uploads the files one after another. onComplete (when given) is called exactly once: true
    // after the last file, false when nothing or not everything was sent (no account, a missing
    // file, a failed upload); files already sent stay sent.
    engine::Task<> SendProfilerRecorderDataToServerAsync(std::vector<std::shared_ptr<PerformanceLogFile>> logfiles,
                                                         std::function<void(bool)> onComplete);
    void SetUserTag(const std::string& tag, const std::string& company);  // sent without waiting
    engine::Task<std::shared_ptr<api::gameapi::model::UserTag>> GetUserTag();

private:
    engine::Task<bool> UploadProfilerLogs(std::vector<std::shared_ptr<PerformanceLogFile>> logfiles);
};

}  // namespace kit
