#pragma once
// The skip offer: a card that slides up with the price. Accepting takes 50 coins, makes the
// level unloseable, unlocks the scene's pet, reports the skip and plays the level's own
// solution by calling its GetHelp in a paced loop on real time; a level the solution does
// not end is won by the panel itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class LevelBase;

class SkipLevelPanel : public engine::Behaviour {
public:
    static constexpr int StepPauseMs = 1000;
    static constexpr int MostSteps = 20;
    static constexpr int NoStepAnswersToStop = 4;
    static constexpr int MostCallsInOne = 3;
    static constexpr float StuckSeconds = 3.0f;
    // Where the card waits, out of sight, once a skip was accepted.
    static constexpr float SkippedY = -1500;

    // Raised when a skip is accepted.
    static inline engine::Event<> OnSkipLevel;
    // The offer is up; a release of the back key closes it (so the back button, which acts on
    // that release too, can tell that the key was meant for the offer).
    static inline bool isOpened = false;
    // How many levels the fallback has ended because their own solution did not: a count
    // that a run can watch, so that a broken solution does not pass for a win.
    static inline int forcedWins = 0;
    // The first panel created (that still exists).
    static SkipLevelPanel* instance();
    static constexpr int cost() { return 50; }
    // The instance exists and its background shows.
    static bool IsOfferShown();

    bool isSkipped = false;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::RectTransform> popUp;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> costTextField;

    void Open();
    void Close();
    void EnableSkipLevelPanel() { Open(); }
    void DisableSkipLevelPanel() { Close(); }

    // What the skip button does.
    engine::Task<> Skip();
    // Plays the solution of `level` (a component implementing IHelpableLevel); completes when
    // the playback is over.
    engine::Task<> PlaySolution(engine::Component* level);
    // True as soon as the level is ending (checked once a frame), false after `seconds` of real
    // time.
    engine::Task<bool> EndsWithin(LevelBase* levelBase, float seconds);
    // The panel is gone, there is no level base, or the level is ending.
    bool Over(LevelBase* levelBase) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<SkipLevelPanel>& t);
    static void ResetForTests();

private:
    static engine::Task<> RunSkip(engine::Ref<SkipLevelPanel> self);
    static engine::Task<> Playback(engine::Ref<SkipLevelPanel> self, engine::Ref<engine::Component> level);
    static engine::Task<bool> WaitForEnd(engine::Ref<SkipLevelPanel> self, engine::Ref<LevelBase> levelBase, float seconds);
    static bool IsOver(const engine::Ref<SkipLevelPanel>& self, const engine::Ref<LevelBase>& levelBase);
    void OpenCoinShop();
    void Slide(float y);

    engine::Ref<engine::Component> level_;
    engine::Tween popTween;
    float hiddenY = -1460;
    // The deactivation after a close; a reopening cancels it.
    engine::Coroutine hideLater_;
    // The pause the open offer holds.
    int pause_ = 0;
    // A press landed on the sliding card: the slide waits for the release.
    bool holdingSlide_ = false;
};

}  // namespace game
