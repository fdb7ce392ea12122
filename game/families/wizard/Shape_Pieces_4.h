#pragma once
// The pieces of a picture, each to be dragged onto its own marked place: the moment every
// piece lies on its place the marks and pieces give way to the whole picture. Its help shows
// the picture finished. Nothing loses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Shape_Pieces_4 : public LevelBase, public IHelpableLevel {
public:
    // Piece i belongs on the collider named "trig" i + 1.
    std::vector<engine::Ref<TriggerEmitter>> items;
    // Everything hidden once the picture is complete.
    std::vector<engine::Ref<engine::GameObject>> pieces;
    // The complete picture, hidden at the start; its parent is a UI rectangle.
    engine::Ref<engine::GameObject> whole;
    // Per piece: whether it touches its own place now. Made at the start.
    std::vector<bool> snappeds;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Shape_Pieces_4>& t);

private:
    void Entered(size_t piece, engine::Collider2D* other);
    void Left(size_t piece, engine::Collider2D* other);
    static bool IsPlaceOf(size_t piece, engine::Collider2D* other);
    void ShowWhole();
};

}  // namespace game
