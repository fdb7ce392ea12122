#pragma once
// The kit's single entry to the back end. Init starts the start-up once, on the main thread: the
// API utility, the device's account (its requests off the main thread), then the services;
// ServicesCreated and OnInitialized follow. The services read the account's token on every
// request, so a refresh or a social link reaches them at once.
#include <atomic>
#include <memory>

#include "engine/tasks/Task.h"
#include "kit/attribution/IAttributionFetcher.h"
#include "kit/backend/AuthService.h"
#include "kit/backend/LoggerService.h"
#include "kit/backend/ProfileService.h"
#include "kit/backend/ProgressService.h"
#include "kit/backend/RewardAppOfferService.h"
#include "kit/backend/TestService.h"
#include "kit/backend/UserTagService.h"
#include "kit/core/KitEvent.h"

namespace kit {

class ZelvoApi {
public:
    static void Init(std::shared_ptr<IAttributionFetcher> attributionFetcher);
    static ZelvoApi& GetInstance();

    static IAttributionFetcher* AttributionFetcher();
    static kit::AuthService& AuthenticationService();
    static kit::ProgressService& ProgressService();
    static kit::LoggerService& LoggerService();
    static kit::ProfileService& ProfileService();
    static kit::RewardAppOfferService& RewardAppOfferService();
    static kit::UserTagService& UserTagService();
    static kit::TestService& TestService();
    static bool IsServicesCreated();
    static bool IsInitialized();
    static const engine::Task<>& StartUp();  // the start-up task; invalid before Init

    // Authenticates again when the run has no account yet: the game calls these on resume and
    // when the connection comes back.
    static void OnApplicationResume();
    static void OnConnectionRegained();

    static KitEvent<> OnInitialized;
    static KitEvent<> ServicesCreated;

    static void ResetForTests();

private:
    engine::Task<> InitAsync(std::string gameId, bool migrateAuthentication);
    static engine::Task<> InitInternalAsync(std::string gameId, bool migrateAuthentication);

    std::shared_ptr<IAttributionFetcher> _attributionFetcher;
    kit::AuthService _authService;
    kit::ProgressService _progressService;
    kit::LoggerService _loggerService;
    kit::ProfileService _profileService;
    kit::UserTagService _userTagService;
    kit::TestService _testService;
    kit::RewardAppOfferService _rewardAppOfferService;
    // Read from any thread (ad analytics asks from its worker).
    std::atomic<bool> _isInitialized{false};
    std::atomic<bool> _isServicesCreated{false};
};

}  // namespace kit
