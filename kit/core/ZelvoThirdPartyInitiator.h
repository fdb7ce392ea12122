#pragma once
// The start-up scheduler: runs the given steps as a dependency graph on the main thread. A
// step starts once its hard dependencies have completed and its soft ones have ended in any
// way; among steps that become ready together the higher priority starts first (equal ones
// in the given order). Steps that can never become ready are failed once nothing else runs.
// Every step's result stays readable after the run until the next Init.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/core/ISDKInitConfig.h"
#include "kit/core/InitializationResult.h"
#include "kit/core/KitEvent.h"
#include "kit/core/SdkInitResult.h"

namespace kit {

class ZelvoThirdPartyInitiator {
public:
    using Step = std::shared_ptr<ISDKInitConfig>;

    // One run at a time: a second call while one runs fails its own task with
    // InvalidOperationError and leaves the running one alone.
    static engine::Task<InitializationResult> Init(std::vector<Step> configs);
    // The result of that step in the current or last run (Pending from the moment Init has
    // registered it); null for an id not given.
    static std::shared_ptr<SdkInitResult> GetSdkResult(std::string_view sdkId);
    static bool IsInitializing();

    // Once per skipped step at registration, per step that ended running, per step that could
    // never become ready. Each handler runs on its own: one that throws is logged, and neither
    // the step nor the run fails by it.
    static inline KitEvent<const SdkInitResult&> OnSdkInitialized;
    // Once at the end of a run, before Init's result is delivered.
    static inline KitEvent<const InitializationResult&> OnAllSdksInitialized;

    static void ResetForTests();
};

}  // namespace kit
