#pragma once
// Level 74: one word piece and one target per text language; only the current language's
// piece shows. Dragged within 50 units of its target, it shows the power pictures, changes
// Dracula's face and wins. Cannot be lost; helped by a replay of the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/levels/frame/LanguageFields.h"

namespace game {

class Level74 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, flowers;
    LEVEL_DECLARE_LANGUAGE_FIELDS(engine::Transform, unlock_)
    LEVEL_DECLARE_LANGUAGE_FIELDS(engine::Transform, powerPos_)
    engine::Ref<engine::GameObject> powerImages;
    // 0 before, 1 after the win.
    std::vector<engine::Ref<engine::GameObject>> dracFaces;
    // The current language's piece and target, chosen at the start.
    engine::Ref<engine::Transform> unlock, powerPos;

    static constexpr float SnapDistance = 50;

    engine::Task<bool> GetHelp() override;
    // Bound in the scene to the start of a piece's drag and to its movement.
    void UnlockBeginDrag();
    void UnlockDrag();

    void Start() override;
    static void Describe(engine::TypeBuilder<Level74>& t);

    bool isDone() const { return done_; }
    bool hasPlayed() const { return played_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level74> self);
    void ShowPower();

    bool done_ = false;
    bool played_ = false;
};

}  // namespace game
