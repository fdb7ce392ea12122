/*
 * Runs the level in two stages that meet in shared flags. Opening prepares the scene, waits for
 * the intro text and then attaches the bust's listeners. The bust touching its place sets
 * isBustDragged and brings up the handle, whose height Update turns into the platform's height
 * each frame. Once the handle is level with leftShelf, Update sets over and starts the closing
 * walk, which ends in the win. Help tweens the same objects, so the same trigger and the same
 * height test finish its steps.
 */
#include "game/levels/Level2/Level2_nonInv.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

void Level2_nonInv::Describe(engine::TypeBuilder<Level2_nonInv>& t) {
    t.Base<LevelBase>()
        .Field("disappear", &Level2_nonInv::disappear)
        .Field("sliding", &Level2_nonInv::sliding)
        .Field("move", &Level2_nonInv::move)
        .Field("appear", &Level2_nonInv::appear)
        .Field("textLiora", &Level2_nonInv::textLiora)
        .Field("bustDraggable", &Level2_nonInv::bustDraggable)
        .Field("liora", &Level2_nonInv::liora)
        .Field("shelf", &Level2_nonInv::shelf)
        .Field("shelfTarget", &Level2_nonInv::shelfTarget)
        .Field("lioraDoorTarget", &Level2_nonInv::lioraDoorTarget)
        .Field("bustOnPlatform", &Level2_nonInv::bustOnPlatform)
        .Field("bustPlatformStrecher", &Level2_nonInv::bustPlatformStrecher)
        .Field("strechablePlatformRect", &Level2_nonInv::strechablePlatformRect)
        .Field("bustPlatformStrecherRect", &Level2_nonInv::bustPlatformStrecherRect)
        .Field("leftShelf", &Level2_nonInv::leftShelf)
        .Field("isTextMainOver", &Level2_nonInv::isTextMainOver)
        .Field("isBustRaised", &Level2_nonInv::isBustRaised)
        .Field("isBustDragged", &Level2_nonInv::isBustDragged);
}
ENGINE_REGISTER_COMPONENT(Level2_nonInv);

void Level2_nonInv::Sfx(const engine::AudioClip& clip) { ExtensionMethods::Play(clip, false); }

// Gives null for an unset bustDraggable, so callers test the result before using it.
DraggableItem* Level2_nonInv::BustDrag() const {
    return bustDraggable ? bustDraggable->GetComponent<DraggableItem>() : nullptr;
}

void Level2_nonInv::Start() { engine::Forget(Opening(this), "Level2_nonInv opening"); }

engine::Task<> Level2_nonInv::Opening(engine::Ref<Level2_nonInv> self) {
    if (auto* d = self->BustDrag()) d->PlayPickupOnDragStart();
    self->bustPlatformStrecher->gameObject()->SetActive(false);
    // Captures a copy of the clip instead of the level, so this listener needs no test of self.
    self->bustPlatformStrecher->DragStartedEvent.AddListener([clip = self->appear] { Sfx(clip); });
    // Has to be read before FollowHandle first resizes the platform. placeCaptured holds Update
    // back until then.
    self->firstPlatformPos = CanvasPlace::Of(self->strechablePlatformRect.get());
    self->placeCaptured = true;

    LioraAnim::PlayFace_(Face::konusma);
    co_await self->textLiora->Play();
    LioraAnim::PlayFace_(Face::normal);
    self->isTextMainOver = true;

    // Attached after the text, so a bust dropped on its place during the intro sets nothing off.
    // No wait lies between setting isTextMainOver and these lines, so Help, which polls that flag,
    // finds the listeners in place.
    self->bustDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBustTrigger(other);
    });
    if (auto* d = self->BustDrag()) {
        d->DragStartedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::hamle); });
        d->DragEndedEvent.AddListener([self] {
            if (self) self->OnBustReleased();
        });
    }
}

// The sound belongs to a drop that missed. After a hit isBustDragged is already set, and the snap
// sound is heard instead.
void Level2_nonInv::OnBustReleased() {
    if (!isBustDragged) Sfx(move);
    LioraAnim::PlayAnim_(Anim::idle);
}

// Accepts bustOnPlatform alone, and once. Both the emitter and the drag are switched off, so the
// bust cannot be pulled away while it glides into place.
void Level2_nonInv::OnBustTrigger(engine::Collider2D* other) {
    if (!other || other->gameObject() != bustOnPlatform.tryGet() || isBustDragged) return;
    LioraAnim::PlayAnim_(Anim::idle);
    bustDraggable->setEnabled(false);
    engine::Transform* bust = bustDraggable->transform();
    // Stops a move still running on the bust, such as the one from Help, before the snap starts
    // its own.
    engine::Tweens::Kill(bust);
    // Set before the drag is disabled, so a drag end raised by that is not taken for a miss.
    isBustDragged = true;
    if (auto* d = BustDrag()) d->setEnabled(false);

    engine::Transform* place = bustOnPlatform->transform();
    engine::DOMove(bust, place->position(), 0.5f);
    engine::Ref<Level2_nonInv> self(this);
    // Move and turn run side by side for 0.5 s, so the end of the turn stands for both. The
    // dragged bust is then hidden and the image at its place shown in its stead.
    engine::DORotate(bust, place->eulerAngles(), 0.5f).OnComplete([self] {
        if (!self) return;
        AudioManager::PlaySnap();
        self->bustDraggable->gameObject()->SetActive(false);
        if (auto* image = self->bustOnPlatform->GetComponent<engine::Image>()) image->setEnabled(true);
    });
    bustPlatformStrecher->gameObject()->SetActive(true);
}

// The test looks at height alone, not at isBustDragged, so the handle must rest below leftShelf.
// With the shelf at y 4, a handle at 3.9 stretches the platform and one at 4 starts the walk.
void Level2_nonInv::Update() {
    if (over || !placeCaptured || !bustPlatformStrecherRect || !leftShelf || !strechablePlatformRect) return;
    if (bustPlatformStrecherRect->position().y >= leftShelf->position().y) {
        // Stops Update from starting a second walk on the next frame.
        over = true;
        isBustRaised = true;
        engine::Forget(RunWalk(this), "Level2_nonInv walk");
        return;
    }
    FollowHandle();
}

// The height is the handle's anchored y less the platform's: 120 and -30 give 150. Both must
// therefore be measured from the same reference.
void Level2_nonInv::FollowHandle() {
    engine::RectTransform* platform = strechablePlatformRect.get();
    // A handle below the platform's base gives no platform at all rather than a negative one.
    float height = std::max(0.0f, bustPlatformStrecherRect->anchoredPosition().y - platform->anchoredPosition().y);
    platform->setSizeDelta(engine::Vector2(platform->rect().width, height));
    // Put back after each resize, so the platform's position stays as captured in Opening.
    platform->setPosition(firstPlatformPos.World());
}

// Drops the bool result, giving Update a plain task to forget.
engine::Task<> Level2_nonInv::RunWalk(engine::Ref<Level2_nonInv> self) { co_await WalkAnimAndWin(self); }

// The awaits keep the order: 1 s of pause, 1 s for the shelf, 1 s for the walk and 1.5 s after she
// vanishes, 4.5 s in all. The shelf has to be aside before she sets off.
engine::Task<bool> Level2_nonInv::WalkAnimAndWin(engine::Ref<Level2_nonInv> self) {
    co_await engine::Delay(1000);
    Sfx(self->sliding);
    co_await engine::DOAnchorPos(self->shelf, self->shelfTarget->anchoredPosition(), 1);
    LioraAnim::PlayAnim_(Anim::walk);
    Sfx(self->move);
    co_await engine::DOAnchorPos(self->liora, self->lioraDoorTarget->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    LioraAnim::PlayAnim_(Anim::idle);
    self->liora->gameObject()->SetActive(false);
    Sfx(self->disappear);
    co_await engine::Delay(1500);
    // Recorded ahead of Win, so whatever Win sets going already finds the level completed.
    DataManager::playerData().completedLevels.Add(DataManager::currentLevel());
    self->Win(nullptr);
    co_return true;
}

engine::Task<bool> Level2_nonInv::GetHelp() { return Help(this); }

// Waits for the intro in steps of 250 ms, then plays one open stage per call and returns true. It
// returns false once the handle has been raised, as the walk then runs by itself.
engine::Task<bool> Level2_nonInv::Help(engine::Ref<Level2_nonInv> self) {
    while (!self->isTextMainOver) co_await engine::Delay(250);
    if (!self->isBustDragged) {
        // Raised by hand so the drag listeners, such as the change of pose, run as in a real drag.
        // The matching end event follows the move.
        if (auto* d = self->BustDrag()) d->DragStartedEvent.Invoke();
        Sfx(self->move);
        co_await engine::DOMove(self->bustDraggable->transform(), self->bustOnPlatform->transform()->position(), 1)
            .SetEase(engine::Ease::Linear);
        if (auto* d = self->BustDrag()) d->DragEndedEvent.Invoke();
        co_return true;
    }
    if (!self->isBustRaised) {
        Sfx(self->appear);
        // Reaching leftShelf's y satisfies the test in Update, which stretches the platform on the
        // way and starts the walk. Nothing here sets isBustRaised itself.
        co_await engine::DOMoveY(self->bustPlatformStrecher->transform(), self->leftShelf->position().y, 1)
            .SetEase(engine::Ease::Linear);
        co_await engine::Delay(1000);
        co_return true;
    }
    co_return false;
}

}  // namespace game
