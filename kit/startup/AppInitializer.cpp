/*
 * Loads the configuration named by the scene component's editor fields and drives one start-up run
 * from it. Awake loads the assets and applies the configuration; Start then launches FirstFrame,
 * which waits and awaits RunStartupSequence. The sequence reads state left by earlier stages: the
 * session line needs the applied configuration, and the game's components are registered before
 * the steps that may ask for them are scheduled. An exception from a pre-initializer ends the run
 * before a step is built, while failed steps come back in the scheduler's result and are logged by
 * name.
 */
#include "kit/startup/AppInitializer.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/ads/ZelvoAdServiceConfigBehaviourBase.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/ads/ZelvoAdSettingsAsset.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/attribution/ZelvoUserSegmentationConfigBehaviourBase.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/KitErrors.h"
#include "kit/core/SDKInitConfig.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoConfigAsset.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "kit/startup/AppPreInitializerBehaviourBase.h"
#include "kit/startup/StartupSteps.h"

namespace kit {

ENGINE_REGISTER_COMPONENT(AppInitializer);

// ConfigAsset and AdSettings are left out of the registration: they are filled in Awake from the
// two path fields, or set by code beforehand.
void AppInitializer::Describe(engine::TypeBuilder<AppInitializer>& t) {
    t.Field("zelvoConfigAsset", &AppInitializer::zelvoConfigAsset)
        .Field("zelvoAdServiceConfigBehaviour", &AppInitializer::zelvoAdServiceConfigBehaviour)
        .Field("zelvoUserSegmentationConfigBehaviour", &AppInitializer::zelvoUserSegmentationConfigBehaviour)
        .Field("zelvoAdSettings", &AppInitializer::zelvoAdSettings)
        .Field("preInitializers", &AppInitializer::preInitializers);
}

namespace {

// The game's components live on the initializer's kept object; the kit holds them only through
// these, which do nothing once a component is gone.
class AdConfigForwarder : public IZelvoAdServiceConfigApplier {
public:
    explicit AdConfigForwarder(engine::Ref<ZelvoAdServiceConfigBehaviourBase> c) : component_(std::move(c)) {}
    void Apply(ZelvoAdServiceConfig& config) override {
        if (ZelvoAdServiceConfigBehaviourBase* c = component_.tryGet()) c->Apply(config);
    }

private:
    engine::Ref<ZelvoAdServiceConfigBehaviourBase> component_;
};

class SegmentationConfigForwarder : public IZelvoUserSegmentationConfigApplier {
public:
    engine::Ref<ZelvoUserSegmentationConfigBehaviourBase> component;
    void Apply(ZelvoUserSegmentationConfig& config) override {
        if (ZelvoUserSegmentationConfigBehaviourBase* c = component.tryGet()) c->Apply(config);
    }
};

// Configure is given a raw pointer to this object, so it must outlive the component that
// registered it; a function-local static does. A later hand-over swaps the component inside the
// same forwarder.
SegmentationConfigForwarder& SegmentationForwarder() {
    static SegmentationConfigForwarder forwarder;
    return forwarder;
}

// The dash stands both for missing settings and for a mediation value outside the three cases, so
// the session line keeps its field either way.
std::string MediationName(const ZelvoAdSettings* settings) {
    if (!settings) return "-";
    switch (settings->AndroidMediation()) {
        case MediationType::MaxAndAdmob: return "MaxAndAdmob";
        case MediationType::AdmobMediation: return "AdmobMediation";
        case MediationType::CloudXMaxAdmobMediation: return "CloudXMaxAdmobMediation";
    }
    return "-";
}

// The separator goes in front of an id once there is text before it: {"Firebase", "Facebook"} with
// ", " gives "Firebase, Facebook", and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& ids, std::string_view separator) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : std::string(separator)) + id;
    return out;
}

using Step = std::shared_ptr<ISDKInitConfig>;

// The step's id text comes from Name, the same source BuildSteps uses for the dependency lists, so
// the two cannot drift apart. The delay and the timeout are neighbouring integers, so a step that
// needs just a timeout must still pass 0 for the delay.
Step MakeStep(AppInitializer::SdkId id, SDKInitConfig::InitFunction run, int priority, std::vector<std::string> hard,
              std::vector<std::string> soft, int delayBeforeMs = 0, int timeoutMs = 0) {
    return std::make_shared<SDKInitConfig>(std::string(AppInitializer::Name(id)), std::move(run), priority, std::move(hard),
                                           std::move(soft), delayBeforeMs, 0, true, timeoutMs);
}

}  // namespace

// These texts are the steps' identities: dependencies are matched by them and failures are
// reported with them, so they must stay distinct. The empty text after the switch is reached only
// by a value outside the enum.
std::string_view AppInitializer::Name(SdkId id) {
    switch (id) {
        case SdkId::CmpAtt: return "CmpAtt";
        case SdkId::AdManager: return "AdManager";
        case SdkId::Firebase: return "Firebase";
        case SdkId::AdjustPart1: return "AdjustPart1";
        case SdkId::AdjustPart2: return "AdjustPart2";
        case SdkId::Facebook: return "Facebook";
        case SdkId::ZelvoApi: return "ZelvoApi";
        case SdkId::RemoteConfig: return "RemoteConfig";
    }
    return "";
}

// The base class runs first because it settles which instance is kept; a duplicate stops here and
// neither loads nor applies anything.
void AppInitializer::Awake() {
    SingletonBehaviour<AppInitializer>::Awake();
    if (!IsKeptInstance()) return;
    // A configuration set beforehand wins over the path. When loading gives nothing, ConfigAsset
    // stays null and ApplyBootstrapConfig falls back to the defaults with a warning.
    if (!ConfigAsset && !zelvoConfigAsset.empty())
        if (std::optional<ZelvoConfigAsset> asset = ZelvoConfigAsset::Load(zelvoConfigAsset))
            ConfigAsset = std::make_shared<const ZelvoConfigAsset>(std::move(*asset));
    if (!AdSettings && !zelvoAdSettings.empty()) AdSettings = ZelvoAdSettingsAsset::Load(zelvoAdSettings);
    ApplyBootstrapConfig();
}

// Called from Awake and again at the head of the sequence, where it normally finds the work done.
// The flag is set before the null check, so the warning is logged once, and an asset assigned
// after the first call is not applied.
void AppInitializer::ApplyBootstrapConfig() {
    if (_bootstrapConfigApplied) return;
    _bootstrapConfigApplied = true;
    if (!ConfigAsset) {
        engine::Log::Warning(
            "ZelvoConfigAsset is not assigned on AppInitializer. Falling back to default/legacy ZelvoConfig values.");
        return;
    }
    ZelvoConfig::Instance().Apply(ConfigAsset.get());
}

void AppInitializer::Start() {
    if (!IsKeptInstance()) return;
    sequence_ = FirstFrame();
}

// The end of the line for start-up errors: a standard exception from the sequence is logged here
// and the task still completes normally. The wait itself is outside the try block.
engine::Task<> AppInitializer::FirstFrame() {
    co_await engine::Delay(FirstFrameDelayMs);
    try {
        co_await RunStartupSequence();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to initialize SDKs: ") + e.what());
    }
}

// Each stage is awaited or finished before the next. The steps are built after the
// pre-initializers, so AdSettings is read as it stands once the game's own work is done.
engine::Task<> AppInitializer::RunStartupSequence() {
    ApplyBootstrapConfig();
    WriteSessionLine();
    co_await RunPreInitializers();
    HandOverGameConfiguration();
    std::vector<Step> steps = BuildSteps(AdSettings);
    if (LogDeliveryService::LogDeliveryServiceEnabled()) {
        // The ids are copied out now because the step list is moved into the scheduler below and
        // cannot be read afterwards.
        std::vector<std::string> ids;
        for (const Step& s : steps) ids.push_back(s->SdkId());
        ZelvoLoggingCollector::OnStartupBegin(ids);
    }
    InitializationResult result = co_await ZelvoThirdPartyInitiator::Init(std::move(steps));
    ZelvoLoggingCollector::OnStartupComplete(&result);
    if (std::vector<std::string> failed = result.FailedSdks(); !failed.empty())
        engine::Log::Warning("Some SDKs failed: " + Join(failed, ", "));
    else
        engine::Log::Info("All SDKs initialized successfully!");
}

// Runs one pre-initializer at a time, so a later one can rely on the earlier ones having finished.
// The first that throws ends the loop and the ones behind it are not started.
engine::Task<> AppInitializer::RunPreInitializers() {
    for (size_t i = 0; i < preInitializers.size(); ++i) {
        AppPreInitializerBehaviourBase* pre = preInitializers[i].tryGet();
        // A missing entry is skipped but still counts: if entry 0 is gone and entry 1 throws, the
        // message says index 1, matching the editor's list.
        if (!pre) continue;
        const engine::ComponentTypeInfo* info = engine::TypeRegistry::Of(*pre);
        // The name is taken before the await, so the error message does not have to touch the
        // component after its own code has run.
        std::string typeName = info ? info->name : typeid(*pre).name();
        try {
            co_await pre->InitializeAsync();
        } catch (const std::exception& e) {
            // The original exception stays nested in the new one, and its text is also copied into
            // the message, since FirstFrame logs just the outer text.
            std::throw_with_nested(InvalidOperationError(
                fmt::format("Pre-initializer '{}' failed at index {}: {}", typeName, i, e.what())));
        }
    }
}

// A field left empty registers nothing. The ad forwarder is handed over with shared ownership, the
// segmentation one by address.
void AppInitializer::HandOverGameConfiguration() {
    if (zelvoAdServiceConfigBehaviour)
        ZelvoAdServiceConfig::Configure(std::make_shared<AdConfigForwarder>(zelvoAdServiceConfigBehaviour));
    if (zelvoUserSegmentationConfigBehaviour) {
        SegmentationForwarder().component = zelvoUserSegmentationConfigBehaviour;
        ZelvoUserSegmentationConfig::Configure(&SegmentationForwarder());
    }
}

std::vector<Step> AppInitializer::BuildSteps(std::shared_ptr<const ZelvoAdSettings> adSettings) {
    using enum SdkId;
    auto name = [](SdkId id) { return std::string(Name(id)); };
    // In each entry the two lists are the hard and then the soft dependencies. AdjustPart1,
    // AdjustPart2 and ZelvoApi form a hard chain, while consent and remote config are named as
    // soft ones. RemoteConfig needs a lambda to bind its own wait limit, and AdManager's lambda
    // holds a share of the settings so they live until the step runs. AdManagerDelayMs sits in the
    // delay position, where the first three entries pass 0 before their timeout.
    return {
        MakeStep(AdjustPart1, StartupSteps::StartAttribution, 100, {}, {}, 0, AttributionStartTimeoutMs),
        MakeStep(Firebase, StartupSteps::StartFirebase, 100, {}, {}, 0, FirebaseStartTimeoutMs),
        MakeStep(CmpAtt, StartupSteps::StartConsent, 100, {}, {}, 0, ConsentStartTimeoutMs),
        MakeStep(AdjustPart2, StartupSteps::EndAttributionFirstSessionDelay, 80, {name(AdjustPart1)}, {name(CmpAtt)}),
        MakeStep(ZelvoApi, StartupSteps::StartBackend, 70, {name(AdjustPart2)}, {}),
        MakeStep(Facebook, StartupSteps::StartSocial, 60, {}, {name(CmpAtt)}),
        MakeStep(RemoteConfig, [] { return StartupSteps::WaitForRemoteConfig(RemoteConfigWaitTimeoutMs); }, 90, {},
                 {name(Firebase)}),
        MakeStep(AdManager, [adSettings] { return StartupSteps::StartAds(adSettings); }, 80, {},
                 {name(RemoteConfig), name(CmpAtt)}, AdManagerDelayMs),
    };
}

std::string AppInitializer::SessionLine(const ZelvoAdSettings* adSettings) {
    const ZelvoConfig& config = ZelvoConfig::Instance();
    std::string line = "[ZelvoSdkCheck] Session: ";
    line += "gameId=" + config.GameId() + " sdk=4.0.0 ";
    line += fmt::format("app={} appVersion={} platform={} ", engine::Application::identifier(),
                        engine::Application::version(), "Android");
    line += fmt::format("os={} device={} developmentBuild={} ", engine::SystemInfo::operatingSystem(),
                        engine::SystemInfo::deviceModel(), ZelvoConfig::IsDevelopmentBuild() ? "True" : "False");
    line += fmt::format("mediation={} adjustEnv={} defines={} ", MediationName(adSettings),
                        config.AdjustEnvironment() == AdjustEnvironment::Sandbox ? "Sandbox" : "Production", "-");
    line += ZelvoGdprManager::SessionLineText();
    // The consent text is appended as it comes, so the space is added here; the pieces before it
    // end with their own.
    line += " attBefore=n/a";
    return line;
}

// The line is diagnostic, so a failure while building it becomes a warning. Let through, it would
// end the sequence before the first step.
void AppInitializer::WriteSessionLine() const {
    try {
        engine::Log::Info(SessionLine(AdSettings.get()));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[ZelvoSdkCheck] Session: unavailable error=") + e.what());
    }
}

void AppInitializer::ResetForTests() {
    ClearInstance();
    // The static forwarder outlives the instance, so its reference is dropped here or the next
    // test would start with the old component.
    SegmentationForwarder().component = nullptr;
}

}  // namespace kit
