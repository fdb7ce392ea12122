/*
 * Waits until the player data and the remote configuration are there, then builds the popup and
 * hands the kit's InternetGate everything it asks the game for. Bootstrap makes the one persistent
 * instance, and Bind does the wiring as a routine. After that the gate drives the popup, whose
 * hooks take and release the game's pause. Each scene load refreshes the reached level and has the
 * gate judge anew. The instance handle, the level and the pause token are static, so the plain
 * callbacks can use them without an object.
 */
#include "game/services/MyInternetCheckManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/PauseRequests.h"
#include "game/services/FirebaseController.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/internetcheck/InternetCheckConfig.h"
#include "kit/internetcheck/InternetCheckRunner.h"
#include "kit/internetcheck/InternetConnectionMonitor.h"
#include "kit/internetcheck/InternetGate.h"

namespace game {
namespace {

namespace ic = kit::internetcheck;

engine::Ref<MyInternetCheckManager>& handle() {
    static engine::Ref<MyInternetCheckManager> manager;
    return manager;
}

// A copy taken when binding and at each scene load. The gate therefore sees a level reached during
// play only after the next scene has loaded.
int& reachedLevelNo() {
    static int level = 0;
    return level;
}

// The popup's request in the game's one owner of pauses.
PauseRequests::Token& pauseToken() {
    static PauseRequests::Token token = PauseRequests::None;
    return token;
}

// Holds one pause at most. A second request would overwrite the first token, and that pause could
// then no longer be released.
void HoldPause() {
    if (pauseToken() == PauseRequests::None) pauseToken() = PauseRequests::Pause();
}

// Object name in the prefab, then the key of its text; renaming an object there silently stops its
// translation.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {"TitleText", "network_popup_title"},
    {"DescriptionText", "network_popup_body_rew"},
    {"ButtonLabel", "network_popup_retry"},
};

}  // namespace

void MyInternetCheckManager::Describe(engine::TypeBuilder<MyInternetCheckManager>&) {}
ENGINE_REGISTER_COMPONENT(MyInternetCheckManager);

void MyInternetCheckManager::ResetAtLoad() {
    ic::InternetCheckConfigParser::Reset();
    ic::InternetGate::Reset();
    ic::InternetCheckRunner::Reset();
    ic::InternetConnectionMonitor::Reset();
    handle().reset();
    pauseToken() = PauseRequests::None;
}

void MyInternetCheckManager::Bootstrap() {
    // Repeated calls are harmless while the first instance lives.
    if (Instance()) return;
    engine::GameObject* host = engine::GameObject::Create("MyInternetCheckManager");
    engine::DontDestroyOnLoad(host);
    handle() = engine::Ref<MyInternetCheckManager>(host->AddComponent<MyInternetCheckManager>());
}

MyInternetCheckManager* MyInternetCheckManager::Instance() { return handle().tryGet(); }

// False as well before Bind has made the popup, so input is not held back during start-up.
bool MyInternetCheckManager::IsBlocking() {
    MyInternetCheckManager* m = Instance();
    return m && m->popup() && m->popup()->IsShowing();
}

void MyInternetCheckManager::Start() { StartCoroutine(Bind()); }

engine::Routine MyInternetCheckManager::Bind() {
    // The level comes from DataManager and the gate's configuration from FirebaseController, so
    // neither may be touched earlier.
    auto ready = [] { return DataManager::instance() != nullptr && FirebaseController::IsInitialized(); };
    co_await engine::WaitUntil(ready);
    // Created under this object's transform, so it shares the persistent host and survives scene
    // changes.
    engine::GameObject* made = engine::Prefabs::Instantiate(PopupResourcePath, transform());
    popup_ = made ? made->GetComponent<ic::TemplateInternetCheckPopup>() : nullptr;
    if (!popup_) {
        engine::Log::Error("MyInternetCheckManager: the popup prefab has no TemplateInternetCheckPopup");
        // Ends before any listener is added; bound_ stays false and OnDestroy has nothing to
        // remove.
        co_return;
    }
    ApplyTexts();
    popup_->pauseHooks = {[] { HoldPause(); }, [] { PauseRequests::Resume(pauseToken()); }};
    engine::Ref<MyInternetCheckManager> self(this);
    languageId_ = Strings::OnLanguageChanged.AddListener([self] {
        if (self) self->ApplyTexts();
    });
    // Read once by hand, because the scene already loaded will not raise the event handled below.
    reachedLevelNo() = DataManager::playerData().LastReachedLevel();
    sceneId_ = engine::SceneManager::sceneLoaded().AddListener([](engine::Scene, engine::LoadSceneMode) {
        // Refreshed before the gate reevaluates, so that its decision uses the new level.
        reachedLevelNo() = DataManager::playerData().LastReachedLevel();
        ic::InternetGate::Reevaluate();
    });
    bound_ = true;
    ic::InternetGateBindings bindings;
    // Parsed afresh on each request, so the gate gets whatever configuration text is current at
    // that moment.
    bindings.Config = [] {
        return std::optional<ic::InternetCheckConfig>(
            ic::InternetCheckConfigParser::FromJson(FirebaseController::GetInternetCheckConfigJson()));
    };
    bindings.ReachedLevelNo = [] { return reachedLevelNo(); };
    bindings.ShouldRunCheck = [] { return !kit::AppOpenAdAdapter::IsWatchingAds(); };
    bindings.Presenter = popup_.get();
    // Comes last: texts, pause hooks and level are all in place before the gate can show the
    // popup.
    ic::InternetGate::Init(std::move(bindings));
}

// Every text under the popup, inactive ones too, by its object's name; a key the table lacks
// leaves the text as it is.
void MyInternetCheckManager::ApplyTexts() {
    // A language change can arrive when the popup is already gone.
    if (!popup_) return;
    const Strings::Table& table = Strings::cur();
    for (engine::Text* text : popup_->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        for (const auto& [objectName, key] : kTexts) {
            if (text->gameObject()->name() != objectName) continue;
            if (auto it = table.find(key); it != table.end()) Strings::SetText(engine::Ref<engine::Text>(text), it->second);
        }
    }
}

void MyInternetCheckManager::OnDestroy() {
    if (bound_) {
        Strings::OnLanguageChanged.RemoveListener(languageId_);
        engine::SceneManager::sceneLoaded().RemoveListener(sceneId_);
    }
    // Only the registered instance clears the handle and gives the pause back; another copy being
    // destroyed leaves both alone.
    if (Instance() == this) {
        handle().reset();
        PauseRequests::Resume(pauseToken());
    }
}

}  // namespace game
