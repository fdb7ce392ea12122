#pragma once
// Typed text, apart from the key presses: the desktop window posts the characters its keyboard
// types (UTF-8), tests post them directly, and the focused input field takes them each frame.
// While a field wants typing, the window keeps letter keys away from its own shortcuts.
// Main thread only.
#include <string>

namespace engine {

class TextInput {
public:
    static void Type(std::string utf8);
    // What was typed since the last take.
    static std::string Take();
    static void SetWanted(bool wanted);
    static bool Wanted();
    static void ResetForTests();
};

}  // namespace engine
