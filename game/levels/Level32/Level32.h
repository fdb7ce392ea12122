#pragma once
// Level 32: two screens. Green, yellow and gray items lie about; a tap puts each into the
// inventory bar. Only the gray one matters: dipped into the paint ("trig") it turns red and
// the level is won. Cannot be lost; helped one step per call (it gathers all three first).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {

class Level32 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip wetBrush;
    // Both screens: anchored x 0 on the left one, -1000 on the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<ButtonExtended> green, yellow, gray;
    engine::Ref<engine::GameObject> greenD, yellowD;
    // The gray copy; a DraggableItem and an Image sit beside it.
    engine::Ref<TriggerEmitter> grayD;
    engine::Sprite red;
    engine::Ref<AnimatingText> text1, text2;
    bool firstRight = true;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level32>& t);

    bool IsRed() const;

private:
    static engine::Task<> Opening(engine::Ref<Level32> self);
    static engine::Task<> GoRight(engine::Ref<Level32> self, bool byHelp);
    static engine::Task<> GoLeft(engine::Ref<Level32> self);
    static engine::Task<bool> Help(engine::Ref<Level32> self);
    static std::vector<levels::HelpStep> HelpSteps(engine::Ref<Level32> self);
    void Subscribe();
    void Dip(engine::Collider2D* other);
    void TurnRed();
    void Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<engine::GameObject>& copy);
};

}  // namespace game
