#pragma once
// The kit's start-up component, placed in the game's first scene: on creation it applies the
// kit configuration asset; on its first frame it waits 100 ms, writes the session line, runs
// the game's pre-initializers, hands the game's ad and user-segmentation components to the kit
// and gives the eight start-up steps to the scheduler. Kept across scene loads; one a process.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "kit/core/ISDKInitConfig.h"
#include "kit/core/SingletonBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class AppPreInitializerBehaviourBase;
class ZelvoAdServiceConfigBehaviourBase;
class ZelvoAdSettings;
class ZelvoConfigAsset;
class ZelvoUserSegmentationConfigBehaviourBase;

class AppInitializer : public SingletonBehaviour<AppInitializer> {
public:
    enum class SdkId { CmpAtt, AdManager, Firebase, AdjustPart1, AdjustPart2, Facebook, ZelvoApi, RemoteConfig };
    static std::string_view Name(SdkId id);

    static constexpr int RemoteConfigWaitTimeoutMs = 5000;
    static constexpr int FirstFrameDelayMs = 100;
    static constexpr int AdManagerDelayMs = 1500;
    // The steps that end on a service's announcement or callback would otherwise hold their
    // dependants (and the end of the run) for good when the service never answers.
    static constexpr int AttributionStartTimeoutMs = 10000;
    static constexpr int FirebaseStartTimeoutMs = 15000;
    static constexpr int ConsentStartTimeoutMs = 15000;

    // --- editor fields ---
    // The kit configuration asset's path below assets/ (empty: not assigned).
    std::string zelvoConfigAsset;
    engine::Ref<ZelvoAdServiceConfigBehaviourBase> zelvoAdServiceConfigBehaviour;
    engine::Ref<ZelvoUserSegmentationConfigBehaviourBase> zelvoUserSegmentationConfigBehaviour;
    // The ad settings asset's path below assets/ (empty: not assigned).
    std::string zelvoAdSettings;
    std::vector<engine::Ref<AppPreInitializerBehaviourBase>> preInitializers;

    // The configuration and ad settings themselves; read from the asset fields on creation
    // unless set before (a test may hand them in directly).
    std::shared_ptr<const ZelvoConfigAsset> ConfigAsset;
    std::shared_ptr<const ZelvoAdSettings> AdSettings;

    void Awake() override;
    void Start() override;

    // The eight steps in list order, as the scheduler is given them.
    static std::vector<std::shared_ptr<ISDKInitConfig>> BuildSteps(std::shared_ptr<const ZelvoAdSettings> adSettings);
    // "[ZelvoSdkCheck] Session: gameId=... attBefore=n/a"; `adSettings` may be null.
    static std::string SessionLine(const ZelvoAdSettings* adSettings);

    // The start-up sequence of this run (invalid before the first frame's wait has ended).
    const engine::Task<>& Sequence() const { return sequence_; }

    static void Describe(engine::TypeBuilder<AppInitializer>& t);
    static void ResetForTests();

private:
    void ApplyBootstrapConfig();
    void WriteSessionLine() const;
    engine::Task<> FirstFrame();
    engine::Task<> RunStartupSequence();
    engine::Task<> RunPreInitializers();
    void HandOverGameConfiguration();

    bool _bootstrapConfigApplied = false;
    engine::Task<> sequence_;
};

}  // namespace kit
