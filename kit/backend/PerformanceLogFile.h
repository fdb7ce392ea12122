#pragma once
// One recorded profiling session, as the profiler upload sends it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/DateTime.h"
#include "api/configapi/model/EventDataLogEntry.h"
#include "api/configapi/model/PerformanceLogEntry.h"

namespace kit {

struct PerformanceLogFile {
    using Samples = std::vector<std::shared_ptr<api::configapi::model::PerformanceLogEntry>>;
    using Events = std::vector<std::shared_ptr<api::configapi::model::EventDataLogEntry>>;

    std::string VersionName;
    std::int32_t VersionCode = 0;
    std::string Platform;  // kept with the file, not sent
    api::DateTime Created_At;
    std::string DeviceModel;
    std::int32_t DeviceRAM = 0;
    std::shared_ptr<Samples> ProfilerDatas = std::make_shared<Samples>();
    std::shared_ptr<Events> EventDatas = std::make_shared<Events>();
};

}  // namespace kit
