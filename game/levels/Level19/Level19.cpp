/*
 * Runs a chain of steps across two screens that slide as one background: open the tap, take the
 * bucket, fill it under the water, pan right, pour it out and let the shock play to the win. Flags
 * record which steps are done; the listeners use them to refuse repeats and the help uses them to
 * find the next step. The longer steps are coroutines that hold a reference to the level and check
 * it after each wait, because the level can go away in between.
 */
#include "game/levels/Level19/Level19.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::Show;
using levels::Hide;
using levels::DragOf;
using levels::ToBar;
using levels::FromBarEndingDrag;
using levels::Named;

// An overload for buttons beside the imported Show, which also takes a flag; an empty reference is
// skipped.
void Show(const engine::Ref<ButtonExtended>& button) {
    if (button) button->gameObject()->SetActive(true);
}

}  // namespace

void Level19::Describe(engine::TypeBuilder<Level19>& t) {
    t.Base<LevelBase>()
        .Field("yildirim", &Level19::yildirim)
        .Field("kovadanSuyuDokerken", &Level19::kovadanSuyuDokerken)
        .Field("pcAudio", &Level19::pcAudio)
        .Field("belirme", &Level19::belirme)
        .Field("musluguAcma", &Level19::musluguAcma)
        .Field("waterAudio", &Level19::waterAudio)
        .Field("bucketFx", &Level19::bucketFx)
        .Field("bucketFullS", &Level19::bucketFullS)
        .Field("sinkButton", &Level19::sinkButton)
        .Field("text1", &Level19::text1)
        .Field("text2", &Level19::text2)
        .Field("bucket", &Level19::bucket)
        .Field("bucketDraggable", &Level19::bucketDraggable)
        .Field("bucketFullDraggable", &Level19::bucketFullDraggable)
        .Field("water", &Level19::water)
        .Field("arrowRight", &Level19::arrowRight)
        .Field("arrowLeft", &Level19::arrowLeft)
        .Field("bg", &Level19::bg)
        .Field("bucketSnapped", &Level19::bucketSnapped)
        .Field("elec1", &Level19::elec1)
        .Field("shock", &Level19::shock)
        .Field("guy2", &Level19::guy2)
        .Field("smoke1", &Level19::smoke1)
        .Field("guyFallen", &Level19::guyFallen)
        .Field("screen", &Level19::screen)
        .Field("guy", &Level19::guy);
}
ENGINE_REGISTER_COMPONENT(Level19);

void Level19::Start() { engine::Forget(Opening(this), "Level19 opening"); }

// The listeners are added after the first text has finished, so taps and contacts before that have
// no effect.
engine::Task<> Level19::Opening(engine::Ref<Level19> self) {
    co_await self->text1->Play();
    if (!self) co_return;
    self->Subscribe();
    self->isOpeningOver_ = true;
}

void Level19::Subscribe() {
    engine::Ref<Level19> self(this);
    sinkButton->onPress.AddListener([self] {
        if (self) self->OpenTap();
    });
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self), "Level19 pan right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level19 pan left");
    });
    bucket->onPress.AddListener([self] {
        if (self) self->TakeBucket(true);
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(bucketDraggable));
    ExtensionMethods::PlayActionWhileHolding(DragOf(bucketFullDraggable));
    bucketDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBucketContact(other);
    });
    bucketFullDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFullBucketContact(other);
    });
}

// The button's interactable state doubles as the record of this step: it is cleared here, and the
// help reads it to see whether the tap is still closed.
void Level19::OpenTap() {
    if (!sinkButton->interactable) return;
    LioraAnim::Action();
    Sfx(musluguAcma);
    if (waterAudio) waterAudio->Play();
    Show(water, true);
    sinkButton->interactable = false;
}

// The player and the help share this step; the help asks for no snap sound. The flag keeps a
// second press from putting another bucket in the bar.
void Level19::TakeBucket(bool withSnap) {
    if (isBucketTaken_) return;
    LioraAnim::Action();
    if (withSnap) AudioManager::PlaySnap();
    Hide(bucket);
    ToBar(bucketDraggable);
    isBucketTaken_ = true;
}

// Both ways of panning right come through here, so the sound starts once, whichever is used first.
void Level19::StartPcAudioOnFirstVisit() {
    if (!firstRight_) return;
    if (pcAudio) pcAudio->Play();
    firstRight_ = false;
}

engine::Task<> Level19::PanRight(engine::Ref<Level19> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->StartPcAudioOnFirstVisit();
    // Set as the pan begins, not when it ends, so a pan to the left still waiting can tell that
    // the view has turned round.
    self->isOnRight_ = true;
    Hide(self->text1);
    Hide(self->arrowRight);
    co_await engine::DOAnchorPosX(self->bg, kRightScreenX, 1).SetEase(engine::Ease::Linear);
    // Once the bucket is emptied the screen belongs to the shock: no talk, no way back.
    if (!self || self->isBucketElectrited_) co_return;
    co_await self->text2->Play();
    if (!self || self->isBucketElectrited_) co_return;
    // The way back appears after the second text has ended, unless the pour has begun by then.
    Show(self->arrowLeft);
}

engine::Task<> Level19::PanLeft(engine::Ref<Level19> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->isOnRight_ = false;
    Hide(self->text2);
    Hide(self->arrowLeft);
    co_await engine::DOAnchorPosX(self->bg, kLeftScreenX, 1).SetEase(engine::Ease::Linear);
    // The help may have cut this pan short to take the view back to the right.
    if (!self || self->isOnRight_) co_return;
    Show(self->arrowRight);
}

void Level19::OnBucketContact(engine::Collider2D* other) {
    // The bucket fills only while the water runs. isFilling_ is never cleared, so a second contact
    // during or after the fill does nothing.
    if (!Named(other, "trig1") || !water || !water->activeSelf() || isFilling_) return;
    engine::Forget(Fill(this), "Level19 fill");
}

engine::Task<> Level19::Fill(engine::Ref<Level19> self) {
    self->isFilling_ = true;
    // The empty bucket leaves the bar and its drag ends before the animation, which shows a
    // separate picture in its place.
    FromBarEndingDrag(self->bucketDraggable);
    engine::Transform* fx = self->bucketFx->transform();
    self->bucketFx->gameObject()->SetActive(true);
    Sfx(self->belirme);
    co_await engine::DOScale(fx, 1.2f, 0.75f);
    if (!self) co_return;
    // The picture changes to the full bucket at the largest size, halfway through the 1.5 s.
    self->bucketFx->sprite = self->bucketFullS;
    co_await engine::DOScale(self->bucketFx->transform(), 1, 0.75f).SetEase(engine::Ease::InQuad);
    if (!self) co_return;
    self->bucketFx->gameObject()->SetActive(false);
    ToBar(self->bucketFullDraggable);
    Show(self->water, false);
    if (self->waterAudio) self->waterAudio->Stop();
    // Set last, once the full bucket is in the bar and the water is off, because a waiting help
    // takes this flag as the end of the step.
    self->isBucketFilled_ = true;
}

void Level19::OnFullBucketContact(engine::Collider2D* other) {
    // The flag is set as soon as the pour starts, so further contacts during the 2 s before the
    // shock cannot start another.
    if (!Named(other, "trig2") || isBucketElectrited_) return;
    engine::Forget(Pour(this, false), "Level19 pour");
}

// The help's pour runs quietly: no splash, no thunder, and the screen keeps humming.
engine::Task<> Level19::Pour(engine::Ref<Level19> self, bool fromHelp) {
    if (!fromHelp && self->pcAudio) self->pcAudio->Stop();
    Hide(self->arrowLeft);
    FromBarEndingDrag(self->bucketFullDraggable);
    Hide(self->text2);
    if (!fromHelp) Sfx(self->kovadanSuyuDokerken);
    Show(self->bucketSnapped, true);
    // From here a pan to the right that is still waiting gives up, so it can neither start its
    // text nor bring back the left arrow.
    self->isBucketElectrited_ = true;
    co_await ExtensionMethods::WaitAsync(self.get(), 2);
    if (!self) co_return;
    co_await Shock(self, !fromHelp);
}

// From the first change to the win call this takes about 2.4 s: one wait of 0.3 s and seven more
// in the loop.
engine::Task<> Level19::Shock(engine::Ref<Level19> self, bool withThunder) {
    if (withThunder) Sfx(self->yildirim);
    Show(self->elec1, true);
    Show(self->guy, false);
    Show(self->shock, true);
    Show(self->guy2, false);
    co_await ExtensionMethods::WaitAsync(self.get(), 0.3f);
    if (!self) co_return;
    // Seven changes, ending shown.
    for (int i = 0; i < 7; ++i) {
        // Even steps show and odd ones hide, so i = 0 shows, i = 1 hides and i = 6 leaves the
        // figure shown.
        Show(self->guy2, i % 2 == 0);
        co_await ExtensionMethods::WaitAsync(self.get(), 0.3f);
        if (!self) co_return;
    }
    Show(self->bucketSnapped, false);
    Show(self->shock, false);
    Show(self->elec1, false);
    Show(self->guyFallen, true);
    Show(self->smoke1, true);
    Show(self->screen, false);
    self->Win(2, nullptr);
}

// Like the player's pan, but without the button sounds, the second text or the left arrow.
engine::Task<> Level19::PanRightForHelp(engine::Ref<Level19> self) {
    self->StartPcAudioOnFirstVisit();
    self->isOnRight_ = true;
    Hide(self->text1);
    Hide(self->arrowRight);
    Hide(self->arrowLeft);
    // A pan still running would pull the background the other way, so it is stopped before the new
    // one starts.
    engine::Tweens::Kill(self->bg);
    co_await engine::DOAnchorPosX(self->bg, kRightScreenX, 1);
}

engine::Task<bool> Level19::GetHelp() { return Help(this); }

// Each call does the first step not yet done and then returns, so a full solution takes several
// calls. True means a step was carried out or waited for; false means that none was left or the
// level went away.
engine::Task<bool> Level19::Help(engine::Ref<Level19> self) {
    if (self->sinkButton->interactable) {
        self->OpenTap();
        co_return true;
    }
    if (!self->isBucketTaken_) {
        self->TakeBucket(false);
        co_return true;
    }
    if (!self->isBucketFilled_) {
        // A fill already under way is the step: let it end.
        if (self->isFilling_) {
            while (self && !self->isBucketFilled_) co_await engine::Delay(250);
            co_return static_cast<bool>(self);
        }
        LioraAnim::Action();
        co_await Fill(self);
        co_return static_cast<bool>(self);
    }
    if (!self->isBucketElectrited_) {
        // Claimed before the pan, so a full bucket dragged onto its target meanwhile cannot start
        // a second pour.
        self->isBucketElectrited_ = true;
        // On the right screen already, the pour can start at once; from the left the view has to
        // get there first.
        if (!self->isOnRight_) {
            co_await PanRightForHelp(self);
            if (!self) co_return false;
        }
        co_await Pour(self, true);
        co_return static_cast<bool>(self);
    }
    co_return false;
}

}  // namespace game
