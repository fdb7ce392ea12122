#pragma once
// A one-line text entry: a click focuses it, typed text (TextInput) goes in at the end,
// Backspace takes the last character away, and Return, or a press elsewhere, ends the edit and
// submits the text. What it holds shows in its text component.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    int characterLimit = 0;  // characters; 0: no limit

    Event<const std::string&> onValueChanged;  // each typed change
    Event<const std::string&> onSubmit;        // the edit ended

    const std::string& text() const { return text_; }
    // Sets the text without raising either event.
    void setText(std::string text);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    // Ends the edit and submits.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<InputField>& t);

private:
    void Show();
    void Type(const std::string& typed);
    void Backspace();
    void Blur();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
