#pragma once
// Level 79: the balloon brought to Liora becomes hers; then the witch word of the player's
// language, dropped into it, settles in its place, a mouth shows and a second later the witch
// appears laughing and the level is won. The word does nothing before the balloon is Liora's.
// Cannot be lost; helped by a replay of the whole solution.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LanguageFields.h"

namespace game {

class Level79 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip witchLaugh;
    // The loose balloon, draggable in the scene.
    engine::Ref<TriggerEmitter> balloon;
    // The balloon at Liora, hidden at first; its collider is named "balloon".
    engine::Ref<engine::GameObject> balloonLiora;
    // The witch word of each language; each also has a DraggableItem.
    LEVEL_DECLARE_LANGUAGE_FIELDS(TriggerEmitter, witch_)
    engine::Ref<engine::Transform> textPos;
    engine::Ref<engine::GameObject> mouth, witch;
    // The word of the current language, chosen at the start.
    engine::Ref<TriggerEmitter> witchWord;

    // Czech's word is longer: it is shrunk to fit the balloon.
    static constexpr float CzechScale = 0.6f;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level79>& t);

    bool isBalloonDone() const { return balloonDone_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level79> self);
    void GiveBalloon();
    void PlaceWord();
    void Settle();

    bool balloonDone_ = false;
};

}  // namespace game
