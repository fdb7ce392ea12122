#pragma once
// Level 61: after a cough and the opening texts, the four flowers of the inventory bar are
// dropped one by one on the drop place ("trig") in the order red, yellow, blue, green. Each
// right flower spins in and the next text follows a second later; a flower out of turn shows
// the wrong mark and loses. The green one, last, brings the final scene and the win. The help
// jumps straight to that final scene.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level61 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oldManLaugh, bounce, yesAudio, flowerSpin, oksuruk;
    engine::Ref<TriggerEmitter> blueD, yellowD, greenD, redD;
    // Flowers accepted so far; each rise comes 1 s after the flower was dropped.
    int count = 0;
    engine::Sprite corrG, corrB, corrY, corrR;
    engine::Ref<engine::Image> corr, wrong, wrong2;
    engine::Ref<AnimatingText> text1, text2, text3, text4, text5, text6;
    std::vector<engine::Ref<engine::GameObject>> dis, en;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level61>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level61> self);
    static engine::Task<> Finale(engine::Ref<Level61> self);
    static engine::Task<bool> Help(engine::Ref<Level61> self);
    void Subscribe();
    // A flower entered something; `turn` is the count at which it is the right one.
    void OnFlower(const engine::Ref<TriggerEmitter>& flower, int turn, const engine::Collider2D* other);
    void ShowRight(const engine::Sprite& sprite);
    void ShowWrong();
    // The next text once a right flower (not the last) has settled.
    void Advance(int newCount, const engine::Ref<AnimatingText>& leaving, const engine::Ref<AnimatingText>& next);
    void SwapToFinalScene();
    void PlayFinalSounds();
};

}  // namespace game
