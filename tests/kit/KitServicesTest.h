#pragma once
// The kit's fixture with the platform stand-ins at their defaults and an in-memory preference
// store, for the services that reach the SDKs.
#include <memory>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/KitTest.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/consent/DoNotSell.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "kit/debug/QaPairingDebugOptions.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "kit/social/FacebookService.h"
#include "kit/startup/AppInitializer.h"
#include "platform/StandIns.h"

namespace test {

// Derive from this instead of KitTest when the code under test reaches an SDK or stores
// preferences. An override of SetUp or TearDown has to call this one.
class KitServicesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Installed before the resets, so a service that touches preferences while resetting finds
        // the in-memory store.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        platform::StandIns::ResetForTests();
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        platform::StandIns::ResetForTests();
        // The store is given up only after the services have been reset, as they may still use it
        // until then.
        engine::PlayerPrefs::Use(nullptr);
        KitTest::TearDown();
    }

protected:
    // A service with static state has to be listed here, or what one test leaves in it reaches the
    // next test in the same process.
    static void ResetServices() {
        kit::ZelvoFirebaseService::ResetForTests();
        kit::ZelvoConsentState::ResetForTests();
        kit::DoNotSell::ResetForTests();
        kit::ZelvoGdprManager::ResetForTests();
        kit::AdjustAdapter::ResetForTests();
        kit::ZelvoUserSegmentationService::ResetForTests();
        kit::ZelvoUserSegmentationConfig::ResetForTests();
        kit::FacebookService::ResetForTests();
        kit::ZelvoLoggingCollector::ResetForTests();
        kit::LogDeliveryService::ResetForTests();
        kit::AppInitializer::ResetForTests();
        kit::CrossPromoController::ResetForTests();
        kit::ZelvoPrivacy::ResetForTests();
        kit::DebugOptionRegistry::ResetForTests();
        kit::QaPairingDebugOptions::ResetForTests();
        kit::AdAnalyticsService::ResetForTests();  // the ad service's start sets its back end and context
    }
};

}  // namespace test
