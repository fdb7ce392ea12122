#include "kit/backend/ZelvoApi.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"
#include "kit/backend/Unanswered.h"
#include "kit/backend/ZelvoLoggerForApi.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {
namespace {

constexpr const char* kMigrateKey = "migrate_authentication_fix";

std::mutex& InitLock() {
    static std::mutex m;
    return m;
}
engine::Task<>& InitTask() {
    static engine::Task<> task;
    return task;
}
std::unique_ptr<ZelvoApi>& Slot() {
    static std::unique_ptr<ZelvoApi> instance = std::make_unique<ZelvoApi>();
    return instance;
}

}  // namespace

KitEvent<> ZelvoApi::OnInitialized;
KitEvent<> ZelvoApi::ServicesCreated;

void ZelvoApi::Init(std::shared_ptr<IAttributionFetcher> attributionFetcher) {
    const std::string gameId = ZelvoConfig::Instance().GameId();
    if (gameId.find_first_not_of(" \t\r\n") == std::string::npos) {
        engine::Log::Error("GameId is required but was not set.");
        throw std::invalid_argument("GameId is required (Parameter 'GameId')");
    }
    if (!attributionFetcher) throw std::invalid_argument("Value cannot be null. (Parameter 'attributionFetcher')");
    std::lock_guard lock(InitLock());
    if (InitTask().valid()) return;
    const bool migrate = engine::PlayerPrefs::HasKey(kMigrateKey);
    if (migrate) engine::PlayerPrefs::DeleteKey(kMigrateKey);
    GetInstance()._attributionFetcher = std::move(attributionFetcher);
    InitTask() = InitInternalAsync(gameId, migrate);
}

ZelvoApi& ZelvoApi::GetInstance() {
    if (!Slot()) {
        engine::Log::Error("ZelvoApi is not initialized");
        throw std::runtime_error("ZelvoApi is not initialized");
    }
    return *Slot();
}

engine::Task<> ZelvoApi::InitInternalAsync(std::string gameId, bool migrateAuthentication) {
    StartRequests::FacadeStartBegun();
    try {
        co_await GetInstance().InitAsync(gameId, migrateAuthentication);
    } catch (const std::exception& e) {
        StartRequests::FacadeStartEnded();
        engine::Log::Exception(e);
        throw;
    }
    StartRequests::FacadeStartEnded();
    GetInstance()._isInitialized = true;
    OnInitialized.InvokeEach("OnInitialized");
}

engine::Task<> ZelvoApi::InitAsync(std::string gameId, bool migrateAuthentication) {
    ApiUtil::Init(gameId, engine::Application::persistentDataPath().string(), std::make_shared<ZelvoLoggerForApi>());
    if (migrateAuthentication) {
        ApiUtil::Authentication()->Logout();
        co_await engine::Delay(100);
    }
    co_await _authService.AuthenticateAsync(*_attributionFetcher);
    ZelvoLogger::Log("[ZelvoSdkCheck] ZelvoApi: User authenticated successfully.");
    _progressService.Init();
    _loggerService.Init();
    _profileService.Init();
    _userTagService.Init();
    _testService.Init();
    _isServicesCreated = true;
    ServicesCreated.InvokeEach("ServicesCreated");
}

IAttributionFetcher* ZelvoApi::AttributionFetcher() { return GetInstance()._attributionFetcher.get(); }
AuthService& ZelvoApi::AuthenticationService() { return GetInstance()._authService; }
ProgressService& ZelvoApi::ProgressService() { return GetInstance()._progressService; }
LoggerService& ZelvoApi::LoggerService() { return GetInstance()._loggerService; }
ProfileService& ZelvoApi::ProfileService() { return GetInstance()._profileService; }
RewardAppOfferService& ZelvoApi::RewardAppOfferService() { return GetInstance()._rewardAppOfferService; }
UserTagService& ZelvoApi::UserTagService() { return GetInstance()._userTagService; }
TestService& ZelvoApi::TestService() { return GetInstance()._testService; }
bool ZelvoApi::IsServicesCreated() { return GetInstance()._isServicesCreated; }
bool ZelvoApi::IsInitialized() { return GetInstance()._isInitialized; }
const engine::Task<>& ZelvoApi::StartUp() { return InitTask(); }

void ZelvoApi::OnApplicationResume() {
    auto& self = GetInstance();
    if (self._isServicesCreated && self._attributionFetcher) self._authService.Retry(*self._attributionFetcher);
}
void ZelvoApi::OnConnectionRegained() { OnApplicationResume(); }

void ZelvoApi::ResetForTests() {
    BackendWorkers::JoinAll();
    std::lock_guard lock(InitLock());
    InitTask() = {};
    Slot() = std::make_unique<ZelvoApi>();
    OnInitialized.Clear();
    ServicesCreated.Clear();
    StartRequests::Reset();
    UnansweredRequests::Reset();
}

}  // namespace kit
