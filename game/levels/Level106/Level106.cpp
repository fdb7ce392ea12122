/*
 * Runs two things side by side: a looping task that cycles the balloon's pictures, and the cone's
 * contacts, which fill its places one by one. The third filling stops further scooping and starts
 * the judging, which also ends the balloon's loop. The colour numbers tie it together: a scoop's
 * number picks its sprite, and the right filling has sprite k in place k. The help fills the
 * places by the same rule and wins without the judging.
 */
#include "game/levels/Level106/Level106.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The cone's balls, the sprites and the help's positions are all indexed up to this, so each list
// needs at least three entries.
constexpr size_t kPlaces = 3;

// The scoop's colour from its object's name; -1 for anything else.
int ColourOf(const engine::Collider2D* other) {
    if (!other) return -1;
    const std::string& name = other->gameObject()->name();
    if (name == "brown") return 0;
    if (name == "yellow") return 1;
    if (name == "purple") return 2;
    return -1;
}

}  // namespace

void Level106::Describe(engine::TypeBuilder<Level106>& t) {
    t.Base<LevelBase>()
        .Field("disappearBlip", &Level106::disappearBlip)
        .Field("pickup", &Level106::pickup)
        .Field("belirme", &Level106::belirme)
        .Field("cone", &Level106::cone)
        .Field("coneBalls", &Level106::coneBalls)
        .Field("ballSprites", &Level106::ballSprites)
        .Field("balloonBalls", &Level106::balloonBalls)
        .Field("correctPos", &Level106::correctPos)
        .Field("vuraHeads", &Level106::vuraHeads);
}
ENGINE_REGISTER_COMPONENT(Level106);

void Level106::Start() {
    engine::Ref<Level106> self(this);
    engine::Forget(BalloonAction(self), "Level106 balloon");
    if (auto drag = levels::DragOf(cone))
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    cone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Scoop(other);
    });
}

void Level106::ChangeBalloon(size_t from, size_t to) {
    ExtensionMethods::ReplaceWith(balloonBalls.at(from), balloonBalls.at(to));
    // Only the first round is heard: the count is 0, 1 and 2 for its three swaps, and from 3 on
    // the pictures change silently.
    if (cnt_ <= 2) levels::Sfx(disappearBlip);
    ++cnt_;
}

// Pictures 0, 2, 1, one second each; the judging is looked at when picture 0 is back.
engine::Task<> Level106::BalloonAction(engine::Ref<Level106> self) {
    while (!self->over_) {
        co_await engine::Delay(1000);
        self->ChangeBalloon(0, 2);
        co_await engine::Delay(1000);
        self->ChangeBalloon(2, 1);
        co_await engine::Delay(1000);
        self->ChangeBalloon(1, 0);
    }
}

void Level106::Fill(size_t place, size_t colour) {
    engine::Image& ball = *coneBalls.at(place);
    ball.sprite = ballSprites.at(colour);
    ball.gameObject()->SetActive(true);
}

// The same scoop may fill several places.
void Level106::Scoop(engine::Collider2D* other) {
    const int colour = ColourOf(other);
    // Contacts with anything but a scoop are dropped, as are those after the third filling, when
    // the index stands at 3 and no place is left.
    if (colour < 0 || coneIndex_ >= static_cast<int>(kPlaces)) return;
    levels::Sfx(belirme);
    engine::DOMoveY(cone->transform(), 10, 0.3f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
    // With yellow touched first, place 0 gets sprite 1. That is already wrong, but it is judged
    // only when the third place is filled.
    Fill(static_cast<size_t>(coneIndex_), static_cast<size_t>(colour));
    if (++coneIndex_ == static_cast<int>(kPlaces)) {
        cone->setEnabled(false);
        engine::Forget(Judge(this), "Level106 judge");
    }
}

engine::Task<> Level106::Judge(engine::Ref<Level106> self) {
    bool right = true;
    // Each place was filled through a checked access before this runs, so the plain index is in
    // range.
    for (size_t k = 0; k < kPlaces; ++k) right = right && self->coneBalls[k]->sprite == self->ballSprites.at(k);
    self->over_ = true;
    if (right) {
        if (auto drag = levels::DragOf(self->cone)) drag->ResetPosition();
        ExtensionMethods::ReplaceWith(self->vuraHeads.at(0), self->vuraHeads.at(1));
        self->Win(1.5f, nullptr);
        co_return;
    }
    // Leaves the wrong filling on view for 1.5 s before the loss.
    co_await engine::Delay(1500);
    self->Lose(nullptr);
}

engine::Task<bool> Level106::GetHelp() { return Help(this); }

engine::Task<bool> Level106::Help(engine::Ref<Level106> self) {
    // Turned off before the cone glides over the scoops, so that its contacts do not fill places
    // on their own and set off the judging.
    self->cone->setEnabled(false);
    self->coneIndex_ = 0;
    levels::Sfx(self->pickup);
    for (size_t k = 0; k < kPlaces; ++k) {
        engine::DOMove(self->cone->transform(), self->correctPos.at(k)->position(), 0.8f);
        co_await engine::Delay(800);
        // Writes by place number, so whatever the player had scooped is overwritten: a purple in
        // place 0 becomes brown.
        self->Fill(k, k);
        levels::Sfx(self->belirme);
        // The glide's 0.8 s is matched by the wait above. This pause is skipped after the last
        // scoop, as the cone goes straight back.
        if (k + 1 < kPlaces) co_await engine::Delay(300);
    }
    if (auto drag = levels::DragOf(self->cone)) drag->ResetPosition();
    ExtensionMethods::ReplaceWith(self->vuraHeads.at(0), self->vuraHeads.at(1));
    co_await engine::Delay(300);
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
