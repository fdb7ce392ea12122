/*
 * Turns a click into either a free solution or the skip offer, depending on the level-kind flags
 * of SceneTransitionManager. Start finds the scene's level and wires the click, Help does the work
 * as a task, and a hook in LevelBase disables the button when the level ends.
 */
#include "game/flow/hints/HelpButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/flow/level/SceneComponents.h"
#include "game/flow/hints/CanvasUIController.h"
#include "game/services/LevelAnalytics.h"

namespace game {

void HelpButton::Describe(engine::TypeBuilder<HelpButton>& t) {
    t.Field("popup", &HelpButton::popup)
        .Field("iconLocked", &HelpButton::iconLocked)
        .Field("iconUnlocked", &HelpButton::iconUnlocked)
        .Field("button", &HelpButton::button)
        .Method("Init", &HelpButton::Init);
}
ENGINE_REGISTER_COMPONENT(HelpButton);

namespace {

// A level that ends makes its scene's help button dead.
[[maybe_unused]] const bool helpButtonDisablerInstalled = [] {
    LevelBase::helpButtonDisabler() = [](const LevelBase& level) {
        HelpButton* help = SceneComponents::First<HelpButton>(SceneComponents::SceneOf(level));
        if (help && help->button) help->button->interactable = false;
    };
    return true;
}();

}  // namespace

void HelpButton::Start() {
    auto levels = SceneComponents::All<IHelpableLevel>(SceneComponents::SceneOf(*this));
    // With no level that can give help, the button hides itself and no listener is added.
    if (levels.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // Kept as a component reference, which can tell when the object is gone; level() casts it back
    // to the interface and gives null in that case.
    level_ = dynamic_cast<engine::Component*>(levels.front());
    if (button) {
        button->interactable = true;
        // The listener holds a reference, not a bare this, so a click that arrives after the
        // button is destroyed does nothing.
        button->onClick.AddListener([self = engine::Ref<HelpButton>(this)] {
            if (self) engine::Forget(self->Help(), "HelpButton.Help");
        });
    }
    Init();
}

void HelpButton::Init() {
    if (iconLocked) iconLocked->SetActive(false);
    if (iconUnlocked)
        iconUnlocked->SetActive(!SceneTransitionManager::isBonusLevel && !SceneTransitionManager::isLogicLevel);
}

IHelpableLevel* HelpButton::level() const { return dynamic_cast<IHelpableLevel*>(level_.tryGet()); }

engine::Task<> HelpButton::Help() {
    if (SceneTransitionManager::isBonusLevel || SceneTransitionManager::isLogicLevel) {
        IHelpableLevel* helpable = level();
        if (!helpable) co_return;
        // Nothing of this button is touched after the wait: the scene may be gone by then.
        bool bonus = SceneTransitionManager::isBonusLevel;
        // The bonus flag is copied before this wait, because the flags are static and may describe
        // another level by the time GetHelp finishes.
        bool played = co_await helpable->GetHelp();
        // A logic puzzle only opens its skip popup here; the popup reports its own skip.
        if (played && bonus) LevelAnalytics::Skipped("free");
        co_return;
    }
    if (CanvasUIController* canvas = CanvasUIController::instance()) canvas->EnableDisableSkipLevelPanel(true);
    else engine::Log::Warning("HelpButton: no level canvas controller to open the skip offer");
}

}  // namespace game
