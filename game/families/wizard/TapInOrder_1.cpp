/*
 * Uses a button's index in the list as its place in the order. The count field is both the number
 * of correct presses and the index expected next, so Press needs only one comparison.
 */
#include "game/families/wizard/TapInOrder_1.h"

#include "game/families/wizard/WizardPuzzleRules.h"

namespace game {

void TapInOrder_1::Describe(engine::TypeBuilder<TapInOrder_1>& t) {
    t.Base<LevelBase>()
        .Field("buttons", &TapInOrder_1::buttons)
        .Field("remember", &TapInOrder_1::remember)
        .Field("shines", &TapInOrder_1::shines)
        .Field("count", &TapInOrder_1::count);
}
ENGINE_REGISTER_COMPONENT(TapInOrder_1);

void TapInOrder_1::Start() {
    engine::Ref<TapInOrder_1> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        int button = static_cast<int>(i);
        buttons[i]->onPress.AddListener([self, button] {
            if (self) self->Press(button);
        });
    }
}

void TapInOrder_1::Press(int i) {
    if (over) return;
    remember->SetActive(false);
    // The button gives way to its highlight before the order is checked, so a wrong press is shown
    // too.
    buttons.at(i)->gameObject()->SetActive(false);
    shines.at(i)->SetActive(true);
    if (i != count) {
        over = true;
        Lose(nullptr);
        return;
    }
    // With four buttons, pressing index 3 raises count to 4 and wins.
    if (++count == static_cast<int>(buttons.size())) Win(nullptr);
}

engine::Task<bool> TapInOrder_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
