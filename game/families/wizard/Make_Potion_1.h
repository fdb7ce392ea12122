#pragma once
// Ingredients, a cork and the bottle scroll down the screen and come back in from the top; the
// player drags the bottle so that it takes three ingredients, then the cork. The cork at any
// other count loses. Yellow and blue make green in the bottle.
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Make_Potion_1 : public LevelBase, public IHelpableLevel {
public:
    // The liquid layers inside the bottle, hidden at the start.
    engine::Ref<engine::GameObject> yellowLiq, blueLiq, blackLiq, greenLiq;
    // The cork in the bottle's neck, shown at the win.
    engine::Ref<engine::GameObject> corkIn;
    // Everything that scrolls: the ingredients, the cork and the bottle.
    std::vector<engine::Ref<engine::RectTransform>> allItems;
    // The bottle; a TriggerEmitter on its object reports its contacts.
    engine::Ref<DraggableItem> bot;
    engine::Ref<engine::RectTransform> botRT;
    // Its height is the visible height.
    engine::Ref<engine::RectTransform> canvas;
    // Canvas units per second.
    float speed = 200;
    // Items taken into the bottle.
    int count = 0;
    std::set<const engine::GameObject*> snappeds;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Make_Potion_1>& t);

private:
    void Scroll(engine::RectTransform& item, float visibleHeight);
    void OnBottleContact(engine::Collider2D* other);
    void Cork(engine::GameObject& cork);
    void Pour(const std::string& ingredient);
};

}  // namespace game
