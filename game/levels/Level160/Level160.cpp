/*
 * Fills a word with numbered letters: Start picks the lists for the current language and hooks up
 * the trigger of each place, a contact goes to Place, and Place calls Celebrate once every entry
 * of done is true. speechPlaces and done share one index, so place i takes the letter numbered i +
 * 1. Help marks nothing itself: it moves letters into contact and leaves the rest to Place.
 */
#include "game/levels/Level160/Level160.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level160::Describe(engine::TypeBuilder<Level160>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level160::pickup)
        .Field("ceremony", &Level160::ceremony)
        .Field("oldmanLaugh", &Level160::oldmanLaugh)
        .Field("lioraGiggle", &Level160::lioraGiggle)
        .Field("note2", &Level160::note2);
    LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level160, speechPlaces_)
    LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level160, letters4help_)
    t.Field("lioraFaces", &Level160::lioraFaces)
        .Field("fatherFaces", &Level160::fatherFaces)
        .Field("dorvinFaces", &Level160::dorvinFaces)
        .Field("allLetters", &Level160::allLetters)
        .Field("guests", &Level160::guests);
}
ENGINE_REGISTER_COMPONENT(Level160);

// Later digits are ignored, so a3b4 gives 3. A run longer than six digits gives -1, which keeps
// the value handed to stoi within an int.
int Level160::NumberOf(const std::string& letterName) {
    auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    auto first = std::find_if(letterName.begin(), letterName.end(), digit);
    if (first == letterName.end()) return -1;
    auto last = std::find_if_not(first, letterName.end(), digit);
    if (last - first > 6) return -1;
    return std::stoi(std::string(first, last));
}

void Level160::Start() {
    language_ = Strings::curLang();
    const Language language = language_;
    speechPlaces = LEVEL_LANGUAGE_LIST(speechPlaces_, language);
    letters4help = LEVEL_LANGUAGE_LIST(letters4help_, language);
    // One entry per place, because Place indexes done with the position captured by the listeners
    // below.
    done.assign(speechPlaces.size(), false);
    ShowOnly();
    engine::Ref<Level160> self(this);
    for (size_t i = 0; i < speechPlaces.size(); ++i)
        speechPlaces[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self && other) self->Place(i, other);
        });
    for (auto& letter : allLetters)
        letter->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
}

// The scene draws every language's word over one another: only the player's is shown.
void Level160::ShowOnly() {
    for (auto* places : {LEVEL_LANGUAGE_ADDRESSES(speechPlaces_)})
        if (places != &speechPlaces)
            for (auto& place : *places) levels::Hide(place);
    for (auto* letters : {LEVEL_LANGUAGE_ADDRESSES(letters4help_)})
        for (auto& letter : *letters) levels::Show(letter, false);
    for (auto& place : speechPlaces) levels::Show(place, true);
    // The loop over letters above makes no exception for the player's language, so showing these
    // has to come last.
    for (auto& letter : letters4help) levels::Show(letter, true);
}

// A filled place ignores further contacts, so a second letter with the same number is left in the
// scene. Index 2 accepts number 3; a name without digits gives -1, which no place matches.
void Level160::Place(size_t i, engine::Collider2D* other) {
    if (done[i]) return;
    // The whole number, so that letter 12 fits neither place 1 nor place 2.
    if (NumberOf(other->gameObject()->name()) != static_cast<int>(i) + 1) return;
    done[i] = true;
    engine::Destroy(other->gameObject());
    auto& place = speechPlaces[i];
    if (auto* label = place->gameObject()->GetComponent<engine::Text>()) label->setEnabled(true);
    AudioManager::PlaySnap();
    if (language_ == Language::AR) {
        // Laid out anew for right-to-left script.
        place->gameObject()->SetActive(false);
        place->gameObject()->SetActive(true);
    }
    if (std::count(done.begin(), done.end(), true) == static_cast<long>(done.size())) Celebrate();
}

void Level160::Celebrate() {
    ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    ReplaceWith(fatherFaces.at(0), fatherFaces.at(1));
    ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
    // The negative x scale flips the parent horizontally; without a parent this step is skipped.
    if (engine::Transform* mirrored = fatherFaces.at(1)->transform()->parent())
        mirrored->setLocalScale({-1, 1, 0});
    Win(1.5f, nullptr);
    levels::Sfx(ceremony);
    for (const auto* clip : {&lioraGiggle, &oldmanLaugh, &note2}) ExtensionMethods::Play(*clip, 0.5f);
    // Each guest jumps up and lands where it stood; the random delay of up to 0.6 seconds keeps
    // them from moving in step.
    for (auto& guest : guests)
        engine::DOJump(guest, guest->position(), 50, 1, 0.5f).SetDelay(engine::Random::Range(0.0f, 0.6f));
}

engine::Task<bool> Level160::GetHelp() { return Help(); }

engine::Task<bool> Level160::Help() {
    // Each move lasts one second and so does the wait after it, so letters go one at a time: five
    // places take 5 seconds plus the closing 1.5.
    for (size_t i = 0; i < speechPlaces.size(); ++i) {
        levels::Sfx(pickup);
        // A letter the player placed is gone: nothing to move.
        if (i < letters4help.size() && letters4help[i])
            engine::DOMove(letters4help[i]->transform(), speechPlaces[i]->transform()->position(), 1);
        co_await engine::Delay(1000);
    }
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
