#include "game/services/TutorialConsent.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

void TutorialConsent::Describe(engine::TypeBuilder<TutorialConsent>& t) {
    t.Field("panel", &TutorialConsent::panel).Method("Yes", &TutorialConsent::Yes).Method("No", &TutorialConsent::No);
}
ENGINE_REGISTER_COMPONENT(TutorialConsent);

bool TutorialConsent::IsTutorialsOn() {
    if (!engine::PlayerPrefs::HasKey(TutorialKey)) return true;
    // A value of another kind (a text) reads as 0 here, so it counts as "off".
    return engine::PlayerPrefs::GetInt(TutorialKey, 0) == 1;
}

void TutorialConsent::Init() {
    if (engine::PlayerPrefs::HasKey(TutorialKey)) {
        IsTutorialConsentOK = true;
        ShowPanel(false);
        return;
    }
    ShowPanel(true);
}

void TutorialConsent::Yes() { Answer(true); }
void TutorialConsent::No() { Answer(false); }

void TutorialConsent::Answer(bool on) {
    engine::PlayerPrefs::SetInt(TutorialKey, on ? 1 : 0);
    engine::PlayerPrefs::Save();
    IsTutorialConsentOK = true;
    ShowPanel(false);
}

void TutorialConsent::ShowPanel(bool shown) {
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(shown);
}

}  // namespace game
