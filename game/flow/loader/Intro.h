#pragma once
// The intro of a new player: three illustrated panels fade in one after another while their
// captions type themselves out; then the continue button wakes up. The button, or the skip
// button at any time, marks the first level as reached and opens the home screen.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Intro : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> music;
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> texts;
    engine::Ref<engine::GameObject> lastText;
    float dur = 0.5f;
    float wait = 0.5f;
    // Seconds per character of a caption.
    float textDur = 1;
    float lastTextWait = 1;
    float lastTextDur = 1;  // not used
    engine::Ref<ButtonExtended> button;
    engine::Ref<engine::Button> buttonSkip;

    // Leaves for the home screen with the first level reached; once per visit.
    void GoNext();

    // The panels' sequence has run to its end.
    bool isFinished() const { return finished_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<Intro>& t);

private:
    void Finish();
    engine::Sequence sequence_;
    bool finished_ = false;
    bool left_ = false;
};

}  // namespace game
