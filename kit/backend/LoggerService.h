#pragma once
// The logger service's tag operations. (Its profiler-log upload waits for the configuration
// service's client.)
#include <memory>
#include <string>

#include "api/gameapi/model/UserTag.h"
#include "engine/tasks/Task.h"

namespace kit {

class LoggerService {
public:
    void Init() {}
    void SetUserTag(const std::string& tag, const std::string& company);  // sent without waiting
    engine::Task<std::shared_ptr<api::gameapi::model::UserTag>> GetUserTag();
};

}  // namespace kit
