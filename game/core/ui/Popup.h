#pragma once
// A message box that pops in with a springy scale and closes when its button is pressed.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Popup : public engine::Behaviour {
public:
    static constexpr float kPopSeconds = 0.5f;

    engine::AudioClip popAudio;
    engine::Ref<engine::Text> textField;
    // The box that grows in.
    engine::Ref<engine::RectTransform> pop;
    engine::Ref<ButtonExtended> button;

    // Shows `text` in a box growing from nothing; a call while it grows starts it again.
    void Show(const std::string& text);
    void Close();

    void Awake() override;

    static void Describe(engine::TypeBuilder<Popup>& t);
};

}  // namespace game
