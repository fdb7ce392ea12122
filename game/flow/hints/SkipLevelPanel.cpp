/*
 * Runs the skip offer from the card's slide to the end of the level. Awake finds the scene's
 * helpable level, Open pauses the level and slides the card in, and Close reverses both. Skip
 * takes the coins, lifts the pause and awaits Playback, which repeats GetHelp until the level ends
 * or its limits are reached, and then forces a win. The coroutines are static and hold Refs, so
 * after each wait they can tell whether the panel or the level has gone.
 */
#include "game/flow/hints/SkipLevelPanel.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/flow/level/SceneComponents.h"
#include "game/flow/hints/CanvasUIController.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/PauseRequests.h"
#include "game/meta/PetUnlocks.h"
#include "game/services/LevelAnalytics.h"

namespace game {
namespace {

engine::Ref<SkipLevelPanel>& Instance() {
    static engine::Ref<SkipLevelPanel> panel;
    return panel;
}

bool ActiveSceneIsOthers() {
    return SceneTransitionManager::GetLevelType(engine::SceneManager::GetActiveScene().name()) ==
           SceneTransitionManager::Level_Type::Others;
}

}  // namespace

void SkipLevelPanel::Describe(engine::TypeBuilder<SkipLevelPanel>& t) {
    t.Field("bg", &SkipLevelPanel::bg)
        .Field("popUp", &SkipLevelPanel::popUp)
        .Field("skipButton", &SkipLevelPanel::skipButton)
        .Field("costTextField", &SkipLevelPanel::costTextField)
        .Method("Open", &SkipLevelPanel::Open)
        .Method("Close", &SkipLevelPanel::Close)
        .Method("EnableSkipLevelPanel", &SkipLevelPanel::EnableSkipLevelPanel)
        .Method("DisableSkipLevelPanel", &SkipLevelPanel::DisableSkipLevelPanel);
}
ENGINE_REGISTER_COMPONENT(SkipLevelPanel);

SkipLevelPanel* SkipLevelPanel::instance() { return Instance().tryGet(); }

bool SkipLevelPanel::IsOfferShown() {
    SkipLevelPanel* p = instance();
    return p && p->bg && p->bg->activeInHierarchy();
}

void SkipLevelPanel::ResetForTests() {
    isOpened = false;
    OnSkipLevel.RemoveAllListeners();
    Instance().reset();
}

// An existing instance keeps its place, so a second panel does not replace it. Without a helpable
// level there is nothing to skip: the object is switched off and the button gets no listener.
void SkipLevelPanel::Awake() {
    if (!Instance()) Instance() = this;
    auto levels = SceneComponents::All<IHelpableLevel>(SceneComponents::SceneOf(*this));
    if (levels.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    level_ = dynamic_cast<engine::Component*>(levels.front());
    if (skipButton) skipButton->onClick.AddListener([self = engine::Ref<SkipLevelPanel>(this)] {
        if (self) engine::Forget(self->Skip(), "SkipLevelPanel.Skip");
    });
}

void SkipLevelPanel::Start() {
    isOpened = false;
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    float parentHeight = parent ? parent->rect().height : 0;
    // Half the parent's height reaches its lower edge and 500 more clears the card: a parent 1920
    // high gives -960 - 500 = -1460, the field's initial value.
    hiddenY = -(parentHeight / 2) - 500;
    if (popUp) popUp->setAnchoredPosition({0, hiddenY});
    if (auto* own = gameObject()->rectTransform()) own->Stretch();
    if (costTextField) costTextField->setText("X50");
}

// A press on the card while it slides holds it where the player saw it until the release, so
// that the tap lands on the button it was aimed at. The press has been raycast before Update
// and the slide moves after it.
void SkipLevelPanel::Update() {
    if (isOpened && !holdingSlide_ && popTween.IsPlaying() && engine::Input::GetMouseButtonDown(0)) {
        popTween.Pause();
        holdingSlide_ = true;
    } else if (holdingSlide_ && !engine::Input::GetMouseButton(0)) {
        // The hold ends on release even if the tween has finished or been killed meanwhile; only
        // one still active is resumed.
        holdingSlide_ = false;
        if (popTween.IsActive()) popTween.Play();
    }
}

void SkipLevelPanel::LateUpdate() {
    if (isOpened && engine::Input::GetKeyUp(engine::KeyCode::Escape)) Close();
}

void SkipLevelPanel::OnDestroy() {
    // isOpened is shared by all panels, so only the registered instance may clear it. The pause
    // belongs to this object and is given back in either case, so a panel destroyed while open
    // does not leave the game paused.
    if (Instance() == this) isOpened = false;
    PauseRequests::Resume(pause_);
}

void SkipLevelPanel::Slide(float y) {
    // Ending the previous slide first keeps two tweens from pulling the card to different heights.
    // A hold belonged to that slide, so it is dropped too.
    popTween.Kill();
    holdingSlide_ = false;
    // On real time: the open offer holds the level's time still.
    if (popUp) popTween = engine::DOAnchorPosY(popUp, y, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void SkipLevelPanel::OpenCoinShop() {
    if (ActiveSceneIsOthers()) return;
    if (CanvasUIController* canvas = CanvasUIController::instance()) canvas->EnableDisableShopPanel(true);
}

void SkipLevelPanel::Open() {
    gameObject()->SetActive(true);
    // A close still running must not hide the offer that has just come back.
    if (hideLater_) StopCoroutine(hideLater_);
    // Whole coins make this the same as having at least cost(): 50 coins open the offer, 49 lead
    // to the shop.
    if (DataManager::playerData().Coins() > cost() - 1) {
        isOpened = true;
        // The level stands still under the offer, as under the other popups.
        if (pause_ == PauseRequests::None) pause_ = PauseRequests::Pause();
        // An anchored y of 0 is the card's open position, hiddenY its closed one.
        Slide(0);
        if (bg) bg->SetActive(true);
        AudioManager::PlayMove();
    } else {
        OpenCoinShop();
    }
}

void SkipLevelPanel::Close() {
    isOpened = false;
    PauseRequests::Resume(pause_);
    Slide(hiddenY);
    if (bg) bg->SetActive(false);
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // An object already inactive in the hierarchy needs no delayed hiding.
    if (!gameObject()->activeInHierarchy()) return;
    // The delay equals the slide's 0.5 s, so the card can leave the screen before its object is
    // switched off. Open stops this coroutine when the offer returns sooner.
    hideLater_ = ExtensionMethods::WaitAndDo(this, 0.5f, [self = engine::Ref<SkipLevelPanel>(this)] {
        if (self) self->gameObject()->SetActive(false);
    });
}

engine::Task<> SkipLevelPanel::Skip() { return RunSkip(this); }

// self is taken by value so that the coroutine frame owns its own Ref. The checks that can refuse
// the skip come before any state changes, so a refusal costs nothing.
engine::Task<> SkipLevelPanel::RunSkip(engine::Ref<SkipLevelPanel> self) {
    PlayerData& pd = DataManager::playerData();
    // Checked again at the press, as the balance may have changed since the offer opened.
    if (pd.Coins() < cost()) {
        self->OpenCoinShop();
        co_return;
    }
    engine::Component* level = self->level_.tryGet();
    if (!level) co_return;
    auto* levelBase = dynamic_cast<LevelBase*>(level);
    // A level already lost cannot be rescued by its solution, so the offer closes without
    // charging.
    if (levelBase && levelBase->HasLost()) {
        self->Close();
        co_return;
    }
    // Disabled before the coins are taken, so that a second tap cannot charge again.
    if (self->skipButton) self->skipButton->interactable = false;
    pd.SetCoins(pd.Coins() - cost());
    if (levelBase) levelBase->CannotLoseAnymore();
    PetUnlocks::TryUnlockForActiveScene();
    if (CanvasUIController* canvas = CanvasUIController::instance()) canvas->EnableSkipSolutionButton();
    isOpened = false;
    // The pause must go before the playback starts, or the solution would run in a level that
    // stands still.
    PauseRequests::Resume(self->pause_);
    self->isSkipped = true;
    // A slide still running would move the card away from SkippedY. Close is not used here, since
    // it would also switch off the panel's object.
    self->popTween.Kill();
    if (self->popUp) self->popUp->setAnchoredPosition({0, SkippedY});
    if (self->bg) self->bg->SetActive(false);
    LevelAnalytics::Skipped("bulb");
    OnSkipLevel.Invoke();
    co_await self->PlaySolution(level);
}

engine::Task<> SkipLevelPanel::PlaySolution(engine::Component* level) { return Playback(this, level); }

engine::Task<bool> SkipLevelPanel::EndsWithin(LevelBase* levelBase, float seconds) {
    return WaitForEnd(this, levelBase, seconds);
}

bool SkipLevelPanel::Over(LevelBase* levelBase) const {
    return IsOver(engine::Ref<SkipLevelPanel>(const_cast<SkipLevelPanel*>(this)), levelBase);
}

// Without a level base there is no ending to wait for, so that case counts as over and stops the
// playback.
bool SkipLevelPanel::IsOver(const engine::Ref<SkipLevelPanel>& self, const engine::Ref<LevelBase>& levelBase) {
    return !self || !levelBase || levelBase->IsEnding();
}

engine::Task<bool> SkipLevelPanel::WaitForEnd(engine::Ref<SkipLevelPanel> self, engine::Ref<LevelBase> levelBase,
                                              float seconds) {
    float waited = 0;
    while (true) {
        // Yielding first gives the level at least one frame. The ending is tested before the time,
        // so a level that ends on the last frame still yields true.
        co_await engine::Yield();
        if (IsOver(self, levelBase)) co_return true;
        waited += engine::Time::unscaledDeltaTime();
        if (waited >= seconds) co_return false;
    }
}

engine::Task<> SkipLevelPanel::Playback(engine::Ref<SkipLevelPanel> self, engine::Ref<engine::Component> level) {
    engine::Ref<LevelBase> levelBase = level.As<LevelBase>();
    const bool inSteps = dynamic_cast<IHelpInSteps*>(level.tryGet()) != nullptr;
    // A level helped in steps advances one step per call and may take up to 20; other levels play
    // the whole solution in one call, which is tried at most 3 times.
    const int mostCalls = inSteps ? MostSteps : MostCallsInOne;
    int noStepAnswers = 0;
    bool waited = false;
    for (int call = 0; call < mostCalls; ++call) {
        bool hasStep = false;
        bool broken = false;
        try {
            auto* helpable = dynamic_cast<IHelpableLevel*>(level.get());
            if (!helpable) throw std::logic_error("the level does not play its own solution");
            hasStep = co_await helpable->GetHelp();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, "SkipLevelPanel: GetHelp");
            // A handler may not contain co_await, so the failure is only noted here and acted on
            // after the pause below. The missing-interface error thrown above takes this path too.
            broken = true;
        }
        // Tells the code after the loop whether the last call was already followed by a full wait.
        waited = false;
        co_await engine::Delay(StepPauseMs);
        if (IsOver(self, levelBase)) co_return;
        if (broken) break;
        if (inSteps) {
            if (hasStep) {
                noStepAnswers = 0;
                continue;
            }
            // Only answers in a row count: three without a step, then one with a step, start the
            // count again at 0. The fourth in a row ends the loop.
            if (levelBase->over || ++noStepAnswers >= NoStepAnswersToStop) break;
            continue;
        }
        if (!hasStep) break;
        // The one-call solution claims to have worked, so the level gets 3 s to end before the
        // next try.
        if (co_await WaitForEnd(self, levelBase, StuckSeconds)) co_return;
        waited = true;
    }
    // Leaving by a break or by the step limit skips the wait inside the loop, so the level gets
    // its 3 s here. After a third unsuccessful one-call try that wait has already happened.
    if (!waited) {
        bool ended = co_await WaitForEnd(self, levelBase, StuckSeconds);
        if (ended) co_return;
    }
    engine::Log::Warning("SkipLevelPanel: the solution of " + levelBase->typeName() + " did not end the level, ending it");
    // Reached only after a wait returned false, which means that the level base existed and was
    // not ending.
    ++forcedWins;
    PetUnlocks::TryUnlockForActiveScene();
    levelBase->Win(nullptr);
}

}  // namespace game
