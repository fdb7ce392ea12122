/*
 * Runs a drag puzzle in which fighting slimes cover two babies that have to reach their mothers.
 * Start wraps each draggable in a shared fighter record, begins its shaking and hooks up the drag
 * and trigger events. A drag stops the shaking, and a drop starts a coroutine that returns the
 * fighter to its stored place and child order. The mothers' triggers feed MamaReached, which sets
 * the home flags and wins once both are set. The help pushes fighters aside and moves the babies
 * into those same triggers. The shared flag `over` keeps returning fighters from moving or shaking
 * again.
 */
#include "game/levels/Level215/Level215.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/io/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"

namespace game {
namespace {

constexpr float kJump = 75;

// The fighters the help pushes off each baby, in order.
std::vector<std::string> BluePile() { return {"BlauwSlijm (10)", "RoodSlijm (7)", "RoodSlijm (3)"}; }
// FindSlijm compares whole names, so these must match the scene objects exactly. No name is in
// both lists, so one help run does not push a fighter for both babies.
std::vector<std::string> RedPile() { return {"BlauwSlijm (7)", "BlauwSlijm (3)", "RoodSlijm (2)"}; }

void PlayInScene(const engine::AudioClip& clip) {
    if (auto* audio = AudioManager::instance()) audio->Play(clip, true, false);
}

// Copies just the sprite, and if either image is missing the face stays as it was.
void SetFace(const engine::Ref<engine::Image>& face, const engine::Ref<engine::Image>& from) {
    if (face && from) face->sprite = from->sprite;
}

// Up and straight back down, `kJump` units each way.
engine::Tween Jump(engine::Transform* t) {
    // The move is relative and the second loop plays it backwards: from y = 100 it rises to 175
    // and is back at 100 after 0.5 seconds.
    return engine::DOMoveY(t, kJump, 0.25f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace

// A come-back nobody waits for.
static engine::Task<> ComeBack(std::shared_ptr<Level215::VechtendeSlijm> f) { co_await Level215::VechtendeSlijm::KomTerug(f); }

Level215::VechtendeSlijm::VechtendeSlijm(int kinderIndex, engine::Ref<DraggableItem> sleuren, engine::Vector3 firstPos,
                                         engine::Ref<Level215> level, engine::Ref<engine::Image> face)
    : kinderIndex(kinderIndex), sleuren(std::move(sleuren)), firstPos(firstPos), level(std::move(level)),
      face(std::move(face)) {}

// Each shake a little longer or shorter than the last, one after the other; a stop kills the
// running shake, which ends the chain.
void Level215::VechtendeSlijm::VechtAnimatie() {
    if (!sleuren || !level) return;
    // With schuddenTijd at 1, a shake lasts between 0.75 and 1.25 seconds, so the fighters drift
    // out of step.
    const float seconds = level->schuddenTijd + engine::Random::Range(-0.25f, 0.25f);
    engine::Ref<DraggableItem> item = sleuren;
    engine::Ref<Level215> owner = level;
    engine::DOShakePosition(item->transform(), seconds, owner->kracht, owner->vibrato, owner->willekuriegheid, false, true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, item, owner] {
            if (item && owner) VechtAnimatie();
        });
}

void Level215::VechtendeSlijm::Stop() {
    stopped = true;
    if (sleuren) engine::Tweens::Kill(sleuren->transform());
}

// Restores the child order at once, then pauses, walks back and shakes again. The fighter is
// passed as a shared pointer so that it outlives the waits. Item and level are tested again after
// each wait because either may be gone by then, and `over` because the second baby may have come
// home meanwhile; in that case the fighter stays where it is.
engine::Task<bool> Level215::VechtendeSlijm::KomTerug(std::shared_ptr<VechtendeSlijm> self) {
    if (!self->sleuren || !self->level) co_return true;
    self->sleuren->transform()->SetSiblingIndex(self->kinderIndex);
    if (!self->level->over) co_await engine::Delay(self->level->tijdNaSleuren);
    if (!self->sleuren || !self->level) co_return true;
    if (!self->level->over) co_await engine::DOLocalMove(self->sleuren->transform(), self->firstPos, 1);
    if (!self->sleuren || !self->level) co_return true;
    if (!self->level->over) self->VechtAnimatie();
    co_return true;
}

void Level215::VechtendeSlijm::GetHappy() {
    Stop();
    SetFace(face, level ? level->happySlimeFace : engine::Ref<engine::Image>());
}

// Lists the fields that are registered by name; play state such as the home flags and the fighter
// list is left out because it is built up at run time.
void Level215::Describe(engine::TypeBuilder<Level215>& t) {
    t.Base<LevelBase>()
        .Field("slijmen", &Level215::slijmen)
        .Field("tijdNaSleuren", &Level215::tijdNaSleuren)
        .Field("schuddenTijd", &Level215::schuddenTijd)
        .Field("kracht", &Level215::kracht)
        .Field("willekuriegheid", &Level215::willekuriegheid)
        .Field("vibrato", &Level215::vibrato)
        .Field("roodBabySlijmPositie", &Level215::roodBabySlijmPositie)
        .Field("blauwBabySlijmPositie", &Level215::blauwBabySlijmPositie)
        .Field("roodMamaSlijm", &Level215::roodMamaSlijm)
        .Field("blauwMamaSlijm", &Level215::blauwMamaSlijm)
        .Field("roodMamaGezicht", &Level215::roodMamaGezicht)
        .Field("blauwMamaGezicht", &Level215::blauwMamaGezicht)
        .Field("mamaGelukkigGezicht", &Level215::mamaGelukkigGezicht)
        .Field("happySlimeFace", &Level215::happySlimeFace)
        .Field("roodBabySlijm", &Level215::roodBabySlijm)
        .Field("blauwBabySlijm", &Level215::blauwBabySlijm)
        .Field("slimesTalk", &Level215::slimesTalk)
        .Field("pickUp", &Level215::pickUp)
        .Field("happySlime", &Level215::happySlime);
}
ENGINE_REGISTER_COMPONENT(Level215);

void Level215::Start() {
    engine::Ref<Level215> self(this);
    PlayInScene(slimesTalk);
    for (const auto& item : slijmen) {
        engine::Transform* t = item->transform();
        engine::Ref<engine::Image> face;
        if (t->childCount() > 0) face = t->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        // The child index and local position are read before the first shake, so the fighter later
        // returns to its resting place and not to a shaken one. Without a child the face stays
        // null and SetFace skips it.
        auto fighter = std::make_shared<VechtendeSlijm>(t->GetSiblingIndex(), item, t->localPosition(), self, face);
        // The listeners hold weak pointers, which leaves vechtendeSlijmen_ as the lasting owner of
        // the fighter; a listener that outlives it does nothing.
        std::weak_ptr<VechtendeSlijm> weak = fighter;
        item->DragStartedEvent.AddListener([weak] {
            if (auto f = weak.lock()) f->Stop();
        });
        item->DragEndedEvent.AddListener([weak] {
            if (auto f = weak.lock()) engine::Forget(ComeBack(f), "Level215 come back");
        });
        fighter->VechtAnimatie();
        vechtendeSlijmen_.push_back(std::move(fighter));
    }
    roodMamaSlijm->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->MamaReached(true, other);
    });
    blauwMamaSlijm->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->MamaReached(false, other);
    });
    for (const auto& baby : {roodBabySlijm, blauwBabySlijm}) {
        engine::Ref<DraggableItem> b = baby;
        baby->DragStartedEvent.AddListener([self, b] {
            if (!self || !b) return;
            PlayInScene(self->pickUp);
            b->transform()->SetAsLastSibling();
        });
        baby->DragEndedEvent.AddListener([b] {
            if (b) b->transform()->SetAsFirstSibling();
        });
    }
}

// Returns an index into vechtendeSlijmen_, the first one if names repeat, or -1 if none matches.
// Fighters whose item is gone are passed over.
int Level215::FindSlijm(const std::string& name) const {
    for (size_t i = 0; i < vechtendeSlijmen_.size(); ++i)
        if (vechtendeSlijmen_[i]->sleuren && vechtendeSlijmen_[i]->sleuren->gameObject()->name() == name)
            return static_cast<int>(i);
    return -1;
}

// Serves both mothers, with `red` choosing the set of objects. `home` is a reference, so setting
// it changes the member flag. A mother whose baby is home returns early, so the win below is
// reached just once, in the call that brings the second baby in.
void Level215::MamaReached(bool red, engine::Collider2D* other) {
    bool& home = red ? roodBabyOk_ : blauwBabyOK_;
    if (home) return;
    const engine::Ref<DraggableItem>& baby = red ? roodBabySlijm : blauwBabySlijm;
    if (other && baby && other->gameObject() == baby->gameObject()) {
        home = true;
        PlayInScene(happySlime);
        baby->setEnabled(false);
        SetFace(red ? roodMamaGezicht : blauwMamaGezicht, mamaGelukkigGezicht);
        Jump((red ? roodMamaSlijm : blauwMamaSlijm)->transform());
        // Ends any move still running on the baby, such as the help's, which would otherwise
        // compete with the move to its resting place.
        engine::Tweens::Kill(baby->transform());
        engine::Ref<engine::Transform> b(baby->transform());
        const engine::Vector3 place = (red ? roodBabySlijmPositie : blauwBabySlijmPositie)->transform()->position();
        engine::DOMove(b, place, 0.5f).OnComplete([b] {
            if (b) Jump(b.get());
        });
    }
    if (!(roodBabyOk_ && blauwBabyOK_)) return;
    // Must be set before the faces change, so that a KomTerug still waiting finds it and does not
    // start a new shake.
    over = true;
    for (const auto& f : vechtendeSlijmen_) f->GetHappy();
    Win(1, nullptr);
}

engine::Task<> Level215::Move(engine::Ref<Level215> self, std::shared_ptr<VechtendeSlijm> fighter) {
    fighter->Stop();
    // An angle from -135 to -45 degrees points downwards, to the left or right. On a screen 1000
    // high the reach is 170, so -90 degrees gives (0, -170) and -45 degrees about (120, -120).
    const float a = engine::Random::Range(-135.0f, -45.0f) * 3.14159265f / 180;
    const float reach = 0.17f * static_cast<float>(engine::Screen::height());
    co_await engine::DOMove(fighter->sleuren->transform(), {std::cos(a) * reach, std::sin(a) * reach, 0}, 1).SetRelative();
    if (!self) co_return;
    // KomTerug adds its own pause of the same length, so a pushed fighter stays away for two
    // pauses.
    co_await engine::Delay(self->tijdNaSleuren);
    if (!self) co_return;
    co_await VechtendeSlijm::KomTerug(fighter);
}

// Starts the pushes one after another without waiting for the fighters to return. Names that are
// not found and fighters already stopped are skipped without a delay. The baby's arrival is
// counted by the mother's trigger, not by the end of the move.
engine::Task<> Level215::BringHome(engine::Ref<Level215> self, std::vector<std::string> pile,
                                   engine::Ref<DraggableItem> baby, engine::Ref<TriggerEmitter> mother) {
    for (const std::string& name : pile) {
        const int i = self->FindSlijm(name);
        if (i < 0 || self->vechtendeSlijmen_[i]->stopped) continue;
        engine::Forget(Move(self, self->vechtendeSlijmen_[i]), "Level215 push");
        co_await engine::Delay(1500);
        if (!self) co_return;
    }
    // Fires the listeners of a real drag, which play the pick-up sound and make the baby the last
    // sibling.
    baby->DragStartedEvent.Invoke();
    co_await engine::DOMove(baby->transform(), mother->transform()->position(), 1);
}

engine::Task<bool> Level215::GetHelp() { return Help(this); }

// The flag lets the sequence run once; a later request returns true straight away. A baby already
// home is skipped, and the red flag is read after the blue part, so progress made in between
// counts.
engine::Task<bool> Level215::Help(engine::Ref<Level215> self) {
    if (self->hintAnimating_) co_return true;
    self->hintAnimating_ = true;
    for (const auto& item : self->slijmen) item->setEnabled(false);
    if (!self->blauwBabyOK_) {
        co_await BringHome(self, BluePile(), self->blauwBabySlijm,
                           self->blauwMamaSlijm);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->roodBabyOk_)
        co_await BringHome(self, RedPile(), self->roodBabySlijm,
                           self->roodMamaSlijm);
    co_return true;
}

}  // namespace game
