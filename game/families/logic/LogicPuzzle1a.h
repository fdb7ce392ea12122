#pragma once
// A keypad: the answer "7" typed and confirmed solves it; any other text shows the wrong mark
// and clears the input.
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle1a : public LogicPuzzle {
public:
    static constexpr const char* Answer = "7";

    engine::Ref<engine::Text> inputText;

    void ButtonNumber(std::string n);
    void Cancel();
    void Confirm();

    static void Describe(engine::TypeBuilder<LogicPuzzle1a>& t);
};

}  // namespace game
