/*
 * Weighs two heart counts against each other when Kenzo touches the slime. Gift raises Kenzo's
 * count by three for each set of hearts brought to him, and Vesna's set appears only after HatOff
 * has seen her hat leave her head. Fight then compares the counts once and plays either the win or
 * the loss. The counts change at once while ToevoegenHarten and AftrekkenHarten let the heart
 * pictures follow, so the outcome rests on the numbers, not on what is displayed. Help acts out
 * the same moves and lets the triggers answer.
 */
#include "game/levels/Level214/Level214.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

// Lets a held body go with a push.
void Release(engine::GameObject* go, engine::Vector2 impulse) {
    if (auto* body = go ? go->GetComponent<engine::Rigidbody2D>() : nullptr) {
        body->setIsKinematic(false);
        body->AddForce(impulse, engine::ForceMode2D::Impulse);
    }
}

}  // namespace

void Level214::Describe(engine::TypeBuilder<Level214>& t) {
    t.Base<LevelBase>()
        .Field("grootSlijm", &Level214::grootSlijm)
        .Field("kenzosHarten", &Level214::kenzosHarten)
        .Field("vesnasHooft", &Level214::vesnasHooft)
        .Field("kenzosHartenOptellen", &Level214::kenzosHartenOptellen)
        .Field("slijmsHartenOptellen", &Level214::slijmsHartenOptellen)
        .Field("kenzosHartenTrasnformen", &Level214::kenzosHartenTrasnformen)
        .Field("lioraHartenTransformen", &Level214::lioraHartenTransformen)
        .Field("vesnaHartenTransformen", &Level214::vesnaHartenTransformen)
        .Field("slijmHartenTransformen", &Level214::slijmHartenTransformen)
        .Field("kenzo", &Level214::kenzo)
        .Field("liorasHartenSleuten", &Level214::liorasHartenSleuten)
        .Field("vesnasHartenSleuten", &Level214::vesnasHartenSleuten)
        .Field("vesnasHoed", &Level214::vesnasHoed)
        .Field("vesnahoed2", &Level214::vesnahoed2)
        .Field("slijmKroon", &Level214::slijmKroon)
        .Field("slijmHooftStuk", &Level214::slijmHooftStuk)
        .Field("angryFace", &Level214::angryFace)
        .Field("beatenFace", &Level214::beatenFace)
        .Field("slimeTongue", &Level214::slimeTongue)
        .Field("angrySlime", &Level214::angrySlime)
        .Field("bulutAppear", &Level214::bulutAppear)
        .Field("belirme", &Level214::belirme)
        .Field("pickUp", &Level214::pickUp)
        .Field("kalplerLoading", &Level214::kalplerLoading)
        .Field("yemekYeme", &Level214::yemekYeme)
        .Field("disappear2", &Level214::disappear2)
        .Field("sword", &Level214::sword)
        .Field("mumyaNo", &Level214::mumyaNo);
}
ENGINE_REGISTER_COMPONENT(Level214);

void Level214::Awake() {
    // The world offset between the two hats is taken before the first Update, which uses it to
    // place the second hat.
    vesnaHoed2LokaalPos_ = vesnahoed2->transform()->position() - vesnasHoed->transform()->position();
}

void Level214::Start() {
    engine::Ref<Level214> self(this);
    // The slime sticks its tongue out for as long as its angry sound lasts.
    Sfx(angrySlime);
    // Endless loops never complete, so the timer below has to end them.
    engine::DOLocalRotate(slimeTongue->transform(), {0, 0, 30}, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    ExtensionMethods::WaitAndDo(this, angrySlime.length(), [self] {
        if (!self) return;
        engine::Tweens::Kill(self->slimeTongue->transform());
        // The kill can stop the tongue at any angle between 0 and 30 degrees, so it is set
        // straight here.
        self->slimeTongue->transform()->setLocalRotation(engine::Quaternion::identity());
    });
    grootSlijm->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Fight(other);
    });
    kenzosHarten->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Gift(other);
    });
    vesnasHooft->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->HatOff(other);
    });
    vesnasHoed->DragEndedEvent.AddListener([self] {
        if (self) self->HatDropped();
    });
    for (const auto& item : {liorasHartenSleuten, vesnasHartenSleuten, kenzo})
        item->DragStartedEvent.AddListener([self] {
            if (self) Sfx(self->pickUp);
        });
}

// The second hat copies the first one each frame, so it follows both the drag and the fall after
// HatDropped.
void Level214::Update() {
    engine::Transform* hat = vesnasHoed->transform();
    vesnahoed2->transform()->setPosition(hat->position() + vesnaHoed2LokaalPos_);
    vesnahoed2->transform()->setRotation(hat->rotation());
}

void Level214::Gift(engine::Collider2D* other) {
    // While Kenzo himself is being dragged his hearts may sweep over a gift, and that is not taken
    // as giving.
    if (kenzo->dragging) return;
    if (levels::Named(other, "LioraHarten") && !lioraHeartsPicked_) {
        lioraHeartsPicked_ = true;
        liorasHartenSleuten->setEnabled(false);
        engine::Forget(AftrekkenHarten(this, lioraHartenTransformen, 0), "Level214 gift");
    } else if (levels::Named(other, "VesnasHarten") && !vesnasHeartsPicked_) {
        vesnasHeartsPicked_ = true;
        vesnasHartenSleuten->setEnabled(false);
        engine::Forget(AftrekkenHarten(this, vesnaHartenTransformen, 0), "Level214 gift");
    } else {
        // Anything else, or a set already given, leaves before the shared steps below.
        return;
    }
    Sfx(kalplerLoading);
    // The collider goes off so that this set cannot enter a trigger again.
    other->setEnabled(false);
    // All three count immediately, so a fight begun while the pictures are still appearing uses
    // the full number.
    kenzosHartenOptellen += 3;
    engine::Forget(ToevoegenHarten(this), "Level214 hearts");
}

engine::Task<> Level214::ToevoegenHarten(engine::Ref<Level214> self) {
    for (int i = 0; i < 3 && self; ++i) {
        // hartIndex_ is the next picture to show and carries over between gifts: if the first gift
        // moves it from n to n + 3, the second continues there. When the pictures run out the
        // display stops, though the count has already risen.
        if (self->hartIndex_ >= static_cast<int>(self->kenzosHartenTrasnformen.size())) co_return;
        engine::Ref<engine::GameObject> heart = self->kenzosHartenTrasnformen[self->hartIndex_];
        levels::Show(heart, true);
        co_await engine::DOScale(heart->transform(), 1.5f, 0.25f);
        if (!self || !heart) co_return;
        engine::DOScale(heart->transform(), 1, 0.25f);
        ++self->hartIndex_;
    }
}

// Shrinks pictures from the end of the list down to index last, so last is also how many stay.
// With six pictures and last 2, indices 5, 4, 3 and 2 go while 0 and 1 remain; 0 removes all. The
// list is taken by value because the task outlives the caller's statement.
engine::Task<> Level214::AftrekkenHarten(engine::Ref<Level214> self, std::vector<engine::Ref<engine::GameObject>> trs,
                                         int last) {
    for (int i = static_cast<int>(trs.size()) - 1; i >= last && i >= 0 && self; --i) {
        if (trs[i]) engine::DOScale(trs[i]->transform(), 0, 0.25f);
        // Shorter than the 0.25 s shrink, so neighbouring hearts overlap as they vanish.
        co_await engine::Delay(150);
    }
}

void Level214::HatOff(engine::Collider2D* other) {
    if (!levels::Named(other, "Hoed") || vesnasHatPicked_) return;
    vesnasHatPicked_ = true;
    levels::Show(vesnasHartenSleuten, true);
    Sfx(bulutAppear);
    engine::Ref<Level214> self(this);
    engine::DOScale(vesnasHartenSleuten->transform(), 1.5f, 0.25f).OnComplete([self] {
        if (!self) return;
        Sfx(self->belirme);
        engine::DOScale(self->vesnasHartenSleuten->transform(), 1, 0.25f);
    });
    // This is also the sign HatDropped reads to tell that the hat has left the head.
    vesnasHooft->setEnabled(false);
}

void Level214::HatDropped() {
    // A hat let go while still on the head stays draggable. Once it is off, the drag ends for good
    // and the hat falls, pushed to the left.
    if (vesnasHooft->enabled()) return;
    vesnasHoed->setEnabled(false);
    Release(vesnasHoed->gameObject(), {-5, 0});
}

void Level214::Fight(engine::Collider2D* other) {
    if (!levels::Named(other, "kenzo") || over) return;
    // Set ahead of both branches, so a second contact cannot start another fight.
    over = true;
    engine::Ref<Level214> self(this);
    engine::Ref<engine::Transform> slime(grootSlijm->transform());
    engine::Ref<engine::Transform> hero(kenzo->transform());
    // A tie loses. With 9 hearts against 7 Kenzo wins and keeps 9 - 7 = 2; with 3 against 7 the
    // slime keeps 4; with 7 against 7 both rows empty and Kenzo is still eaten.
    if (kenzosHartenOptellen > slijmsHartenOptellen) {
        Sfx(sword);
        engine::Forget(AftrekkenHarten(this, kenzosHartenTrasnformen, kenzosHartenOptellen - slijmsHartenOptellen),
                       "Level214 hearts");
        engine::Forget(AftrekkenHarten(this, slijmHartenTransformen, 0), "Level214 hearts");
        engine::Forget(AttackAnim(hero), "Level214 attack");
        engine::Forget(DieAnim(slime, [self] { if (self) self->Win(1, nullptr); }, false, {}), "Level214 beaten");
        Sfx(mumyaNo);
        levels::Show(slijmHooftStuk, false);
        ExtensionMethods::ReplaceWith(angryFace, beatenFace);
        Release(slijmKroon.get(), {5, 0});
        return;
    }
    // Stops the player from dragging Kenzo while he shakes and shrinks.
    kenzo->setEnabled(false);
    Sfx(yemekYeme);
    engine::Forget(AftrekkenHarten(this, slijmHartenTransformen, slijmsHartenOptellen - kenzosHartenOptellen),
                   "Level214 hearts");
    engine::Forget(AftrekkenHarten(this, kenzosHartenTrasnformen, 0), "Level214 hearts");
    engine::Forget(AttackAnim(slime), "Level214 attack");
    engine::Forget(DieAnim(hero, [self] { if (self) self->Lose(1, nullptr); }, true, disappear2), "Level214 eaten");
}

engine::Task<> Level214::AttackAnim(engine::Ref<engine::Transform> tr) {
    // Clears tweens already on the attacker, such as the move Help gives Kenzo.
    engine::Tweens::Kill(tr);
    const float x = tr->localScale().x;
    co_await engine::DOScaleY(tr, 1.5f, 0.5f);
    if (!tr) co_return;
    // The x scale serves as the resting height, so the attacker must have equal x and y scales at
    // rest.
    co_await engine::DOScaleY(tr, x, 0.25f);
}

// destroy only shrinks the figure to nothing; the object itself stays. The callback comes last,
// after 0.5 s of shaking and, with destroy, another 0.5 s of shrinking, and does not run if the
// figure disappears on the way.
engine::Task<> Level214::DieAnim(engine::Ref<engine::Transform> tr, std::function<void()> callback, bool destroy,
                                 engine::AudioClip sound) {
    engine::Tweens::Kill(tr);
    co_await engine::DOShakeRotation(tr, 0.5f, 90, 10, 90, true);
    if (!tr) co_return;
    Sfx(sound);
    if (destroy) co_await engine::DOScale(tr, 0, 0.5f);
    if (tr && callback) callback();
}

engine::Task<bool> Level214::GetHelp() { return Help(this); }

engine::Task<bool> Level214::Help(engine::Ref<Level214> self) {
    // hintAnimating_ is not reset in this file, so a second request ends here.
    if (self->hintAnimating_) co_return true;
    self->hintAnimating_ = true;
    // Acts out one gift: the start event gives the pickup sound of a real drag, and arriving at
    // Kenzo's hearts raises the trigger that calls Gift. Both refs are parameters, so the task
    // keeps its own copies.
    auto give = [](engine::Ref<Level214> level, engine::Ref<DraggableItem> item) -> engine::Task<> {
        item->DragStartedEvent.Invoke();
        co_await engine::DOMove(item->transform(), level->kenzosHarten->transform()->position(), 1);
        // Longer than the three 0.25 s steps of ToevoegenHarten, so one gift's hearts are shown
        // before the next gift advances hartIndex_.
        co_await engine::Delay(1000);
    };
    if (!self->lioraHeartsPicked_) co_await give(self, self->liorasHartenSleuten);
    if (!self) co_return false;
    if (!self->vesnasHatPicked_) {
        // Moving the hat off the head raises the exit trigger and with it HatOff, which brings out
        // Vesna's hearts for the gift below.
        co_await engine::DOMove(self->vesnasHoed->transform(), {-200, 200, 0}, 1).SetRelative();
        if (!self) co_return false;
        // Stands for letting the hat go. It has to follow the move, because HatDropped ignores a
        // hat that is still on the head.
        self->vesnasHoed->DragEndedEvent.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->vesnasHeartsPicked_) co_await give(self, self->vesnasHartenSleuten);
    if (!self) co_return false;
    self->kenzo->DragStartedEvent.Invoke();
    // Touching the slime starts Fight, which decides the level by the counts reached so far.
    co_await engine::DOMove(self->kenzo->transform(), self->grootSlijm->transform()->position(), 1);
    co_return true;
}

}  // namespace game
