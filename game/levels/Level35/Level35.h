#pragma once
// Level 35: three cables, blue, red and green, each end in a plug. While a plug is dragged its
// cable stretches from its root to the plug; a plug that touches its own socket snaps in. All
// three plugged, in any order, win. Cannot be lost; helped one cable per call.
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level35 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    static constexpr float kSecondTextAfter = 5, kSecondTextHideAfter = 5;

    engine::Ref<AnimatingText> text1, text2;
    // Per cable: the plug (a TriggerEmitter beside it), the short stub shown while it is not
    // dragged, the plugged-in picture, the stretched line (its anchored position is the root,
    // beside the plug under one parent) and the plug's element, taken at the start.
    engine::Ref<DraggableItem> blueButton;
    engine::Ref<engine::GameObject> blueShort, blueS;
    engine::Ref<engine::RectTransform> lineBlue, blueButtonRT;
    engine::Ref<DraggableItem> redButton;
    engine::Ref<engine::GameObject> redShort, redS;
    engine::Ref<engine::RectTransform> linered, redButtonRT;
    engine::Ref<DraggableItem> greenButton;
    engine::Ref<engine::GameObject> greenShort, greenS;
    engine::Ref<engine::RectTransform> linegreen, greenButtonRT;
    int count = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level35>& t);

private:
    struct Cable {
        engine::Ref<DraggableItem>* plug;
        engine::Ref<engine::GameObject>* stub;
        engine::Ref<engine::GameObject>* plugged;
        engine::Ref<engine::RectTransform>* line;
        engine::Ref<engine::RectTransform>* plugRT;
        std::string_view socket;
    };
    std::array<Cable, 3> Cables();
    static engine::Task<> Opening(engine::Ref<Level35> self);
    void Subscribe(const Cable& c);
    void Plug(const Cable& c);
};

}  // namespace game
