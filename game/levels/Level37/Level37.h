#pragma once
// Level 37: two screens; on the right one men laugh at Liora under a hanging lamp. The sling and
// the stone, tapped into the inventory bar, merge there into a loaded sling; dropped on the
// lamp it makes her shoot, the lamp falls on the men and the level is won. Cannot be lost;
// helped one step per call.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {

class Level37 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip crash, fall, tasAtma, manLaugh;
    engine::Ref<AnimatingText> text1, text2, text3;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 on the left one, -1000 on the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> bullet;
    engine::Ref<TriggerEmitter> bulletD;
    engine::Ref<ButtonExtended> sling;
    engine::Ref<TriggerEmitter> slingD, sling2D;
    // The character as she stands, and aiming the sling.
    engine::Ref<engine::GameObject> liora, liora2;
    engine::Ref<engine::RectTransform> stone, stoneTarget, lamp, lampTarget;
    std::vector<engine::Ref<engine::GameObject>> guys, guys2;
    bool firstRight = true;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level37>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level37> self);
    static engine::Task<> GoRight(engine::Ref<Level37> self);
    static engine::Task<> GoLeft(engine::Ref<Level37> self);
    static engine::Task<> HelpGoRight(engine::Ref<Level37> self);
    static engine::Task<> Shot(engine::Ref<Level37> self);
    static engine::Task<bool> Help(engine::Ref<Level37> self);
    static std::vector<levels::HelpStep> HelpSteps(engine::Ref<Level37> self);
    void Subscribe();
    void Merge();
    void Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<TriggerEmitter>& copy);
};

}  // namespace game
