#pragma once
// Level 94: thieves stand behind a van and a patch of dirt. A swipe drives the van off; a hold
// of 1.5 s on the dirt rubs it away (it fades while held and comes back when let go early). A
// tap on a thief fires a spell ball at him and beats him; no thief left standing wins. Cannot
// be lost; the help clears the view and strikes every thief still standing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level94 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kRubSeconds = 1.5f;

    engine::AudioClip spell, crash, truckMoving;
    engine::Ref<SwipeableItem> van;
    std::vector<engine::Ref<ButtonExtended>> thiefs;
    std::vector<engine::Ref<engine::GameObject>> thiefDeads;
    // Hidden; each shot is a copy of it under the same parent.
    engine::Ref<engine::GameObject> spellball;
    // Its object carries the looped rubbing sound.
    engine::Ref<ButtonExtended> dirth;
    engine::Ref<engine::Image> dirthImage;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level94>& t);

    // Wins when every thief is hidden.
    void Check();
    bool vanMoved() const { return vanMoved_; }
    bool pressing() const { return pressing_; }

private:
    // `check`: a tap's strike, which then looks for the win; the help's wins at its end.
    static engine::Task<> Strike(engine::Ref<Level94> self, size_t thief, bool check);
    static engine::Task<bool> Help(engine::Ref<Level94> self);
    void DriveVanOff();
    void RubDirtAway();

    bool vanMoved_ = false;
    bool pressing_ = false;
    // Summed in double: 90 frames of 1/60 s summed in float fall short of 1.5.
    double passedpressingTime_ = 0;
    engine::Ref<engine::AudioSource> dirthAS_;
};

}  // namespace game
