#pragma once
// What the falling-objects puzzles share: items fall in waves of three down three columns, two
// bad and one good in each wave, each in a column of its own, and the player keeps the character
// out of the bad ones' way. Every item of every wave must finish its fall without the character
// touching a bad one. The puzzles differ in the items' pictures and in what a good catch does.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class FallingObjectsPuzzle : public LevelBase, public IHelpableLevel {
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
    // Items that must finish their fall. Waves of three drop until that many have fallen, the
    // last one whole, so a count that is not a multiple of three can be won too.
    int maxCount = 9;
    // Seconds between wave starts.
    float delay = 3;
    engine::Ref<engine::Image> itemPrefab;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<FallingObjectsPuzzle>& t);

protected:
    // Gives a new item its picture; `slot` is its place in the wave (0 and 1 bad, 2 good).
    // False leaves the item hidden: it falls unseen, cannot be touched and still counts.
    virtual bool Dress(engine::Image& item, bool bad, int slot) = 0;
    virtual void OnGoodCaught() = 0;

private:
    void DropWave();
    void Landed();
    void OnGuyContact(engine::Collider2D* other);
    void Stop();
};

}  // namespace game
