/*
 * Plays the intro as one tween sequence built in Start: for each panel an image fade, a typed
 * caption and a pause. Its completion calls Finish, which swaps the skip button for the continue
 * button. Both buttons lead to GoNext, which hands the sound back to the shared music source,
 * records the progress and changes scene.
 */
#include "game/flow/loader/Intro.h"

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/localization/Utf8.h"

namespace game {

void Intro::Describe(engine::TypeBuilder<Intro>& t) {
    t.Field("music", &Intro::music)
        .Field("images", &Intro::images)
        .Field("texts", &Intro::texts)
        .Field("lastText", &Intro::lastText)
        .Field("dur", &Intro::dur)
        .Field("wait", &Intro::wait)
        .Field("textDur", &Intro::textDur)
        .Field("lastTextWait", &Intro::lastTextWait)
        .Field("lastTextDur", &Intro::lastTextDur)
        .Field("button", &Intro::button)
        .Field("buttonSkip", &Intro::buttonSkip)
        .Method("GoNext", &Intro::GoNext);
}
ENGINE_REGISTER_COMPONENT(Intro);

void Intro::Start() {
    if (AudioManager* audio = AudioManager::instance())
        if (engine::AudioSource* source = audio->musicSource.tryGet()) source->Stop();
    if (engine::AudioSource* own = music.tryGet()) own->Play();

    // White with zero alpha, so the later tween to opaque white changes nothing but the
    // transparency.
    for (auto& image : images)
        if (engine::Image* i = image.tryGet()) i->setColor({1, 1, 1, 0});
    // Stays dead until Finish; up to then the skip button is the way out.
    if (ButtonExtended* b = button.tryGet()) b->interactable = false;

    sequence_ = engine::Tweens::Sequence().SetTarget(this);
    // The shorter list decides: with three images and two texts, two panels play and the third
    // image stays transparent.
    size_t panels = std::min(images.size(), texts.size());
    for (size_t i = 0; i < panels; ++i) {
        if (images[i]) sequence_.Append(engine::DOColor(images[i], engine::Color::white(), dur));
        if (engine::Text* caption = texts[i].tryGet()) {
            // Text keys count from 1: panel 0 shows intro_1.
            std::string text = Strings::Get("intro_" + std::to_string(i + 1));
            Strings::SetFont(*caption);
            caption->setText("");
            // Counts decoded characters, not bytes, so accented or non-Latin text types at the
            // same pace. With textDur at 0.05, a caption of 40 characters takes 2 seconds; the
            // linear ease keeps that pace even.
            float seconds = textDur * static_cast<float>(Utf8::Decode(text).size());
            sequence_.Append(engine::DOText(caption, text, seconds, true).SetEase(engine::Ease::Linear));
        }
        // The last panel gets its own pause, which delays the continue button: of three panels,
        // index 2 uses lastTextWait.
        sequence_.AppendInterval(i + 1 < panels ? wait : lastTextWait);
    }
    sequence_.OnComplete([this] { Finish(); });

    if (ButtonExtended* b = button.tryGet()) b->onPress.AddListener([this] { GoNext(); });
    if (engine::Button* skip = buttonSkip.tryGet()) skip->onClick.AddListener([this] { GoNext(); });
}

void Intro::Finish() {
    finished_ = true;
    if (ButtonExtended* b = button.tryGet()) b->interactable = true;
    if (engine::Button* skip = buttonSkip.tryGet()) skip->gameObject()->SetActive(false);
    if (engine::GameObject* last = lastText.tryGet()) last->SetActive(true);
}

void Intro::GoNext() {
    // The skip and the continue button can both fire in one frame; the player leaves once.
    if (left_) return;
    left_ = true;
    // Undoes Start in reverse: the intro's own music stops before the shared source plays again.
    if (engine::AudioSource* own = music.tryGet()) own->Stop();
    if (AudioManager* audio = AudioManager::instance())
        if (engine::AudioSource* source = audio->musicSource.tryGet()) source->Play();
    // Comes before the scene change; StartingScene sends a player whose last reached level is 0 to
    // the intro.
    DataManager::playerData().SetLastReachedLevel(1);
    SceneTransitionManager::OpenScene("Home");
}

}  // namespace game
