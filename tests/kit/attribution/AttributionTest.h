#pragma once
// The kit's services with analytics up on the stand-ins, an attribution token configured and
// helpers to read what went to analytics and to the attribution SDK.
#include <string>
#include <vector>

#include "kit/KitServicesTest.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoConfig.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/AndroidSharedPreferences.h"
#include "platform/Attribution.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"

namespace test {

class AttributionTest : public KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        kit::ZelvoConfig::Instance().adjustAppToken = "app-token";
        // Info as a development build would log, short of the debug lines.
        kit::ZelvoConfig::Instance().ZelvoLoggerLogLevel = kit::ZelvoLogger::LogLevel::Info;
        kit::ThreadDispatcher::Init();
    }
    static void StartAnalytics() {
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetAnswer({platform::AnswerMode::AtOnce});
        kit::ZelvoFirebaseService::InitializeAsync();
    }
    // Consent known: outside the GDPR (everything allowed), or inside it with nothing consented.
    static void ConsentOutsideGdpr() {
        platform::AndroidSharedPreferences::PutInt("IABTCF_gdprApplies", 0);
        kit::ZelvoConsentState::PublishFromDevice();
    }
    static void ConsentRefusedInGdpr() {
        platform::AndroidSharedPreferences::PutInt("IABTCF_gdprApplies", 1);
        kit::ZelvoConsentState::PublishFromDevice();
    }
    // The analytics events whose names start with `prefix`, in order.
    static std::vector<std::string> Events(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& name : platform::AnalyticsRecorder::Names())
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }
    static std::vector<std::string> AttributionRequests() {
        std::vector<std::string> out;
        for (const auto& call : platform::Attribution::Calls())
            if (call.rfind("GetAttribution", 0) == 0) out.push_back(call);
        return out;
    }
    static platform::AttributionRecord Record(std::string network, std::string clickLabel = "", std::string campaign = "camp") {
        platform::AttributionRecord r;
        r.trackerToken = "tok";
        r.trackerName = "tracker";
        r.network = std::move(network);
        r.campaign = std::move(campaign);
        r.clickLabel = std::move(clickLabel);
        return r;
    }
};

}  // namespace test
