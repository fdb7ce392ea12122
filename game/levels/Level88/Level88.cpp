/*
 * Taps on the current language's button bring out the gems one by one, and the gems are dragged
 * into the shadow. Contacts keep a flag per gem; when all are set, Drac laughs and walks to the
 * shadow, and only after his walk does a swipe on the cage drop it and win. The steps are linked
 * by gemDone_ and dracDone_, which are set in that order. The help acts out the same chain with
 * its own waits and shares the walk and the landing with normal play.
 */
#include "game/levels/Level88/Level88.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::ObjectOf;

void Level88::Describe(engine::TypeBuilder<Level88>& t) {
    t.Base<LevelBase>()
        .Field("yildiz", &Level88::yildiz)
        .Field("move", &Level88::move)
        .Field("slidingDoor", &Level88::slidingDoor)
        .Field("asansorCarpma", &Level88::asansorCarpma)
        .Field("lokiLaugh", &Level88::lokiLaugh)
        .Field("dracLaugh", &Level88::dracLaugh)
        .Field("gems_en", &Level88::gems_en)
        .Field("gems_tr", &Level88::gems_tr)
        .Field("gems_es", &Level88::gems_es)
        .Field("gems_fr", &Level88::gems_fr)
        .Field("gems_ru", &Level88::gems_ru)
        .Field("gems_it", &Level88::gems_it)
        .Field("gems_de", &Level88::gems_de)
        .Field("gems_pt", &Level88::gems_pt)
        .Field("gems_vn", &Level88::gems_vn)
        .Field("gems_pl", &Level88::gems_pl)
        .Field("gems_th", &Level88::gems_th)
        .Field("gems_in", &Level88::gems_in)
        .Field("gems_cz", &Level88::gems_cz)
        .Field("gems_hu", &Level88::gems_hu)
        .Field("gems_jp", &Level88::gems_jp)
        .Field("gems_kr", &Level88::gems_kr)
        .Field("gems_ar", &Level88::gems_ar)
        .Field("gems_cnt", &Level88::gems_cnt)
        .Field("gems_ro", &Level88::gems_ro)
        .Field("gems", &Level88::gems)
        .Field("dracFaces", &Level88::dracFaces)
        .Field("drac", &Level88::drac)
        .Field("shadow", &Level88::shadow)
        .Field("cage", &Level88::cage);
}
ENGINE_REGISTER_COMPONENT(Level88);

// In language order (EN first), as the language table indexes them.
levels::LanguageObjects Level88::LanguageButtons() const {
    // The position in this list is the language's index, and it differs from the order in
    // Describe: gems_de stands fourth here, before gems_fr. Moving an entry would show the wrong
    // language's button.
    return {ObjectOf(gems_en), ObjectOf(gems_tr), ObjectOf(gems_es), ObjectOf(gems_de), ObjectOf(gems_fr),
            ObjectOf(gems_it), ObjectOf(gems_ru), ObjectOf(gems_pt), ObjectOf(gems_vn), ObjectOf(gems_pl),
            ObjectOf(gems_th), ObjectOf(gems_in), ObjectOf(gems_cz), ObjectOf(gems_hu), ObjectOf(gems_jp),
            ObjectOf(gems_kr), ObjectOf(gems_ar), ObjectOf(gems_cnt), ObjectOf(gems_ro)};
}

void Level88::Start() {
    const levels::LanguageObjects buttons = LanguageButtons();
    levels::ShowCurrentLanguageOnly(buttons);
    // A language without an object leaves gemsButton_ unset; the gems and the cage are still wired
    // below.
    if (auto chosen = levels::ObjectForLanguage(buttons, Strings::curLang()))
        gemsButton_ = engine::Ref<ButtonExtended>(chosen->GetComponent<ButtonExtended>());

    engine::Ref<Level88> self(this);
    if (gemsButton_)
        gemsButton_->onPress.AddListener([self] {
            if (self) self->TapGemsButton();
        });
    // Bounded by both the list and kGems, so a gem beyond kGems gets no handlers and never indexes
    // gemDone_.
    for (size_t i = 0; i < gems.size() && i < kGems; ++i) {
        gems[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self && levels::Named(other, "shadow")) engine::Forget(GemIn(self, i), "Level88 gem");
        });
        gems[i]->OnTriggerExit2d.AddListener([self, i](engine::Collider2D* other) {
            // A gem pulled out of the shadow no longer counts and has to be brought in again.
            if (self && levels::Named(other, "shadow")) self->gemDone_[i] = false;
        });
        if (auto drag = levels::DragOf(gems[i]))
            drag->DragEndedEvent.AddListener([self, i] {
                // A gem let go outside the shadow returns to its start; one whose contact has set
                // its flag stays where it was dropped.
                if (!self || self->gemDone_[i]) return;
                if (auto d = levels::DragOf(self->gems[i])) d->ResetPosition();
            });
    }
    cage->onSwiped.AddListener([self] {
        // Swipes do nothing until Drac has finished his walk, so the cage cannot fall on an empty
        // spot.
        if (self && self->dracDone_) engine::Forget(DropCage(self), "Level88 cage");
    });
}

// Taps after the fourth only count.
void Level88::TapGemsButton() {
    // The count before the tap is the gem's index, so taps one to four show gems 0 to 3. The size
    // test covers a shorter list.
    if (cnt_ <= 3 && static_cast<size_t>(cnt_) < gems.size()) {
        levels::Show(gems[static_cast<size_t>(cnt_)], true);
        levels::Sfx(yildiz);
    }
    ++cnt_;
}

// Moves Drac along x only and takes one second; both callers wait 1000 ms for it before they go
// on.
void Level88::LaughAndWalkTo(float x) {
    ExtensionMethods::ReplaceWith(dracFaces.at(0), dracFaces.at(1));
    levels::Sfx(dracLaugh);
    engine::DOMoveX(drac, x, 1);
    levels::Sfx(move);
}

// The fourth gem in sends Drac to the shadow; taking one out and back in sends him again.
engine::Task<> Level88::GemIn(engine::Ref<Level88> self, size_t gem) {
    // Set before the scan, so the gem that has just arrived is counted too.
    self->gemDone_[gem] = true;
    for (bool in : self->gemDone_)
        if (!in) co_return;
    self->LaughAndWalkTo(self->shadow->position().x);
    co_await engine::Delay(1000);
    // Set after the wait and not at the start of the walk, as this flag is what lets the cage
    // drop.
    self->dracDone_ = true;
}

void Level88::CageLanded() {
    // The reverse of the swap in LaughAndWalkTo: the laughing face gives way to the first one
    // again.
    ExtensionMethods::ReplaceWith(dracFaces.at(1), dracFaces.at(0));
    levels::Sfx(asansorCarpma);
    ExtensionMethods::Play(lokiLaugh, 0.5f);
    Win(1.5f, nullptr);
}

engine::Task<> Level88::DropCage(engine::Ref<Level88> self) {
    // The cage falls to the height Drac has now, and its 0.8 seconds must match the 800 ms wait,
    // or the landing would play too early or too late.
    engine::DOMoveY(self->cage->transform(), self->drac->position().y, 0.8f);
    levels::Sfx(self->slidingDoor);
    co_await engine::Delay(800);
    self->CageLanded();
}

engine::Task<bool> Level88::GetHelp() { return Help(this); }

// The gems' own contacts run as for a player's drags, so the fourth also sends Drac.
engine::Task<bool> Level88::Help(engine::Ref<Level88> self) {
    for (const auto& gem : self->gems) {
        levels::Show(gem, true);
        levels::Sfx(self->yildiz);
        co_await engine::Delay(200);
    }
    for (size_t i = 0; i < self->gems.size(); ++i) {
        engine::DOMove(self->gems[i]->transform(), self->shadow->position(), 1);
        // The moves overlap: four gems start at 0, 200, 400 and 600 ms, and Drac sets off at 900
        // ms, while the later gems are still moving.
        co_await engine::Delay(i + 1 < self->gems.size() ? 200 : 300);
    }
    // Uses the last gem's position at this moment, so the list must hold at least one gem.
    self->LaughAndWalkTo(self->gems.back()->transform()->position().x);
    co_await engine::Delay(1000);
    // Drops the cage without asking dracDone_; the 1000 ms wait above gives the walk its time
    // instead.
    engine::DOMoveY(self->cage->transform(), self->drac->position().y, 0.8f);
    levels::Sfx(self->slidingDoor);
    co_await engine::Delay(800);
    self->CageLanded();
    co_return true;
}

}  // namespace game
