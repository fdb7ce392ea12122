/*
 * Runs a word puzzle on two screens: the start button on the right turns the display on, and the
 * letter buttons on the left cycle their letters. Each press and the second help step end in
 * CheckAndWin, which compares the shown letters with the target word. No flag records that the
 * display is on; the start button's sprite does.
 */
#include "game/levels/Level49/Level49.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/WideScene.h"

namespace game {

void Level49::Describe(engine::TypeBuilder<Level49>& t) {
    t.Base<LevelBase>()
        .Field("bouncyButton", &Level49::bouncyButton)
        .Field("butonYesile", &Level49::butonYesile)
        .Field("text1", &Level49::text1)
        .Field("text2", &Level49::text2)
        .Field("arrowRight", &Level49::arrowRight)
        .Field("arrowLeft", &Level49::arrowLeft)
        .Field("scene", &Level49::scene)
        .Field("firstRight", &Level49::firstRight)
        .Field("startButton", &Level49::startButton)
        .Field("startButton2", &Level49::startButton2)
        .Field("screen", &Level49::screen)
        .Field("screenBlue", &Level49::screenBlue)
        .Field("screenGreen", &Level49::screenGreen)
        .Field("buttons", &Level49::buttons)
        .Field("letters", &Level49::letters)
        .Field("indexes", &Level49::indexes)
        .Field("isOnRight", &Level49::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level49);

void Level49::Start() { engine::Forget(Opening(this), "Level49 opening"); }

engine::Task<> Level49::Opening(engine::Ref<Level49> self) {
    co_await levels::TalkThenShowArrow(self->text1, self->arrowRight);
    if (self) self->Subscribe();
}

void Level49::Subscribe() {
    engine::Ref<Level49> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level49> l) { return GoRight(l, false); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level49> l) { return GoLeft(l, false); });
    // Heard once only, so further presses do not run SwitchOn again.
    ExtensionMethods::AddListenerOnce(startButton->onPress, [self] {
        if (self) self->SwitchOn();
    });
    // The index ties a button to its letter, its counter and its row of texts, so these lists must
    // keep the same order.
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->onPress.AddListener([self, i] {
            if (self) self->PressLetter(i);
        });
    }
}

// Compares sprite names, so startButton2 must be named differently from the button's first sprite.
// Without an image the display counts as off.
bool Level49::IsDisplayOn() const {
    auto* image = startButton->GetComponent<engine::Image>();
    return image && image->sprite.name == startButton2.name;
}

// The help's own move waits for the text's hide instead of its end, and has no button sound.
engine::Task<> Level49::GoRight(engine::Ref<Level49> self, bool byHelp) {
    self->isOnRight = true;
    levels::Hide(self->text1);
    levels::Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    if (self->firstRight) {
        self->firstRight = false;
        // The player's visit waits for the text to play; the help's visit also has it hidden
        // again, so it is not left on screen.
        if (byHelp) co_await self->text2->PlayAndHide(2);
        else co_await self->text2->Play();
        if (!self) co_return;
    }
    levels::Show(self->arrowLeft, true);
}

engine::Task<> Level49::GoLeft(engine::Ref<Level49> self, bool byHelp) {
    self->isOnRight = false;
    levels::Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    levels::Show(self->arrowRight, true);
}

void Level49::ShowLetters() {
    for (const auto& b : buttons) b->interactable = true;
    for (const auto& l : letters) levels::Show(l, true);
}

void Level49::SwitchOn() {
    levels::Sfx(butonYesile);
    LioraAnim::Action();
    ShowLetters();
    levels::Sfx(butonYesile);
    // This swap is what IsDisplayOn reads; without it Help would repeat its first step.
    if (auto* image = startButton->GetComponent<engine::Image>()) image->sprite = startButton2;
    screen->sprite = screenBlue;
}

void Level49::PressLetter(size_t i) {
    LioraAnim::Action();
    levels::Sfx(bouncyButton);
    // Three choices per letter, taken in a circle: 0, 1, 2, then 0 again.
    indexes[i] = (indexes[i] + 1) % 3;
    letters[i]->setText(texts[i][static_cast<size_t>(indexes[i])]);
    CheckAndWin();
}

// Joins the letters in list order and reads what is shown, not the counters, so it works for
// presses and for Help alike.
void Level49::CheckAndWin() {
    if (over) return;
    std::string word;
    for (const auto& l : letters) word += l->text();
    if (word != kWord) return;
    // Locks the word, so no later press can change a letter after the win.
    for (const auto& b : buttons) b->interactable = false;
    over = true;
    levels::Sfx(butonYesile);
    screen->sprite = screenGreen;
    Win(0.5f, nullptr);
}

engine::Task<bool> Level49::GetHelp() { return Help(this); }

// Takes two calls at most: the first turns the display on, the next fills in the word. If the
// player has already switched it on, the first call fills in the word.
engine::Task<bool> Level49::Help(engine::Ref<Level49> self) {
    if (self->over) co_return false;
    if (!self->IsDisplayOn()) {
        if (!self->isOnRight) co_await GoRight(self, true);
        if (!self) co_return false;
        LioraAnim::Action();
        self->ShowLetters();
        levels::Sfx(self->butonYesile);
        if (auto* image = self->startButton->GetComponent<engine::Image>()) image->sprite = self->startButton2;
        self->screen->sprite = self->screenBlue;
        co_return true;
    }
    if (self->isOnRight) co_await GoLeft(self, true);
    if (!self) co_return false;
    LioraAnim::Action();
    // Writes the letters directly and leaves indexes as they were. The bound of 4 and the list
    // size keep both lookups in range.
    for (size_t i = 0; i < self->letters.size() && i < 4; ++i) self->letters[i]->setText(std::string(1, kWord[i]));
    self->CheckAndWin();
    co_return true;
}

}  // namespace game
