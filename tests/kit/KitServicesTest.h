#pragma once
// The kit's fixture with the platform stand-ins at their defaults and an in-memory preference
// store, for the services that reach the SDKs.
#include <memory>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/KitTest.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/consent/ZelvoConsentState.h"
#include "platform/StandIns.h"

namespace test {

class KitServicesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        platform::StandIns::ResetForTests();
        kit::ZelvoFirebaseService::ResetForTests();
        kit::ZelvoConsentState::ResetForTests();
    }
    void TearDown() override {
        kit::ZelvoFirebaseService::ResetForTests();
        kit::ZelvoConsentState::ResetForTests();
        platform::StandIns::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        KitTest::TearDown();
    }
};

}  // namespace test
