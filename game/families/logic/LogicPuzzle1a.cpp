/*
 * Collects key presses in a text field and judges them on confirm. The field itself is the only
 * store of the input.
 */
#include "game/families/logic/LogicPuzzle1a.h"

#include "game/core/audio/AudioManager.h"

namespace game {

void LogicPuzzle1a::Describe(engine::TypeBuilder<LogicPuzzle1a>& t) {
    t.Field("inputText", &LogicPuzzle1a::inputText)
        .Method("ButtonNumber", &LogicPuzzle1a::ButtonNumber)
        .Method("Cancel", &LogicPuzzle1a::Cancel)
        .Method("Confirm", &LogicPuzzle1a::Confirm);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle1a);

void LogicPuzzle1a::ButtonNumber(std::string n) {
    inputText->setText(inputText->text() + n);
    AudioManager::PlayButton();
}

void LogicPuzzle1a::Cancel() { inputText->setText(""); }

void LogicPuzzle1a::Confirm() {
    // Solved once: a later confirm while the correct mark shows changes nothing.
    if (isClosing()) return;
    // The whole text must match: 7 passes, while 77 and 07 are wrong. An empty field counts as
    // wrong too.
    if (inputText->text() == Answer) return ClosingStep();
    engine::Ref<LogicPuzzle1a> self(this);
    WrongAnswer([self] { self->Cancel(); });
}

}  // namespace game
