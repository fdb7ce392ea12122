#pragma once
// Binds the kit's offline gate to the game: the remote configuration, the player's reached
// level, the popup (the prefab "InternetCheckPopup") with its texts in the player's language,
// and no popup over a full-screen ad. Made once after the first scene, on a persistent object.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/internetcheck/TemplateInternetCheckPopup.h"

namespace game {

class MyInternetCheckManager : public engine::Behaviour {
public:
    static constexpr std::string_view PopupResourcePath = "InternetCheckPopup";

    // The gate and its parts back to their first state, before the first scene.
    static void ResetAtLoad();
    // Creates the manager when there is none.
    static void Bootstrap();
    static MyInternetCheckManager* Instance();
    // The manager and its popup exist and the popup shows; the back key waits meanwhile.
    static bool IsBlocking();

    kit::internetcheck::TemplateInternetCheckPopup* popup() const { return popup_.tryGet(); }

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<MyInternetCheckManager>& t);

private:
    engine::Routine Bind();
    void ApplyTexts();

    engine::Ref<kit::internetcheck::TemplateInternetCheckPopup> popup_;
    engine::Event<>::Id languageId_{};
    engine::Event<engine::Scene, engine::LoadSceneMode>::Id sceneId_{};
    bool bound_ = false;
};

}  // namespace game
