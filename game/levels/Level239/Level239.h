#pragma once
// Level 239: two fingers spread on the small tickets enlarge them; big enough, they pop and
// take no more pinching. Then the Hawaii ticket dragged into its slot settles there, the slot
// pops and Liora and Dorvin are very happy. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level239 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> hawai;
    engine::Ref<PinchableItem> pinchableTickets;
    engine::Ref<TriggerEmitter> ticketSocket;
    engine::Ref<engine::GameObject> socketedPlaceHolder, lioraHappy, lioraVeryHappy, dorvinHappy, dorvinVeryHappy;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level239>& t);

    bool pinched() const { return ticketPinched; }
    bool ticketInSlot() const { return hawaiDragged; }

private:
    void OnSlot(const engine::Collider2D* other);
    static engine::Task<> Settle(engine::Ref<Level239> self);
    static engine::Task<bool> Help(engine::Ref<Level239> self);

    bool ticketPinched = false;
    bool hawaiDragged = false;
    bool autoHelp = false;
};

}  // namespace game
