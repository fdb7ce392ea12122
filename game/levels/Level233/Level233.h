#pragma once
// Level 233: five spice jars beside a pot; each jar dragged onto the pot pours one portion and
// goes back. Six portions are judged once: two red, one green, two purple and one blue make a
// good smell and win; any other mixture makes a bad smell and loses.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level233 : public LevelBase, public IHelpableLevel {
public:
    // One jar: where it stands, its colour, and the parent it had before its drag.
    class Spice {
    public:
        enum class SpiceColors { red = 0, green = 1, blue = 2, yellow = 3, purple = 4 };

        engine::Ref<DraggableItem> drag;
        engine::Vector3 firstPos{};
        SpiceColors color = SpiceColors::red;
        engine::Ref<engine::BoxCollider2D> collider;
        engine::Ref<engine::Transform> tempParent;
        engine::Ref<engine::GameObject> dragParent;

        // `owner` is the level: the drag start does nothing once it is gone.
        Spice(engine::Ref<DraggableItem> _drag, SpiceColors _color, engine::Ref<engine::Transform> _tempParent,
              engine::Ref<engine::GameObject> _dragParent, engine::Ref<engine::Behaviour> owner);

    private:
        void OnDragStarted();
    };
    using SpiceColors = Spice::SpiceColors;

    engine::Ref<DraggableItem> s_red, s_green, s_blue, s_yellow, s_purple;
    engine::Ref<TriggerEmitter> soupTrigger;
    engine::Ref<engine::GameObject> dragParent, spicePouringPoint;
    engine::Ref<engine::GameObject> revovozeAngryFace, revovozeHappyFace, zizurTooAngry;
    engine::Ref<engine::GameObject> dorvinNormal, dorvinWorried, lioraSad, lioraShocked, lioraHappy;
    engine::Ref<engine::Image> goodSmell, badSmell;

    static constexpr size_t kPortions = 6;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    int CountUsedSpices(SpiceColors color) const;
    static void Describe(engine::TypeBuilder<Level233>& t);

    const std::vector<SpiceColors>& used() const { return usedSpices; }

private:
    void OnSoup(const engine::Collider2D* other);
    static engine::Task<> Pour(engine::Ref<Level233> self, Spice* spice);
    void CheckUsedSpices();
    static engine::Task<> Judge(engine::Ref<Level233> self);
    bool RightMixture() const;
    static engine::Task<bool> Help(engine::Ref<Level233> self);
    static engine::Task<> PourByHelp(engine::Ref<Level233> self, engine::Ref<DraggableItem> jar);

    std::vector<SpiceColors> usedSpices;
    // Stable records: each jar's drag start and pour refer to its own.
    std::vector<std::unique_ptr<Spice>> spices;
    engine::Ref<engine::Transform> _tempParent;
    bool autoHelp = false;
    size_t pouredSpices_ = 0;
    bool judged_ = false;
};

}  // namespace game
