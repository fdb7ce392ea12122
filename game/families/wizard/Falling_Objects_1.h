#pragma once
// Items fall in waves of three down three columns, two bad and one good in each wave, and the
// player keeps the character out of the bad ones' way. Every item of every wave must finish
// its fall without the character touching a bad one; catching good ones only plays a sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/level/IHelpableLevel.h"
#include "game/core/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Falling_Objects_1 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip healthAudio;
    // Canvas units per second.
    float fallSpeed = 350;
    // The character the player moves; its contacts decide the outcome.
    engine::Ref<TriggerEmitter> guy;
    // The start of each of the three columns.
    std::vector<engine::Ref<engine::RectTransform>> places;
    // Its anchored y is the line where every item stops.
    engine::Ref<engine::RectTransform> targetPlace;
    int count = 0;
    // Items that must finish their fall; maxCount / 3 waves drop.
    int maxCount = 9;
    // Seconds between wave starts.
    float delay = 3;
    engine::Ref<engine::Image> itemPrefab;
    std::vector<engine::Sprite> badSprites, goodSprites;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Falling_Objects_1>& t);

private:
    void Drop(int index);
    void Landed();
    void OnGuyContact(engine::Collider2D* other);
    void Stop();
};

}  // namespace game
