#include "kit/core/SDKInitConfig.h"

#include <stdexcept>

#include "kit/core/KitErrors.h"

namespace kit {

SDKInitConfig::SDKInitConfig(std::string sdkId, InitFunction initializationFunction, int priority,
                             std::vector<std::string> dependencies, std::vector<std::string> softDependencies,
                             int delayBeforeInitMs, int delayAfterInitMs, bool shouldInitialize, int timeoutMs,
                             CompletedCallback onCompleted, FailedCallback onFailed)
    : InitializationFunction(std::move(initializationFunction)),
      OnInitializationCompletedCallback(std::move(onCompleted)),
      OnInitializationFailedCallback(std::move(onFailed)),
      sdkId_(std::move(sdkId)),
      priority_(priority),
      hard_(std::move(dependencies)),
      soft_(std::move(softDependencies)),
      delayBefore_(delayBeforeInitMs),
      delayAfter_(delayAfterInitMs),
      shouldInitialize_(shouldInitialize),
      timeout_(timeoutMs) {
    if (sdkId_.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'sdkId')");
    if (!InitializationFunction) throw std::invalid_argument("Value cannot be null. (Parameter 'initializationFunction')");
}

engine::Task<bool> SDKInitConfig::InitializeAsync() {
    if (!InitializationFunction)
        throw InvalidOperationError("InitializationFunction is not set for SDK '" + sdkId_ + "'");
    // Keeps the function alive while its task runs, should the step be changed meanwhile.
    InitFunction fn = InitializationFunction;
    co_return co_await fn();
}

void SDKInitConfig::OnInitializationCompleted() {
    if (OnInitializationCompletedCallback) OnInitializationCompletedCallback();
}

void SDKInitConfig::OnInitializationFailed(std::exception_ptr exception) {
    if (OnInitializationFailedCallback) OnInitializationFailedCallback(std::move(exception));
}

SDKInitConfig& SDKInitConfig::WithHardDependencies(std::vector<std::string> dependencies) {
    hard_ = std::move(dependencies);
    return *this;
}
SDKInitConfig& SDKInitConfig::WithSoftDependencies(std::vector<std::string> softDependencies) {
    soft_ = std::move(softDependencies);
    return *this;
}
SDKInitConfig& SDKInitConfig::WithDelays(int beforeMs, int afterMs) {
    delayBefore_ = beforeMs;
    delayAfter_ = afterMs;
    return *this;
}
SDKInitConfig& SDKInitConfig::WithTimeout(int timeoutMs) {
    timeout_ = timeoutMs;
    return *this;
}
SDKInitConfig& SDKInitConfig::WithCallbacks(CompletedCallback onCompleted, FailedCallback onFailed) {
    OnInitializationCompletedCallback = std::move(onCompleted);
    OnInitializationFailedCallback = std::move(onFailed);
    return *this;
}
SDKInitConfig& SDKInitConfig::WithCondition(bool condition) {
    shouldInitialize_ = condition;
    return *this;
}

}  // namespace kit
