/*
 * Ends a level once. Delayed and immediate calls meet in the undelayed Win and Lose, which pass
 * the desktop wait, place the icon and then raise the event. The request flags go up as soon as a
 * call is accepted, while iconTemplatePlaced marks the end as done and turns later calls away. A
 * loss still waiting can be withdrawn by CannotLoseAnymore, so the losing path tests cannotLose
 * again at each stage. SetReferences stands apart: it wires fields through the type description of
 * the concrete level.
 */
#include "game/flow/level/LevelBase.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/DataManager.h"
#include "game/flow/level/SceneComponents.h"
#include "game/core/toolkit/MouseControl.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/ProgressSyncService.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

// Cloud sync shows no restored progress under a level.
[[maybe_unused]] const bool levelScenesKnownToCloudSync = [] {
    // The constant exists for the side effect of its initialiser, which installs this test;
    // inactive objects count too.
    ProgressSyncService::sceneHoldsLevel() = [](const engine::Scene& scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects())
            if (!root->GetComponentsInChildren<LevelBase>(true).empty()) return true;
        return false;
    };
    return true;
}();

// The icon template the data manager holds, or the prefab of that name when there is no data
// manager in this run (a level scene opened on its own).
engine::GameObject* IconTemplate(bool win) {
    if (DataManager* dm = DataManager::instance()) {
        const auto& t = win ? dm->correctIconTemplate : dm->wrongIconTemplate;
        // An empty slot in the data manager also falls through to the prefab below.
        if (t) return t.get();
    }
    return engine::Prefabs::Template(win ? "CorrectIcon" : "WrongIcon");
}

// The first object named `name` in `root`'s tree below it, inactive ones included.
engine::GameObject* FindDescendant(engine::Transform* root, const std::string& name) {
    // Depth first: with children A and X, where A has a child X of its own, A's X is found before
    // the sibling.
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void LevelBase::Describe(engine::TypeBuilder<LevelBase>& t) {
    t.Field("over", &LevelBase::over)
        .Call("Win", [](LevelBase& l) { l.Win(nullptr); })
        .Call("Lose", [](LevelBase& l) { l.Lose(nullptr); })
        .Method("SetReferences", &LevelBase::SetReferences);
}

void LevelBase::ResetForTests() {
    OnPlayerLose.RemoveAllListeners();
    OnPlayerWin.RemoveAllListeners();
    OnLevelAboutToEnd.RemoveAllListeners();
}

void LevelBase::Win(float delay, Target target) {
    // Raised before the delay starts, so IsEnding is already true while it runs and BeginOwnLoss
    // refuses.
    winRequested = true;
    // Through the virtual slot, as a level's own override would expect.
    ExtensionMethods::WaitAndDo(this, delay, [self = engine::Ref<LevelBase>(this), target] {
        if (self) self->Win(target);
    });
}

void LevelBase::Win(Target target) {
    winRequested = true;
    if (iconTemplatePlaced) return;
    // In desktop mode the first call stops here and is repeated after the wait; the repeat finds
    // pcEndWaited set and goes on to the icon.
    if (WaitOnPc([self = engine::Ref<LevelBase>(this), target] { if (self) self->Win(target); }, false)) return;
    PlaceIcon(true, target);
    OnPlayerWin.Invoke();
}

void LevelBase::Lose(float delay, Target target) {
    if (cannotLose) return;
    loseRequested = true;
    ExtensionMethods::WaitAndDo(this, delay, [self = engine::Ref<LevelBase>(this), target] {
        // Lose tests cannotLose again when the delay is over, so a skip bought meanwhile still
        // cancels this loss.
        if (self) self->Lose(target);
    });
}

void LevelBase::Lose(Target target) {
    if (cannotLose) return;
    loseRequested = true;
    if (iconTemplatePlaced) return;
    if (WaitOnPc([self = engine::Ref<LevelBase>(this), target] { if (self) self->Lose(target); }, true)) return;
    // Set before the icon and the event, so listeners of OnPlayerLose already see HasLost.
    hasLost_ = true;
    PlaceIcon(false, target);
    OnPlayerLose.Invoke();
    LevelAnalytics::LevelFailed();
}

void LevelBase::Res(float) { resetted = true; }

// Touches neither the icon flag nor the desktop wait: IsEnding and HasLost become true while
// IsEnded stays false.
bool LevelBase::BeginOwnLoss() {
    if (cannotLose || IsEnding()) return false;
    loseRequested = true;
    hasLost_ = true;
    return true;
}

void LevelBase::CannotLoseAnymore() {
    cannotLose = true;
    // A loss that was merely requested is withdrawn, so IsEnding turns false again unless a win
    // was requested; a loss that has happened stays.
    if (!hasLost_) loseRequested = false;
    // A pending desktop loss ends in nothing; a later win starts a wait of its own.
    if (pcEndIsLoss && !pcEndWaited) pcEndStarted = false;
}

bool LevelBase::WaitOnPc(std::function<void()> end, bool loss) {
    if (!MouseControl::On() || pcEndWaited) return false;
    // A wait is already running: this call is swallowed and the first caller's end is the one that
    // plays.
    if (pcEndStarted) return true;
    pcEndStarted = true;
    pcEndIsLoss = loss;
    DisableHelpButton();
    OnLevelAboutToEnd.Invoke();
    ExtensionMethods::WaitAndDo(this, PcEndDelay, [self = engine::Ref<LevelBase>(this), end = std::move(end), loss] {
        if (!self) return;
        // Leaves pcEndWaited false, so a win that follows the cancelled loss still gets its full
        // wait.
        if (loss && self->cannotLose) return;
        // Must be set before end(), which calls Win or Lose again and would otherwise be held back
        // here a second time.
        self->pcEndWaited = true;
        end();
    });
    return true;
}

void LevelBase::PlaceIcon(bool win, const Target& target) {
    // Set even if no template turns up below: the level still counts as ended and the caller still
    // raises its event.
    iconTemplatePlaced = true;
    engine::Transform* parent = target ? target.get() : transform();
    if (engine::GameObject* tmpl = IconTemplate(win)) engine::Instantiate(tmpl, parent);
    else engine::Log::ErrorF("{}: no {} icon template to place", name(), win ? "correct" : "wrong");
    DisableHelpButton();
}

std::function<void(const LevelBase&)>& LevelBase::helpButtonDisabler() {
    static std::function<void(const LevelBase&)> disable;
    return disable;
}

void LevelBase::DisableHelpButton() {
    if (const auto& disable = helpButtonDisabler()) disable(*this);
}

void LevelBase::SetReferences() {
    const engine::ComponentTypeInfo* info = engine::TypeRegistry::Of(*this);
    if (!info) return;
    const engine::TypeDescription& d = info->Description();
    for (const auto& f : d.fields) engine::Log::InfoF("{}.{}", info->name, f.name);

    // Which fields are object references: read each name into a scratch component of the same
    // type, never activated, and see which reads ask for an object.
    engine::GameObject* scratch = engine::GameObject::CreateDetached("__refs", gameObject()->scene().handle(), false, nullptr);
    engine::Component* probe = info->add(*scratch);
    std::vector<std::string> refFields;
    for (const auto& f : d.fields) {
        nlohmann::json name = f.name;
        engine::LoadContext ctx;
        try {
            // An object reference given a name defers its lookup to the context; a plain string
            // field takes the name and defers nothing; a field that cannot read a string may throw
            // and is passed over.
            f.read(info->self(probe), engine::SceneValue(&name), ctx);
        } catch (const std::exception&) {
            continue;
        }
        if (!ctx.deferred().empty()) refFields.push_back(f.name);
    }
    engine::Engine::Get().DestroyImmediate(scratch);

    for (const auto& f : d.fields) {
        if (std::find(refFields.begin(), refFields.end(), f.name) == refFields.end()) continue;
        engine::GameObject* match = FindDescendant(transform(), f.name);
        // The search covers descendants only, so the level's own object is the fallback. A field
        // without any match keeps its present value.
        if (!match && gameObject()->name() == f.name) match = gameObject();
        if (!match) continue;
        nlohmann::json name = f.name;
        engine::LoadContext ctx;
        // The same read, now on the real component, yields the deferred references, which are then
        // pointed at the match directly instead of being looked up.
        f.read(info->self(this), engine::SceneValue(&name), ctx);
        for (auto& ref : ctx.deferred()) ref.assign(match);
    }
}

}  // namespace game
