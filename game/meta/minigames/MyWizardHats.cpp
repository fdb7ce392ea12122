/*
 * On Awake, looks up the referenced wizard hats and calls BindToGame on them, or does nothing when
 * the reference is empty.
 */
#include "game/meta/minigames/MyWizardHats.h"

namespace game {

void MyWizardHats::Describe(engine::TypeBuilder<MyWizardHats>& t) { t.Field("wizardHats", &MyWizardHats::wizardHats); }
ENGINE_REGISTER_COMPONENT(MyWizardHats);

void MyWizardHats::Awake() {
    if (WizardHats* core = wizardHats.tryGet()) core->BindToGame();
}

}  // namespace game
