#pragma once
// The kit's start-up keeps its steps, adapters and back-end facade for the process: a test that
// starts the game anew forgets them first, as a fresh launch has none (a kept attribution adapter
// announces no second start, and the back-end step that waits for it never runs). Its includes
// name the generated clients: a test using it is in the list of tests/CMakeLists.txt that sees them.
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/social/FacebookService.h"
#include "kit/startup/AppInitializer.h"

namespace test {

inline void ForgetKitStart() {
    kit::ZelvoApi::ResetForTests();
    kit::ApiUtil::ResetForTests();
    kit::AppInitializer::ResetForTests();
    kit::ZelvoThirdPartyInitiator::ResetForTests();
    kit::AdjustAdapter::ResetForTests();
    kit::ZelvoUserSegmentationService::ResetForTests();
    kit::ZelvoUserSegmentationConfig::ResetForTests();  // else each start wraps the game's setter once more
    kit::FacebookService::ResetForTests();
}

}  // namespace test
