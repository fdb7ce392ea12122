#pragma once
// Level 151: Loki has just struck and his energy blast fades away. Pressing the horn makes it
// glow and fire a bolt that knocks Loki aside: won a second later. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level151 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kBoltWidth = 450;

    engine::AudioClip yildirimCarpmasi, yildiz;
    engine::Ref<engine::Image> eneygyBlast;
    engine::Ref<ButtonExtended> zelvoHorn;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::RectTransform> lighting;
    // Carries a tween animation of his own, removed when he is hit.
    engine::Ref<engine::Transform> loki;
    std::vector<engine::Ref<engine::GameObject>> lokiFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level151>& t);

private:
    void Fire();
    void Hit();
};

}  // namespace game
