#pragma once
// Level 232: Dorvin stands by Liora or by his mother Madame, and each crossing swaps both
// women's moods. Dragging the sofa's left end stretches the sofa and carries Madame (and
// Dorvin beside her) along; once Madame reaches Liora's side Dorvin holds both and both are
// happy. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level232 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> leftSofa;
    engine::Ref<engine::RectTransform> leftSofaRect, sofa, dorvinRect, rightSofaRect, madame, snapPoint, dorvinHead;
    engine::Ref<engine::RectTransform> dorvinLeftArm, dorvinRightArm, dorvinLeftStrArm, dorvinRightStrArm, dorvinSnapPos;
    engine::Ref<ButtonExtended> dorvin;
    engine::Ref<engine::GameObject> madameAngry, madameHappy, lioraAngry, lioraHappy;

    Level232() { isDorvinWithLiora = true; }
    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level232>& t);

    bool withMama() const { return isDorvinWithMama; }
    bool withLiora() const { return isDorvinWithLiora; }

private:
    static engine::Task<> Cross(engine::Ref<Level232> self);
    void ChangeLioraFace();
    void ChangeMadameFace();
    void Arms(bool rightOut, bool leftOut);
    void WinTogether();
    static engine::Task<bool> Help(engine::Ref<Level232> self);

    engine::Vector2 madamePosDifference{};
    engine::Vector2 dorvinFirstPos{};
    engine::Vector2 dorvinPosDif{};
    bool isDorvinWithMama = false;
    bool isDorvinWithLiora = false;
};

}  // namespace game
