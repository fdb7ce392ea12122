#pragma once
// The lift level: holding Dracula for more than 2 s turns him into a bat, and holding the bat
// turns it back. The bat dragged onto the platform and turned back into Dracula weighs the lift
// down, and Liora steps on; Dracula turned into the bat again lets it rise with her.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class LevelTricky10 : public LevelBase, public IHelpableLevel {
public:
    // A hold must last longer than this (game seconds) to change the shape.
    static constexpr float HoldSeconds = 2;

    engine::AudioClip move, disappearBlip, fall, appearUzun;
    engine::Ref<ButtonExtended> dracula;
    // Hidden at start; carries a DraggableItemV2 besides its button.
    engine::Ref<ButtonExtended> bat;
    // Its bounding box catches the bat.
    engine::Ref<engine::Collider2D> platform;
    engine::Ref<engine::Transform> platformPos1, liora;

    // The scene calls it when a drag of the bat starts, and on every drag step.
    void BatBeginDrag();
    void BatDrag(DraggableItemV2* batDI);
    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LevelTricky10>& t);

    bool isBatSnapped() const { return batSnapped; }
    bool isLioraOnPlatform() const { return done1; }

private:
    engine::Transform* Platform() const { return platform->transform(); }
    engine::Vector3 PlatformAt(float dx, float dy) const;
    void HoldStart(const engine::Ref<ButtonExtended>& figure, CanvasPlace& place, bool& pressing, float& since);
    void HoldEnd(const engine::Ref<ButtonExtended>& figure, const CanvasPlace& place, bool& pressing);
    void DraculaToBat();
    void BatToDracula();
    // Dracula, turned into the bat on the platform, lets it rise; Liora walks off and wins.
    void Rise();
    // Dracula on the platform weighs it down; Liora walks on; `then` runs once she stands there.
    void Sink(std::function<void()> then);

    bool draculaPressing = false, batPressing = false, done1 = false, batSnapped = false;
    float draculaPressStartTime = 0, batPressStartTime = 0;
    CanvasPlace batPos, draculaPos, platformStartPos;
};

}  // namespace game
