#pragma once
// Level 50: a row of tiles in fixed slots; dragging one tile over another swaps their slots.
// When tiles 3, 1 and 5 stand in slots 2, 4 and 0 the lid opens and the level is won. Cannot be
// lost; the help puts every tile in a solved place at once.
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level50 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip kapakAcil;
    engine::Ref<engine::Transform> lid;
    engine::Ref<engine::GameObject> shine1;
    engine::Ref<AnimatingText> text1;
    engine::AudioClip swipeAudio;
    // Slot k: where tile k stands at the start (anchored).
    std::vector<engine::Vector2> positions;
    // Each with a DraggableItem and a 2D trigger.
    std::vector<engine::Ref<TriggerEmitter>> items;
    // The slot each tile stands in.
    std::map<const engine::GameObject*, int> poses;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level50>& t);

    int SlotOf(int item) const { return poses.at(items[static_cast<size_t>(item)]->gameObject()); }

private:
    int IndexOf(const engine::GameObject* go) const;
    void Touch(int a, engine::Collider2D* other);
    void DragEnded(int a);
    void CheckWin();
    void OpenLid();
};

}  // namespace game
