/*
 * Supplies the fixture that the back-end tests derive from. SetUp makes the folder and points the
 * clients at the loopback server before it resets the facade; TearDown resets the facade first,
 * then the addresses and the key store, and deletes the folder near the end. A test calls StartUp
 * to hand the fake fetcher to the facade and wait for it, then checks with Count what the server
 * received. The addresses and the key store folder are static state, so a derived fixture has to
 * call both base methods.
 */
#pragma once
// The kit against the loopback back end: a temporary data folder and key store, every client
// pointed at the loopback server, an attribution source with fixed answers, and waits for the
// requests that run on real threads.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Application.h"
#include "kit/KitTest.h"
#include "kit/attribution/IAttributionFetcher.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/IDefaults.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoConfig.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackBackend.h"

namespace test {

using loopback::LoopbackBackend;

// Its tasks are complete when returned, so nothing waits on attribution. The user info test
// searches the clipboard and the log for the three ids below, so changing one here means changing
// it there.
class FakeFetcher : public kit::IAttributionFetcher {
public:
    bool adIdsAllowed = true;
    bool AreAdIdsAllowed() const override { return adIdsAllowed; }
    engine::Task<std::string> GetAdjustIdAsync() override { return engine::FromResult<std::string>("adjust-device-1"); }
    engine::Task<std::optional<std::string>> GetAdjustIdfvAsync() override {
        return engine::FromResult<std::optional<std::string>>("idfv-1");
    }
    engine::Task<std::optional<std::string>> GetVendorIdAsync() override {
        return engine::FromResult<std::optional<std::string>>("gaid-1");
    }
    std::string GetNetworkInfo() const override { return "Organic Net"; }
    std::string GetCampaignInfo() const override { return "spring"; }
    std::string GetChannelInfo() const override { return "tracker-7"; }
    std::string GetOfferIdInfo() const override { return ""; }
};

template <class C>
inline void PointAt(const std::string& url) {
    C::SetDefaultBasePath(url);
    // The shared configuration is cleared together with the path, so one made for the previous
    // address is not carried over.
    api::GlobalConfiguration<C>::SetInstance(nullptr);
}

class BackendTest : public KitTest {
protected:
    LoopbackBackend server;
    // Process id and random number keep two runs apart, which matters because TearDown deletes the
    // whole folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("facade-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::shared_ptr<FakeFetcher> fetcher = std::make_shared<FakeFetcher>();

    void SetUp() override {
        KitTest::SetUp();
        std::filesystem::create_directories(dir);
        engine::Application::setPersistentDataPath(dir);
        platform::SecureKeyStore::SetFolder(dir);
        Point(server.BaseUrl());
        kit::ZelvoConfig::Instance().gameId = "game-1";
        kit::ZelvoConfig::Instance().ZelvoLoggerLogLevel = kit::ZelvoLogger::LogLevel::Info;
        kit::ZelvoApi::ResetForTests();
    }
    void TearDown() override {
        kit::ZelvoApi::ResetForTests();
        kit::ApiUtil::ResetForTests();
        // The static addresses outlive this fixture's server. The .invalid domain is reserved and
        // does not resolve, so a late request fails instead of reaching another test's server.
        Point("https://backend.invalid");
        platform::SecureKeyStore::ResetForTests();
        std::filesystem::remove_all(dir);
        KitTest::TearDown();
    }
    static void Point(const std::string& url) {
        PointAt<api::authserver::Client>(url);
        PointAt<api::gameapi::Client>(url);
        PointAt<api::levelapi::Client>(url);
        PointAt<api::profileapi::Client>(url);
        PointAt<api::configapi::Client>(url);
        kit::IDefaults::RewardApiUrl = url;
    }
    bool StartUp() {
        kit::ZelvoApi::Init(fetcher);
        // The condition calls the facade's StartUp afresh whenever it is evaluated. It tests for
        // completion, not success.
        return WaitFor([] { return kit::ZelvoApi::StartUp().IsCompleted(); });
    }
    size_t Count(const std::string& path) const {
        size_t n = 0;
        // The whole path has to match, and the HTTP method is ignored: a read and a store on one
        // path count as 2.
        for (const auto& r : server.Requests()) n += r.Path == path;
        return n;
    }
};

}  // namespace test
