/*
 * Puts "v" and the application's version into the label wired to versionText when the component
 * awakes; a reference that gives no label is skipped.
 */
#include "game/services/SplashSceneVersionText.h"

#include "engine/io/Application.h"

namespace game {

void SplashSceneVersionText::Describe(engine::TypeBuilder<SplashSceneVersionText>& t) {
    t.Field("versionText", &SplashSceneVersionText::versionText);
}
ENGINE_REGISTER_COMPONENT(SplashSceneVersionText);

void SplashSceneVersionText::Awake() {
    if (engine::Text* text = versionText.tryGet()) text->setText("v" + engine::Application::version());
}

}  // namespace game
