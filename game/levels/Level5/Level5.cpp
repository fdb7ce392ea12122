/*
 * Runs a branching dialogue over text-table keys. ShowDialog shows one node and wires the answer
 * buttons; a press runs Answer, which shows the picked text and then awaits ShowDialog for the
 * next node, until a node with an integer under its "_res" key ends the level. A missing or
 * malformed required entry throws out of the current step. An ending and the help both claim the
 * level through `over`. Chosen answers live in a static set and so outlast the level object.
 */
#include "game/levels/Level5/Level5.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {
namespace {

// The number must fill the whole string: "-1" gives -1, while "", "12a", " 3" and a value too
// large for int give nullopt. from_chars reports no error for "12a", so the test of `end` is what
// rejects it.
std::optional<int> ParseInt(const std::string& s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A required table entry: a missing one stops the present display step.
std::string Required(const std::string& key) {
    auto text = Strings::TryGet(key);
    if (!text) throw std::runtime_error("missing dialogue text \"" + key + "\"");
    return *text;
}

int RequiredInt(const std::string& key) {
    auto value = ParseInt(Required(key));
    if (!value) throw std::runtime_error("dialogue value \"" + key + "\" is not an integer");
    return *value;
}

void ZeroScale(const engine::Ref<engine::Button>& b) {
    if (b) b->transform()->setLocalScale(engine::Vector3(0, 0, 0));
}

}  // namespace

std::set<std::string>& Level5::dialogFlags() {
    static std::set<std::string> flags;
    return flags;
}

void Level5::ResetForTests() { dialogFlags().clear(); }

void Level5::Describe(engine::TypeBuilder<Level5>& t) {
    t.Base<LevelBase>()
        .Field("chooseAudio", &Level5::chooseAudio)
        .Field("belirAudio", &Level5::belirAudio)
        .Field("textEnemy", &Level5::textEnemy)
        .Field("textLiora", &Level5::textLiora)
        .Field("choice0", &Level5::choice0)
        .Field("choice1", &Level5::choice1)
        .Field("choice0TextField", &Level5::choice0TextField)
        .Field("choice1TextField", &Level5::choice1TextField);
}
ENGINE_REGISTER_COMPONENT(Level5);

// With currentMainLevelNo 5, node 3 and "_1_res" give "dialog5_3_1_res". The level number is read
// at the call, so the tables are chosen by whichever main level is current.
std::string Level5::Key(int node, std::string_view suffix) {
    return "dialog" + std::to_string(SceneTransitionManager::currentMainLevelNo) + "_" + std::to_string(node) +
           std::string(suffix);
}

void Level5::Start() { engine::Forget(ShowDialog(this, 0), "Level5 dialogue"); }

bool Level5::CheckIfDialogIsChosenBefore(const engine::Ref<engine::Button>& button, const std::string& key) {
    bool chosen = dialogFlags().contains(key);
    if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
        image->setColor(chosen ? engine::Color(211 / 255.f, 129 / 255.f, 55 / 255.f, 1)
                               : engine::Color(249 / 255.f, 176 / 255.f, 91 / 255.f, 1));
    return chosen;
}

// Stops pop-ins that are running or still waiting on their delay. Callers zero the scales after
// this, since a live tween would scale a button up again. The ids must match those given to PopIn.
void Level5::HideButtons() {
    engine::Tweens::Kill("choice0");
    engine::Tweens::Kill("choice1");
}

engine::Task<> Level5::ShowBubble(engine::Ref<AnimatingText> bubble) {
    if (Strings::curLang() == Language::AR) {
        bubble->gameObject()->SetActive(true);
        co_return;
    }
    co_await bubble->Play();
}

void Level5::PopIn(const engine::Ref<engine::Button>& button, const char* id, float delay) {
    engine::AudioClip pop = belirAudio;
    engine::DOScale(button->transform(), 1.f, 0.75f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetId(id)
        .OnPlay([pop] { ExtensionMethods::Play(pop, false); });
}

engine::Task<> Level5::ShowDialog(engine::Ref<Level5> self, int dialogNo) {
    HideButtons();
    ZeroScale(self->choice0);
    ZeroScale(self->choice1);
    Strings::SetText(self->textEnemy->textField, Required(Key(dialogNo)));

    // A node ends the talk only when its "_res" entry parses as an integer; an absent or
    // non-numeric one falls through to the answers.
    auto endText = Strings::TryGet(Key(dialogNo, "_res"));
    if (auto result = endText ? ParseInt(*endText) : std::nullopt) {
        if (self->over) co_return;
        // Set before the waits, so that GetHelp called during the bubble or the two-second pause
        // returns false and does not open the end scene as well.
        self->over = true;
        co_await ShowBubble(self->textEnemy);
        co_await engine::Delay(2000);
        if (!self) co_return;
        if (*result == -1) self->Win(nullptr);
        else self->Lose(nullptr);
        co_return;
    }

    co_await ShowBubble(self->textEnemy);
    if (!self) co_return;
    self->textLiora->gameObject()->SetActive(false);
    std::string text0 = Required(Key(dialogNo, "_0"));
    // The second answer is optional: without its key choice1 keeps the zero scale set above. Its
    // entries are read before the button pops in, so a bad one throws before the answer can be
    // pressed.
    if (Strings::HasKey(Key(dialogNo, "_1"))) {
        std::string text1 = Required(Key(dialogNo, "_1"));
        int next1 = RequiredInt(Key(dialogNo, "_1_res"));
        Strings::SetText(self->choice1TextField, text1);
        CheckIfDialogIsChosenBefore(self->choice1, Key(dialogNo, "_1"));
        self->PopIn(self->choice1, "choice1", 0.25f);
        // The same button serves node after node; without this a press would also run the answers
        // of earlier nodes.
        self->choice1->onClick.RemoveAllListeners();
        self->choice1->onClick.AddListener([self, dialogNo, text1, next1] {
            if (self) engine::Forget(Answer(self, dialogNo, 1, text1, next1), "Level5 answer");
        });
    }
    int next0 = RequiredInt(Key(dialogNo, "_0_res"));
    Strings::SetText(self->choice0TextField, text0);
    CheckIfDialogIsChosenBefore(self->choice0, Key(dialogNo, "_0"));
    self->PopIn(self->choice0, "choice0", 0);
    self->choice0->onClick.RemoveAllListeners();
    self->choice0->onClick.AddListener([self, dialogNo, text0, next0] {
        if (self) engine::Forget(Answer(self, dialogNo, 0, text0, next0), "Level5 answer");
    });
}

engine::Task<> Level5::Answer(engine::Ref<Level5> self, int dialogNo, int k, std::string text, int next) {
    ExtensionMethods::Play(self->chooseAudio, false);
    dialogFlags().insert(Key(dialogNo, k == 0 ? "_0" : "_1"));
    if (k == 1) self->textEnemy->gameObject()->SetActive(false);
    HideButtons();
    ZeroScale(self->choice0);
    ZeroScale(self->choice1);
    Strings::SetText(self->textLiora->textField, text);
    co_await ShowBubble(self->textLiora);
    if (!self) co_return;
    co_await engine::Delay(1000);
    if (!self) co_return;
    // ShowDialog returns once the next buttons are wired, so this coroutine ends here; the next
    // press starts a new Answer.
    co_await ShowDialog(self, next);
}

engine::Task<bool> Level5::GetHelp() {
    if (over) co_return false;
    // Claims the level first, so a node that would end the talk later finds `over` set and returns
    // without a second result.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
