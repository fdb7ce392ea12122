#pragma once
// Level 141: four heart pieces lie invisible; the horn, sounding while dragged, reveals each piece
// it touches, and the three movable ones become draggable. All three on their places: the pieces
// fade out, the whole heart fades in, Liora's and Dorvin's faces change and the level is won.
// Cannot be lost; the help reveals the pieces with the horn and places them.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level141 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kHiddenAlpha = 0.1f;

    engine::AudioClip pickup, disappearBlip, yildiz;
    // Named "h1".."h3", transparent at start, each with a drag component that is off until
    // the horn reveals it.
    engine::Ref<TriggerEmitter> h1, h2, h3;
    // Named "h4"; revealed but never moved.
    engine::Ref<engine::Image> h4;
    // Its object carries the horn's sound.
    engine::Ref<TriggerEmitter> horn;
    engine::Ref<DraggableItem> hornDI;
    engine::Ref<engine::Image> heart;
    std::vector<engine::Ref<engine::Transform>> hPoses;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, dorvinFaces;

    bool h1Done = false, h2Done = false, h3Done = false;
    engine::Ref<engine::AudioSource> hornAS;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level141>& t);

private:
    void Reveal(engine::Collider2D* other);
    void Place(const engine::Ref<TriggerEmitter>& piece, bool& done, engine::Collider2D* other, const char* place);
    void Join();
    void Horn(bool sounding);
    static engine::Task<bool> Help(engine::Ref<Level141> self);
};

}  // namespace game
