#pragma once
// The contract of one start-up step.
#include <exception>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace kit {

class ISDKInitConfig {
public:
    virtual ~ISDKInitConfig() = default;
    virtual std::string SdkId() const = 0;
    virtual int Priority() const = 0;                                // higher starts first
    virtual std::vector<std::string> HardDependencies() const = 0;   // must end Completed
    virtual std::vector<std::string> SoftDependencies() const = 0;   // must end in any way
    virtual int DelayBeforeInitMs() const = 0;                       // 0 or less: none
    virtual int DelayAfterInitMs() const = 0;
    virtual bool ShouldInitialize() const = 0;                       // false: Skipped
    virtual int TimeoutMs() const = 0;                               // 0 or less: no limit
    virtual engine::Task<bool> InitializeAsync() = 0;                // true: success
    virtual void OnInitializationCompleted() = 0;
    virtual void OnInitializationFailed(std::exception_ptr exception) = 0;
};

}  // namespace kit
