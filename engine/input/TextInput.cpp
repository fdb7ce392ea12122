#include "engine/input/TextInput.h"

namespace engine {
namespace {

struct State {
    std::string pending;
    bool wanted = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void TextInput::Type(std::string utf8) { S().pending += utf8; }

std::string TextInput::Take() {
    std::string typed;
    typed.swap(S().pending);
    return typed;
}

void TextInput::SetWanted(bool wanted) {
    S().wanted = wanted;
    if (!wanted) S().pending.clear();
}

bool TextInput::Wanted() { return S().wanted; }

void TextInput::ResetForTests() { S() = State(); }

}  // namespace engine
