#pragma once
// A success panel that scene content can show (bound in the editor): it celebrates in the
// current scene, then opens the win screen, after an interstitial when one is due.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/util/SingletonBehaviour.h"

namespace game {

class LevelEndSuccesPanel : public SingletonBehaviour<LevelEndSuccesPanel> {
public:
    static constexpr float WaitBeforeEndScreen = 2;

    engine::Ref<engine::RectTransform> successText;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> bgShader;
    engine::Ref<engine::AudioSource> successSound;

    void Enable();

    static void Describe(engine::TypeBuilder<LevelEndSuccesPanel>& t);

private:
    // The win is reported and its screen loaded once, however often the panel is shown.
    bool enabled_ = false;
};

}  // namespace game
