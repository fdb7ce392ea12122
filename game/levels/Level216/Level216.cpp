/*
 * Runs an inventory puzzle spread over two sections of one sliding background. Pressing a slime
 * puts its draggable twin into the bar, and trigger contacts then drive the progress: red lights
 * the torch, which clears the darkness and shows the right arrow; blue and yellow make green;
 * green opens the door and wins. Each step sets a flag, and Help reads these flags to carry on
 * from wherever the player is. Help fires the same press events and moves items into the same
 * triggers, so there is one path for the effects.
 */
#include "game/levels/Level216/Level216.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

void PlayOnManager(const engine::AudioClip& clip, bool stopOnSceneChange = false, bool loop = false) {
    if (auto* audio = AudioManager::instance()) audio->Play(clip, stopOnSceneChange, loop);
}

bool IsColliderOf(const engine::Collider2D* other, const engine::Ref<DraggableItem>& item) {
    return other && item && other->gameObject() == item->gameObject();
}

void IntoBar(const engine::Ref<DraggableItem>& item) {
    if (Inventory::cur && item) Inventory::cur->EnableItem(item->gameObject());
}

// The item is hidden even when there is no inventory; just the removal from the bar depends on
// one.
void OffBar(const engine::Ref<DraggableItem>& item) {
    if (Inventory::cur && item) Inventory::cur->DisableItem(item->gameObject());
    levels::Hide(item);
}

}  // namespace

void Level216::Describe(engine::TypeBuilder<Level216>& t) {
    t.Base<LevelBase>()
        .Field("oppakkenGeluid", &Level216::oppakkenGeluid)
        .Field("arrowRight", &Level216::arrowRight)
        .Field("arrowLeft", &Level216::arrowLeft)
        .Field("bg", &Level216::bg)
        .Field("bgPos2", &Level216::bgPos2)
        .Field("fireJumpPos", &Level216::fireJumpPos)
        .Field("roodSlijm", &Level216::roodSlijm)
        .Field("blauwSlijm", &Level216::blauwSlijm)
        .Field("geelSlijm", &Level216::geelSlijm)
        .Field("roodSlijmSleuren", &Level216::roodSlijmSleuren)
        .Field("blauwSlijmSleuren", &Level216::blauwSlijmSleuren)
        .Field("geelSlijmSleuren", &Level216::geelSlijmSleuren)
        .Field("groenSlijmSleuren", &Level216::groenSlijmSleuren)
        .Field("fakkel", &Level216::fakkel)
        .Field("wachtwoordObject", &Level216::wachtwoordObject)
        .Field("brandendeFakkel", &Level216::brandendeFakkel)
        .Field("groenObject", &Level216::groenObject)
        .Field("geslotenDeur", &Level216::geslotenDeur)
        .Field("geopendeDeur", &Level216::geopendeDeur)
        .Field("duisternis", &Level216::duisternis)
        .Field("belirme", &Level216::belirme)
        .Field("ates", &Level216::ates)
        .Field("pickUp", &Level216::pickUp)
        .Field("doorOpen", &Level216::doorOpen);
}
ENGINE_REGISTER_COMPONENT(Level216);

void Level216::Start() {
    engine::Ref<Level216> self(this);
    // Start must see the background at the left section, because GoLeft scrolls back to this
    // stored position.
    initiaalSectiePositie_ = bg->anchoredPosition();
    // This is an offset, not a position: with the burning torch at y = 40 and the marker at y = 70
    // it is 30 upwards. Bounce uses it for the green slime too.
    bounceHeight_ = fireJumpPos->localPosition() - brandendeFakkel->transform()->localPosition();
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(GoRight(self), "Level216 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(GoLeft(self), "Level216 left");
    });
    // Each slime button hands Take its own flag by reference, so Take can mark the right one
    // without knowing the colour.
    roodSlijm->onPress.AddListener([self] {
        if (self) self->Take(self->roodSlijm, self->roodSlijmSleuren, self->roodSlijmGeplukt_);
    });
    blauwSlijm->onPress.AddListener([self] {
        if (self) self->Take(self->blauwSlijm, self->blauwSlijmSleuren, self->blauwSlijmGeplukt_);
    });
    geelSlijm->onPress.AddListener([self] {
        if (self) self->Take(self->geelSlijm, self->geelSlijmSleuren, self->geelSlijmGeplukt_);
    });
    fakkel->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Torch(other);
    });
    // Just the yellow item listens for the mix, so one contact is not handled a second time from
    // the blue side.
    geelSlijmSleuren->gameObject()->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(
        [self](engine::Collider2D* other) {
            if (self) self->Mix(other);
        });
    wachtwoordObject->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Lock(other);
    });
    groenSlijmSleuren->DragStartedEvent.AddListener([self] {
        if (self) PlayOnManager(self->pickUp);
    });
}

// The fire's loop ends with the level, whatever the audio manager's scene-change stop does.
void Level216::OnDisable() {
    if (auto* audio = AudioManager::instance()) audio->Stop(ates);
}

// The scroll is awaited, so the right arrow is hidden and inRechterSectie_ set after the
// background has arrived. The level may be gone by then, hence the test of `self`.
engine::Task<> Level216::GoRight(engine::Ref<Level216> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->pos_ == 0) {
        // Changed before the scroll begins, so a second press during it does not start another
        // one.
        self->pos_ = 1;
        co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
        if (!self) co_return;
        levels::Hide(self->arrowRight);
    }
    levels::Show(self->arrowLeft, true);
    self->inRechterSectie_ = true;
}

engine::Task<> Level216::GoLeft(engine::Ref<Level216> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->pos_ == 1) {
        self->pos_ = 0;
        co_await engine::DOAnchorPos(self->bg, self->initiaalSectiePositie_, 1).SetEase(engine::Ease::Linear);
        if (!self) co_return;
        levels::Hide(self->arrowLeft);
    }
    levels::Show(self->arrowRight, true);
    self->inRechterSectie_ = false;
}

// Moves a slime from the scene to the bar. Without an inventory, or with the first three slots
// full, it returns before changing anything, so the button stays and can be pressed again later.
void Level216::Take(const engine::Ref<ButtonExtended>& slime, const engine::Ref<DraggableItem>& item, bool& taken) {
    if (!Inventory::cur) return;
    const auto& slots = Inventory::cur->slots;
    // Counts the filled slots from the start up to the first gap; a null slot counts as a gap.
    // Filled, filled, empty gives 2 and the slime is taken, while three filled slots give 3 and it
    // is refused.
    size_t free = 0;
    while (free < slots.size() && slots[free] && slots[free]->childCount() > 0) ++free;
    if (free >= 3) return;
    PlayOnManager(oppakkenGeluid);
    levels::Hide(slime);
    IntoBar(item);
    AudioManager::PlaySnap();
    taken = true;
}

// Reacts to the red slime alone. The fire sound is looped, which is why OnDisable has to stop it.
// Showing the right arrow here is what opens the way to the second section.
void Level216::Torch(engine::Collider2D* other) {
    if (!IsColliderOf(other, roodSlijmSleuren)) return;
    fakkel->setEnabled(false);
    OffBar(roodSlijmSleuren);
    levels::Show(brandendeFakkel, true);
    Bounce(brandendeFakkel->transform());
    PlayOnManager(belirme);
    PlayOnManager(ates, true, true);
    if (auto* dark = duisternis->GetComponent<engine::Image>()) engine::DOColor(dark, engine::Color(0, 0, 0, 0), 1);
    levels::Show(arrowRight, true);
    fakkelVerbrand_ = true;
}

// Both ingredients leave the bar before green enters, so their slots are given up first.
void Level216::Mix(engine::Collider2D* other) {
    if (!IsColliderOf(other, blauwSlijmSleuren)) return;
    OffBar(geelSlijmSleuren);
    OffBar(blauwSlijmSleuren);
    levels::Show(groenSlijmSleuren, true);
    PlayOnManager(belirme);
    IntoBar(groenSlijmSleuren);
    groenSlijmGegenereerd_ = true;
    // Bounce comes last because it takes the current local position as the place to return to, and
    // that has to be the one the item has after entering the bar.
    Bounce(groenSlijmSleuren->transform());
}

// Accepts the green slime alone, swaps the closed door for the open one and ends the level.
// wachtwoordOK_ tells Help that this last step is done.
void Level216::Lock(engine::Collider2D* other) {
    if (!IsColliderOf(other, groenSlijmSleuren)) return;
    PlayOnManager(doorOpen, true);
    levels::Show(groenObject, true);
    if (Inventory::cur) Inventory::cur->DisableItem(groenSlijmSleuren->gameObject());
    levels::Show(geslotenDeur, false);
    levels::Show(geopendeDeur, true);
    over = true;
    Win(1, nullptr);
    wachtwoordOK_ = true;
}

// Both moves use absolute targets worked out from `start`, so the object ends exactly where it
// began: from y = 10 with an offset of 30 it goes to 40 and back to 10. The callback keeps its own
// reference and tests it, as the object may vanish during the rise.
void Level216::Bounce(engine::Transform* tr) {
    const engine::Vector3 start = tr->localPosition();
    engine::DOLocalMove(tr, start + bounceHeight_, 0.25f).OnComplete([t = engine::Ref<engine::Transform>(tr), start] {
        if (t) engine::DOLocalMove(t, start, 0.2f);
    });
}

engine::Task<bool> Level216::GetHelp() { return Help(this); }

// Switches off dragging and buttons first so the player cannot disturb the sequence, then does the
// steps whose flags are still unset. It returns false if the level disappears during one of the
// tested waits.
engine::Task<bool> Level216::Help(engine::Ref<Level216> self) {
    for (const auto& item : {self->roodSlijmSleuren, self->blauwSlijmSleuren, self->geelSlijmSleuren, self->groenSlijmSleuren})
        item->setEnabled(false);
    for (const auto& button : {self->arrowRight, self->arrowLeft, self->roodSlijm, self->blauwSlijm, self->geelSlijm})
        button->setEnabled(false);
    if (!self->blauwSlijmGeplukt_) {
        // Blue is taken in the left section. A player who went right without it is scrolled back
        // here, and the later section test scrolls right again.
        if (self->inRechterSectie_) {
            self->arrowLeft->onPress.Invoke();
            // This wait outlasts the scroll, at whose end GoLeft clears inRechterSectie_; the
            // later test relies on the new value.
            co_await engine::Delay(2000);
            if (!self) co_return false;
        }
        self->blauwSlijm->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->roodSlijmGeplukt_) {
        self->roodSlijm->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->fakkelVerbrand_) {
        // The contact at the end of the move runs Torch, which sets the flag and shows the arrow
        // needed next.
        co_await engine::DOMove(self->roodSlijmSleuren->transform(), self->fakkel->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->inRechterSectie_) {
        self->arrowRight->onPress.Invoke();
        co_await engine::Delay(2000);
        if (!self) co_return false;
    }
    if (!self->geelSlijmGeplukt_) {
        self->geelSlijm->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->groenSlijmGegenereerd_) {
        // Yellow travels to blue, and their contact runs Mix just as a player's drag would.
        co_await engine::DOMove(self->geelSlijmSleuren->transform(), self->blauwSlijmSleuren->transform()->position(), 0.5f);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // Green is moved only if it is visible, that is, once the mix has produced it.
    if (!self->wachtwoordOK_ && levels::Shown(self->groenSlijmSleuren)) {
        co_await engine::DOMove(self->groenSlijmSleuren->transform(), self->wachtwoordObject->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(500);
    }
    co_return true;
}

}  // namespace game
