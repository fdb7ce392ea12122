/*
 * Runs the ball puzzle on a map from spot name to the name of the ball lying there. Drop fills an
 * entry and Leave clears it; after each accepted ball Drop checks the spots of the current phase
 * and moves on once they are all taken. The third phase starts WinSequence, whose last tween calls
 * Hit. Help moves the balls and lets Drop do the rest, so both ways of playing share the same
 * records.
 */
#include "game/levels/Level152/Level152.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

struct PhaseSpots {
    std::vector<std::string> spots;
};
// The spots each phase takes; all of them filled finishes it.
const PhaseSpots kPhases[] = {{{"1", "4", "5"}}, {{"2", "6", "8", "9"}}, {{"4", "5", "6", "8", "10"}}};
// A ball leaving one of these frees it; spot "1" keeps its record.
const char* const kFreedOnLeave[] = {"2", "4", "5", "6", "8", "9", "10"};

// A missing mark, or one without an Image, is passed over silently.
void SetSprite(const engine::Ref<TriggerEmitter>& mark, const engine::Sprite& sprite) {
    if (!mark) return;
    if (auto* picture = mark->gameObject()->GetComponent<engine::Image>()) picture->sprite = sprite;
}

}  // namespace

void Level152::Describe(engine::TypeBuilder<Level152>& t) {
    t.Base<LevelBase>()
        .Field("lokiLaugh", &Level152::lokiLaugh)
        .Field("speelSound", &Level152::speelSound)
        .Field("yess", &Level152::yess)
        .Field("yellows", &Level152::yellows)
        .Field("zero", &Level152::zero)
        .Field("greenBig", &Level152::greenBig)
        .Field("yellow", &Level152::yellow)
        .Field("yellowBig", &Level152::yellowBig)
        .Field("three", &Level152::three)
        .Field("seven", &Level152::seven)
        .Field("shield", &Level152::shield)
        .Field("spellBall", &Level152::spellBall)
        .Field("loki", &Level152::loki)
        .Field("lokiFaces", &Level152::lokiFaces)
        .Field("axe", &Level152::axe)
        .Field("phase1Pos", &Level152::phase1Pos)
        .Field("phase2Pos", &Level152::phase2Pos)
        .Field("phase3Pos", &Level152::phase3Pos);
}
ENGINE_REGISTER_COMPONENT(Level152);

void Level152::Start() {
    levels::Sfx(lokiLaugh);
    engine::Ref<Level152> self(this);
    for (int i = 0; i < static_cast<int>(yellows.size()); ++i) {
        // The index is captured by value, so each listener keeps the number of its own ball.
        yellows[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Drop(i, other);
        });
        yellows[i]->OnTriggerExit2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Leave(i, other);
        });
    }
}

// The flags are read in order, so setting one is all it takes to enter the next phase. Callers
// must rule out 0 before using the result to index kPhases.
int Level152::Phase() const {
    if (!phase1Done) return 1;
    if (!phase2Done) return 2;
    return over ? 0 : 3;
}

void Level152::SetDragAll(bool on) {
    for (auto& ball : yellows)
        if (auto drag = levels::DragOf(ball)) drag->setEnabled(on);
}

// Takes a ball onto a spot if the current phase uses that spot and it is free; any other contact
// leaves the ball as it was.
void Level152::Drop(int ball, engine::Collider2D* other) {
    const int phase = Phase();
    if (phase == 0 || !other) return;
    const std::string& spot = other->gameObject()->name();
    const auto& spots = kPhases[phase - 1].spots;
    if (std::find(spots.begin(), spots.end(), spot) == spots.end()) return;
    if (phase == 1) engine::Log::InfoF("{}   cur1: {}", spot, records_["1"]);
    // A spot not used before gets an empty entry here, which counts as free.
    std::string& record = records_[spot];
    if (!record.empty()) return;
    engine::GameObject* go = yellows[ball]->gameObject();
    record = go->name();
    if (auto drag = levels::DragOf(yellows[ball])) {
        // The ball is let go before it is moved, so that the drag does not pull it off the spot
        // again.
        drag->setEnabled(false);
        drag->dragging = false;
    }
    go->transform()->setPosition(other->transform()->position());
    // Records outlive their phase: a ball still lying on "6" since phase 2 counts in phase 3. In
    // phase 1, with "1" and "4" taken and "5" empty, this is false.
    const bool filled = std::all_of(spots.begin(), spots.end(), [&](const std::string& s) { return !records_[s].empty(); });
    if (phase == 3) {
        AudioManager::PlaySnap();
        if (filled) engine::Forget(WinSequence(this), "Level152 win");
        return;
    }
    if (filled) {
        if (phase == 1) {
            phase1Done = true;
            SetSprite(zero, yellow);
        } else {
            phase2Done = true;
            SetSprite(three, yellow);
            SetSprite(seven, yellow);
        }
        AudioManager::PlayHint();
        // Placed balls were locked one by one above; they are needed again on the next phase's
        // spots.
        SetDragAll(true);
    }
    AudioManager::PlaySnap();
}

void Level152::Leave(int ball, engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    // The names must match, so a second ball brushing past a taken spot does not free it.
    for (const char* spot : kFreedOnLeave)
        if (name == spot && records_[spot] == yellows[ball]->gameObject()->name()) records_[spot].clear();
}

engine::Task<> Level152::WinSequence(engine::Ref<Level152> self) {
    // Raised before the first wait, so that Phase gives 0 and Drop ignores further contacts during
    // the sequence.
    self->over = true;
    if (self->greenBig) self->greenBig->sprite = self->yellowBig;
    AudioManager::PlayHint();
    co_await engine::Delay(500);
    if (!self) co_return;
    engine::Ref<engine::Transform> shield = self->shield;
    // The callback holds its own Ref to the shield and does not need the level. The tween lasts as
    // long as the 800 ms wait below, so the spell ball sets off as the shield vanishes; Hit
    // follows about 2.3 s after the last ball (0.5 + 0.8 + 1).
    engine::DOScale(shield, engine::Vector3{1.3f, 1.3f, 0}, 0.8f).SetEase(engine::Ease::InBack).OnComplete([shield] {
        if (shield) shield->gameObject()->SetActive(false);
    });
    co_await engine::Delay(800);
    if (!self) co_return;
    levels::Sfx(self->speelSound);
    engine::DOScale(self->spellBall, 1, 0.6f).SetEase(engine::Ease::Linear);
    engine::DOMoveX(self->spellBall, self->loki->position().x, 1).SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self) self->Hit();
    });
}

void Level152::Hit() {
    spellBall->gameObject()->SetActive(false);
    // His own animation is removed first, or it could work against the knock-back tweens.
    if (auto* own = loki->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(own);
    ExtensionMethods::ReplaceWith(lokiFaces.at(0), lokiFaces.at(1));
    engine::DOMoveX(loki, -600, 0.5f).SetRelative();
    engine::DORotate(loki, {0, 0, 40}, 0.5f);
    levels::Sfx(yess);
    // Made a sibling of Loki with its world position kept, the axe falls straight down and is not
    // carried along by his move and turn.
    axe->SetParent(loki->parent(), true);
    engine::DOMoveY(axe, -1500, 1.5f).SetRelative().SetEase(engine::Ease::InSine);
    Win(nullptr);
}

engine::Task<bool> Level152::GetHelp() { return Help(this); }

// Each ball is sent towards its spot; the drop handler takes it there.
engine::Task<> Level152::MoveBalls(engine::Ref<Level152> self, std::vector<engine::Ref<engine::Transform>> targets) {
    for (size_t i = 0; i < targets.size() && i < self->yellows.size(); ++i) {
        engine::DOMove(self->yellows[i]->transform(), targets[i]->position(), 0.3f);
        // Balls overlap, as each takes 0.3 s and the next leaves after 0.2 s. Three targets take
        // 200 + 200 + 1000 = 1400 ms; the long last wait lets Drop finish the phase before the
        // next one is sent.
        co_await engine::Delay(i + 1 < targets.size() ? 200 : 1000);
        if (!self) co_return;
    }
}

engine::Task<bool> Level152::Help(engine::Ref<Level152> self) {
    // Each flag is read when its turn comes, so help picks up at the phase the player has reached.
    if (!self->phase1Done) co_await MoveBalls(self, self->phase1Pos);
    if (self && !self->phase2Done) co_await MoveBalls(self, self->phase2Pos);
    if (self && !self->over) co_await MoveBalls(self, self->phase3Pos);
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
