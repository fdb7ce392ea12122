#pragma once
// The question "tutorial hints?", asked once per player on the home screen, and the answer,
// which the levels and the level map read.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class TutorialConsent : public engine::Behaviour {
public:
    static constexpr std::string_view TutorialKey = "tutorial_on";

    // The question's panel (scene).
    engine::Ref<engine::GameObject> panel;

    // True once the question was answered in this process, or found answered before.
    static inline bool IsTutorialConsentOK = false;

    // True when "tutorial_on" holds 1 or is absent (not asked yet), false for anything else;
    // read from the preferences on every call.
    static bool IsTutorialsOn();

    // Marks the question answered and hides the panel when "tutorial_on" exists; else shows
    // the panel and waits for an answer.
    void Init();
    // The answers, bound to the panel's buttons: store "tutorial_on" (1 or 0), hide the panel.
    void Yes();
    void No();

    static void Describe(engine::TypeBuilder<TutorialConsent>& t);
    static void ResetForTests() { IsTutorialConsentOK = false; }

private:
    void Answer(bool on);
    void ShowPanel(bool shown);
};

}  // namespace game
