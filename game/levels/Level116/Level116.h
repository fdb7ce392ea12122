#pragma once
// Level 116: twelve notes, one every two seconds, each shown for a second; the player presses
// the matching one of three buttons while it shows. A wrong press, a press between notes or a
// missed note loses; all twelve answered win (about 24 s). The music is muted while the level
// runs. The help takes the buttons away and answers the remaining notes itself.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level116 : public LevelBase, public IHelpableLevel {
public:
    std::vector<engine::AudioClip> noteSounds;
    engine::AudioClip belirme;
    std::vector<engine::Ref<engine::GameObject>> notes;
    // Button k answers note k.
    std::vector<engine::Ref<ButtonExtended>> buttons;
    engine::Ref<engine::GameObject> doneIcon;
    std::vector<engine::Ref<engine::GameObject>> dorvinFaces;

    std::vector<int> noteOrder{1, 1, 2, 0, 1, 2, 2, 0, 0, 1, 2, 0};

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<Level116>& t);

    int currentNoteIndex() const { return currentNoteIndex_; }
    bool noteShowing() const { return !middle; }
    bool lost() const { return lose; }

private:
    void Press(int k);
    void LoseNow();
    void JumpNote(int n);
    int LastNote() const { return static_cast<int>(noteOrder.size()) - 1; }
    static engine::Task<> Notes(engine::Ref<Level116> self);
    static engine::Task<bool> Help(engine::Ref<Level116> self);

    int currentNoteIndex_ = -1;
    bool middle = true;
    bool correct = false;
    bool lose = false;
    bool helpUsed = false;
    bool mutedMusic_ = false;
};

}  // namespace game
