#pragma once
// The level map: one node per level-order entry from index 1 on, each in its slot along the
// scroll view, the character on the furthest level reached, the button of the next logic
// puzzle between two nodes and, at the very end, the wedding walk.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/MapLevelItemBase.h"
#include "game/services/DebugOptions.h"

namespace game {

class MapScript : public engine::Behaviour {
public:
    // The level whose slot holds the wedding.
    static constexpr int WeddingLevel = 319;
    // How far left of its place the logic button moves when it is the one to play now.
    static constexpr float LogicButtonShift = 150;

    // Editor-set.
    engine::Ref<engine::ScrollRect> scrollRect;
    // Child k is the slot of the level at index k + 1.
    engine::Ref<engine::Transform> positionsParent;
    engine::Ref<engine::GameObject> levelItemPrefab, levelItemTrickyPrefab, levelItemBonusPrefab, levelItemBorrickPrefab;
    engine::Ref<engine::Button> liora;
    engine::Ref<engine::Text> lioraLevelText;
    engine::Ref<engine::Button> logicLevel;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> comingSoonEN, comingSoonOther;
    engine::Ref<engine::Transform> _liora2, _target, _lioraWedding;

    // Builds every node and places the logic-puzzle button.
    void CreateLevelObjects();
    // The node built for the level at `index`, or null.
    MapLevelItemBase* NodeAt(int index) const;
    // The level the character stands on (0 before the map has started).
    int characterLevel() const { return characterLevel_; }
    // The start routine has run through to its end.
    bool started() const { return started_; }

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<MapScript>& t);
    static void ResetForTests() { DebugOptions::unlockAllLevels = false; }

private:
    engine::Routine StartRoutine();
    int StateOf(int index, const std::string& name, LevelStart::Kind kind) const;
    engine::GameObject* TemplateOf(LevelStart::Kind kind) const;
    engine::Transform* Slot(int index) const;
    void PlaceLogicButton(int reached);
    void PlaceCharacter(int level);
    engine::Routine Wedding();

    std::vector<engine::Ref<MapLevelItemBase>> nodes_;
    int characterLevel_ = 0;
    bool started_ = false;
};

}  // namespace game
