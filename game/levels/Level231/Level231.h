#pragma once
// Level 231: the figure smiles once the TV is clean and music plays, in either order. The
// cleaner shelf gives a spray and a cloth (spray the screen, then wipe it); the TV shelf gives
// a CD for the gramophone, which then shakes and sends up notes. Cannot be lost.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level231 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> tvTrigger, gramophone;
    engine::Ref<engine::GameObject> tvDirt, tvWater, waterSplash, dragParent, spraySnapPoint, clothSnapPoint;
    engine::Ref<engine::GameObject> faceStd, faceHappy;
    engine::Ref<DraggableItem> spray, cloth, cd;
    std::vector<engine::Ref<engine::GameObject>> notes;
    engine::Ref<ButtonExtended> cleanerShelf, tvShelf;
    // Strength, vibrato and randomness of the cloth's test shake.
    float a = 20, b = 10, c = 90;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    void shake();
    static void Describe(engine::TypeBuilder<Level231>& t);

    bool waterSplashed() const { return isWaterSplashed; }
    bool tvCleaned() const { return isTvCleaned; }
    bool musicPlaying() const { return isMusicPlaying; }

private:
    static engine::Task<> OpenCleanerShelf(engine::Ref<Level231> self);
    static engine::Task<> OpenTvShelf(engine::Ref<Level231> self);
    void OnScreen(const engine::Collider2D* other);
    static engine::Task<> SprayScreen(engine::Ref<Level231> self);
    static engine::Task<> WipeScreen(engine::Ref<Level231> self);
    void OnGramophone(const engine::Collider2D* other);
    void MusicAnimation(engine::Ref<engine::Transform> trns);
    void WinState();
    static engine::Task<bool> Help(engine::Ref<Level231> self);

    bool isWaterSplashed = false;
    bool isTvCleaned = false;
    bool isMusicPlaying = false;
    bool isCleanerEnabled = false;
    bool isCdEnabled = false;
    CanvasPlace firstClothPos, firstSprayPos;
};

}  // namespace game
