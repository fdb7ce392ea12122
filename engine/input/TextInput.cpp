/*
 * Gathers typed text in one process-wide buffer until Take empties it; clearing the wanted flag
 * discards text not yet taken.
 */
#include "engine/input/TextInput.h"

namespace engine {
namespace {

struct TextInputState {
    std::string pending;
    bool wanted = false;
};

TextInputState& textInputState() {
    static TextInputState s;
    return s;
}

}  // namespace

void TextInput::Type(std::string utf8) { textInputState().pending += utf8; }

std::string TextInput::Take() {
    std::string typed;
    // The swap returns the text and empties the buffer together, so no text is delivered twice.
    typed.swap(textInputState().pending);
    return typed;
}

void TextInput::SetWanted(bool wanted) {
    textInputState().wanted = wanted;
    if (!wanted) textInputState().pending.clear();
}

bool TextInput::Wanted() { return textInputState().wanted; }

void TextInput::ResetForTests() { textInputState() = TextInputState(); }

}  // namespace engine
