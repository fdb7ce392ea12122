/*
 * Keeps a string that is edited at its end and copies it to a Text after each change. While
 * focused_ is set, Update takes the typed text, then Backspace, then a Return or outside press
 * that ends the edit. Typing and Backspace raise onValueChanged and DeactivateInputField raises
 * onSubmit, but Blur alone raises nothing. focused_ and the request for TextInput are switched
 * together.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/input/TextInput.h"

namespace engine {
namespace {

// In UTF-8, each byte after a character's first has the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

// A press began this frame anywhere: the mouse's left button or a finger.
bool PressBegan() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void InputField::setText(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent.tryGet()) shown->setText(text_);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    TextInput::SetWanted(true);
    TextInput::Take();  // what was typed before the focus is not for this field
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus goes before the event, so an onSubmit listener can call ActivateInputField and keep
    // the new focus.
    Blur();
    onSubmit.Invoke(text_);
}

void InputField::Blur() {
    focused_ = false;
    TextInput::SetWanted(false);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field that stops being interactable loses focus without submitting.
    if (!IsInteractable()) return Blur();
    const std::string typed = TextInput::Take();
    if (!typed.empty()) Type(typed);
    // Typed text is already in, so Backspace and a submit in the same frame act on it too.
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return) || (PressBegan() && !isPointerInside())) DeactivateInputField();
}

void InputField::Type(const std::string& typed) {
    std::string next = text_;
    for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && IsContinuationByte(typed[end])) ++end;
        const unsigned char first = static_cast<unsigned char>(typed[i]);
        const bool control = first < 0x20 || first == 0x7F;
        // The count is taken again for each character: with a limit of 3, "ab" plus typed "cd"
        // gives "abc".
        if (!control && (characterLimit <= 0 || CharacterCount(next) < static_cast<size_t>(characterLimit)))
            next.append(typed, i, end - i);
        i = end;
    }
    // Input that was all control characters or over the limit raises no event.
    if (next == text_) return;
    setText(std::move(next));
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the character's first byte: for "é" (C3 A9), end goes from 1 to 0 and both
    // bytes go.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    text_.erase(end);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnDisable() {
    if (focused_) Blur();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (focused_) Blur();
}

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("characterLimit", &InputField::characterLimit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

ENGINE_REGISTER_COMPONENT(InputField);

}  // namespace engine
