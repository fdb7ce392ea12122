#pragma once
// Lays an Arabic text out in the label on its own object and shapes it line by line, so that
// each laid-out line reads in display order on a renderer that knows no joining.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ArabicEditorFixer : public engine::Behaviour {
public:
    void Fix(const std::string& text);

    void OnEnable() override {}
    static void Describe(engine::TypeBuilder<ArabicEditorFixer>& t);
};

}  // namespace game
