#pragma once
// The update popup: a canvas whose button opens the game's store page. Its controller hides
// it when the scene starts; the popup shows only when something activates it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class UpdatePopup : public engine::Behaviour {
public:
    // The game's web store page; the running application's identifier follows.
    std::string storePageLink = "https://play.google.com/store/apps/details?id=";

    void OpenStorePage();
    static void Describe(engine::TypeBuilder<UpdatePopup>& t);
};

class UpdatePopUpCanvasController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> UpdateCanvasPopup;

    void Start() override;
    static void Describe(engine::TypeBuilder<UpdatePopUpCanvasController>& t);

private:
    engine::Routine HideAtStart();
};

}  // namespace game
