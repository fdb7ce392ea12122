#pragma once
// The consent flow of the consent SDK at start-up, retried while ads may not be requested (every
// 30 s of game time, at most 10 counted attempts, and when the app regains focus 30 s or more
// after the last attempt); the kit's two consent answers (may ads be requested, has the player
// opted out of the sale of data) and the privacy-options form. SDK callbacks may come on any
// thread: they post their effects to the main thread.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "kit/consent/DoNotSell.h"
#include "kit/core/SingletonBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

enum class ZelvoGdprType { Default = 0, None = 1 };

class ZelvoGdprManager : public SingletonBehaviour<ZelvoGdprManager> {
public:
    static constexpr float RetryIntervalSeconds = 30;
    static constexpr int MaxTimedRetries = 10;
    static constexpr std::string_view LEGACY_DO_NOT_SELL_KEY = DoNotSell::LEGACY_DO_NOT_SELL_KEY;

    // The live manager, or a new kept object "ZelvoGdprManager" carrying one.
    static ZelvoGdprManager& Instance();
    // The hashed ids of test devices for the consent SDK's debug settings (a build setting).
    static std::vector<std::string>& TestDeviceHashedIds();

    // `initAdManager` runs once, on the main thread, when the first flow has ended.
    void Init(std::function<void()> initAdManager);
    static bool IsInitialized();
    static int SubscribeOnInitialize(std::function<void()> onInitialized);
    static void UnsubscribeOnInitialize(int id);
    static bool CanRequestAds();
    static bool IsDoNotSell() { return DoNotSell::IsDoNotSell(); }
    static inline KitEvent<bool>& DoNotSellChanged = DoNotSell::DoNotSellChanged;
    static ZelvoGdprType GetGdprType();
    static void ShowPrivacyOptionsForm();
    static bool IsPrivacyFormOpen();
    void ScheduleRetryIfNeeded();
    // The consent part of the start-up's session line.
    static std::string SessionLineText();

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    static void Describe(engine::TypeBuilder<ZelvoGdprManager>& t);
    static void ResetForTests();

private:
    void EndFirstFlow(std::string outcome, std::optional<std::string> error);
    void LogConsentResult(const std::string& outcome, const std::optional<std::string>& error) const;
    engine::Routine RetryLoop();
    bool CanRetryNow() const;
    void RetryConsentFlow();
    void FinishRetry(std::string outcome, std::optional<std::string> error);
    static void ShowPrivacyOptions();

    std::function<void()> initAdManager_;
    double startedAt_ = 0;
    std::atomic<bool> firstFlowEnded_{false};
    bool startupFlowDone_ = false;
    bool needsRetry_ = false;
    bool retryInProgress_ = false;
    bool retryLoopRunning_ = false;
    double lastAttemptRealtime_ = -1e300;
};

}  // namespace kit
