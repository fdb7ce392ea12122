#pragma once
// The base component of every puzzle level: the one road by which a level ends. A level calls
// Win or Lose, optionally after a delay of game time; the base ends it once, holds the end
// back for PcEndDelay in desktop mode, switches the help button off and places the end icon
// (CorrectAndWrongIcon), which then opens the end screen.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class LevelBase : public engine::Behaviour {
public:
    using Target = engine::Ref<engine::Transform>;

    // Raised when the wrong-answer icon is placed.
    static inline engine::Event<> OnPlayerLose;
    // Raised when the correct-answer icon is placed.
    static inline engine::Event<> OnPlayerWin;
    // Raised when the desktop-mode end wait starts.
    static inline engine::Event<> OnLevelAboutToEnd;

    static constexpr float PcEndDelay = 1.25f;

    // The level's own end-of-puzzle flag: level classes set and test it; the base never does.
    bool over = false;

    // A missing target puts the icon on the level's own object.
    virtual void Lose(Target target);
    virtual void Lose(float delay, Target target);
    virtual void Win(Target target);
    virtual void Win(float delay, Target target);

    // From now on every Lose is ignored (the skip calls it before it plays the solution).
    void CannotLoseAnymore();

    bool IsEnding() const { return winRequested || loseRequested; }
    bool IsOver() const { return over; }
    bool HasLost() const { return hasLost_; }
    // The end icon has been placed.
    bool IsEnded() const { return iconTemplatePlaced; }

    // Wiring tool: logs the concrete level's fields, then points each object reference field
    // at the first object of the level's tree (inactive ones included) named like the field.
    void SetReferences();

    // Makes the help button of the level's scene dead as the level ends; the hints above the
    // level frame install it where they are linked in.
    static std::function<void(const LevelBase&)>& helpButtonDisabler();

    static void Describe(engine::TypeBuilder<LevelBase>& t);
    // Drops the listeners of the static notifications, as at the start of a run.
    static void ResetForTests();

protected:
    // Only notes that a reset was asked for; a restart reloads the scene instead.
    virtual void Res(float delay);
    // A loss the level plays out itself, without the lose icon (it restarts its scene): false,
    // and nothing changes, once a skip has made the level unloseable or the level is already
    // ending; otherwise the level has lost from now on, so no skip can be bought for it.
    bool BeginOwnLoss();

private:
    // The desktop-mode end wait; answers whether it took the call (`end` repeats it later).
    bool WaitOnPc(std::function<void()> end, bool loss);
    void PlaceIcon(bool win, const Target& target);
    void DisableHelpButton();

    bool iconTemplatePlaced = false;
    bool pcEndStarted = false;
    bool pcEndWaited = false;
    bool pcEndIsLoss = false;
    bool winRequested = false;
    bool loseRequested = false;
    bool cannotLose = false;
    bool hasLost_ = false;
    bool resetted = false;
};

}  // namespace game
