#pragma once
// A start-up step built from values and a function.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/core/ISDKInitConfig.h"

namespace kit {

class SDKInitConfig : public ISDKInitConfig {
public:
    using InitFunction = std::function<engine::Task<bool>()>;
    using CompletedCallback = std::function<void()>;
    using FailedCallback = std::function<void(std::exception_ptr)>;

    // An empty id or function throws std::invalid_argument naming "sdkId" or
    // "initializationFunction".
    SDKInitConfig(std::string sdkId, InitFunction initializationFunction, int priority = 0,
                  std::vector<std::string> dependencies = {}, std::vector<std::string> softDependencies = {},
                  int delayBeforeInitMs = 0, int delayAfterInitMs = 0, bool shouldInitialize = true,
                  int timeoutMs = 10000, CompletedCallback onCompleted = {}, FailedCallback onFailed = {});

    std::string SdkId() const override { return sdkId_; }
    int Priority() const override { return priority_; }
    std::vector<std::string> HardDependencies() const override { return hard_; }
    std::vector<std::string> SoftDependencies() const override { return soft_; }
    int DelayBeforeInitMs() const override { return delayBefore_; }
    int DelayAfterInitMs() const override { return delayAfter_; }
    bool ShouldInitialize() const override { return shouldInitialize_; }
    int TimeoutMs() const override { return timeout_; }
    // Fails with InvalidOperationError when the function was taken away.
    engine::Task<bool> InitializeAsync() override;
    void OnInitializationCompleted() override;
    void OnInitializationFailed(std::exception_ptr exception) override;

    InitFunction InitializationFunction;
    CompletedCallback OnInitializationCompletedCallback;
    FailedCallback OnInitializationFailedCallback;

    void SetHardDependencies(std::vector<std::string> v) { hard_ = std::move(v); }
    void SetSoftDependencies(std::vector<std::string> v) { soft_ = std::move(v); }
    void SetDelayBeforeInitMs(int ms) { delayBefore_ = ms; }
    void SetDelayAfterInitMs(int ms) { delayAfter_ = ms; }
    void SetShouldInitialize(bool v) { shouldInitialize_ = v; }
    void SetTimeoutMs(int ms) { timeout_ = ms; }

    // Builders: set and return the same step.
    SDKInitConfig& WithHardDependencies(std::vector<std::string> dependencies);
    SDKInitConfig& WithSoftDependencies(std::vector<std::string> softDependencies);
    SDKInitConfig& WithDelays(int beforeMs, int afterMs);
    SDKInitConfig& WithTimeout(int timeoutMs);
    SDKInitConfig& WithCallbacks(CompletedCallback onCompleted, FailedCallback onFailed);
    SDKInitConfig& WithCondition(bool condition);

private:
    std::string sdkId_;
    int priority_;
    std::vector<std::string> hard_, soft_;
    int delayBefore_, delayAfter_;
    bool shouldInitialize_;
    int timeout_;
};

}  // namespace kit
