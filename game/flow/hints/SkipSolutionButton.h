#pragma once
// Shown while a skip plays the level's solution: a tap ends the playback at once with a win.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SkipSolutionButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> skipSolutionButton;
    engine::Ref<engine::Image> skipSolutionImage;
    engine::Ref<engine::Text> skipSolutionText;

    void ShowButton();
    void HideButton();
    void OnClick();

    void Start() override;
    static void Describe(engine::TypeBuilder<SkipSolutionButton>& t);

private:
    // Shown before its first frame: that frame must not hide it again.
    bool shown_ = false;
};

}  // namespace game
