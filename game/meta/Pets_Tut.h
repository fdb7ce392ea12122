#pragma once
// The pets screen's first-visit tutorial: two pages, each tapped away in turn.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Pets_Tut : public engine::Behaviour {
public:
    static constexpr float PopSeconds = 0.5f;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> pop1, pop2;
    // Raised when the second page is tapped away.
    engine::Event<> onClosed;

    // Shows the first page.
    void Show();
    void OnTap();

    void Awake() override;
    static void Describe(engine::TypeBuilder<Pets_Tut>& t);

private:
    static void PopIn(engine::GameObject* page);
};

}  // namespace game
