/*
 * Shows a text in a box that grows from scale 0 to 1, and hides the whole object on Close.
 */
#include "game/core/ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {

void Popup::Describe(engine::TypeBuilder<Popup>& t) {
    t.Field("popAudio", &Popup::popAudio)
        .Field("textField", &Popup::textField)
        .Field("pop", &Popup::pop)
        .Field("button", &Popup::button)
        .Method("Show", &Popup::Show)
        .Method("Close", &Popup::Close);
}
ENGINE_REGISTER_COMPONENT(Popup);

void Popup::Awake() {
    engine::Ref<Popup> self(this);
    // The listener tests its reference first, so a press after the popup is destroyed does
    // nothing.
    if (button) button->onPress.AddListener([self] {
            if (self) self->Close();
        });
}

void Popup::Show(const std::string& text) {
    ExtensionMethods::Play(popAudio, false);
    // A growth still running would go on writing the scale that is reset below.
    engine::Tweens::Kill(pop);
    Strings::SetText(textField, text);
    pop->setLocalScale({0, 0, 0});
    engine::DOScale(pop, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).SetId(pop.get());
    gameObject()->SetActive(true);
    // Comes after the text is set and the object is on, so the box is laid out for the new text at
    // once.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(pop.get());
}

void Popup::Close() {
    engine::Tweens::Kill(pop);
    gameObject()->SetActive(false);
}

}  // namespace game
