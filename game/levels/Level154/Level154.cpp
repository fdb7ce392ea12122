/*
 * Runs the level on collider contacts: Start hooks the sky spot to Strike and each draggable
 * minion to Spread. Strike acts once, grows the bolt and, when that tween completes, starts Burn.
 * Burn lights the first minion, and from there the fire travels through repeated contact
 * callbacks, with the object name kBurned as the shared state. After a fixed wait Burn counts the
 * renamed minions and calls Win or Lose.
 */
#include "game/levels/Level154/Level154.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr int kHelpSpread = 50;

// The burning look shared by the struck minion and those that catch fire from it.
void SetAlight(engine::GameObject* minion) {
    if (auto* picture = minion->GetComponent<engine::Image>())
        engine::DOFade(picture, 0, 0.6f).SetEase(engine::Ease::Linear);
    engine::DOShakePosition(minion->transform(), 1, 1, 10, 90, false, true);
    // The new name is the burning state itself: Spread looks for it on the touching object and
    // BurnedMinions counts it.
    minion->setName(Level154::kBurned);
}

}  // namespace

void Level154::Describe(engine::TypeBuilder<Level154>& t) {
    t.Base<LevelBase>()
        .Field("thorSound", &Level154::thorSound)
        .Field("yildirimCarpmasi", &Level154::yildirimCarpmasi)
        .Field("pickup", &Level154::pickup)
        .Field("disappearBlip", &Level154::disappearBlip)
        .Field("cloud", &Level154::cloud)
        .Field("lightning1", &Level154::lightning1)
        .Field("lightning2", &Level154::lightning2)
        .Field("minion1", &Level154::minion1)
        .Field("minions", &Level154::minions)
        .Field("cloud2", &Level154::cloud2);
}
ENGINE_REGISTER_COMPONENT(Level154);

void Level154::Start() {
    engine::Ref<Level154> self(this);
    levels::Sfx(thorSound);
    cloud->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Strike(other);
    });
    for (const auto& minion : minions) {
        // Stay rather than enter: minions may already be touching when the fire starts, and an
        // enter event would have passed before the neighbour was renamed.
        minion->OnTriggerStay2d.AddListener([self, minion](engine::Collider2D* other) {
            if (self) self->Spread(minion, other);
        });
        if (auto drag = levels::DragOf(minion)) {
            drag->DragStartedEvent.AddListener([self] {
                if (self) levels::Sfx(self->pickup);
            });
            drag->DragEndedEvent.AddListener([] { AudioManager::PlaySnap(); });
        }
    }
}

void Level154::Strike(engine::Collider2D* other) {
    if (over || !levels::Named(other, "cloud")) return;
    over = true;
    levels::Sfx(yildirimCarpmasi);
    if (auto* drag = cloud2->gameObject()->GetComponent<DraggableItem>()) levels::StopDragHere(drag);
    cloud2->setPosition(cloud->transform()->position());
    levels::Show(lightning1, true);
    engine::Ref<Level154> self(this);
    // The verdict comes after two steps, 0.75 s of growing bolt and the 1 s wait in Burn, so about
    // 1.75 s after the contact.
    engine::DOSizeDeltaX(lightning2, kBoltWidth, 0.75f).SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (self) engine::Forget(self->Burn(), "Level154 burn");
    });
}

engine::Task<> Level154::Burn() {
    SetAlight(minion1->gameObject());
    // With dragging off, the outcome rests on how the minions lay when the bolt landed; none can
    // be carried into the fire during the wait.
    for (const auto& minion : minions)
        if (auto drag = levels::DragOf(minion)) drag->setEnabled(false);
    co_await engine::Delay(1000);
    if (BurnedMinions() == kMinionsToBurn) Win(nullptr);
    else Lose(nullptr);
}

void Level154::Spread(const engine::Ref<TriggerEmitter>& minion, engine::Collider2D* other) {
    if (!levels::Named(other, kBurned)) return;
    // Off, it passes no further contacts: each minion catches fire once.
    minion->setEnabled(false);
    SetAlight(minion->gameObject());
    levels::Sfx(disappearBlip);
}

int Level154::BurnedMinions() const {
    int burned = 0;
    for (const auto& minion : minions)
        if (minion->gameObject()->name() == kBurned) ++burned;
    return burned;
}

engine::Task<bool> Level154::GetHelp() { return Help(); }

engine::Task<bool> Level154::Help() {
    levels::Sfx(pickup);
    for (const auto& minion : minions) {
        const int dx = engine::Random::Range(-kHelpSpread, kHelpSpread);
        const int dy = engine::Random::Range(-kHelpSpread, kHelpSpread);
        const engine::Vector3 at = minion1->transform()->position();
        engine::DOMove(minion->transform(), {at.x + dx, at.y + dy, at.z}, 1);
        co_await engine::Delay(200);
    }
    AudioManager::PlaySnap();
    engine::DOMove(cloud2, cloud->transform()->position(), 0.6f);
    // Covers the whole chain: up to 0.6 s for the cloud to arrive, 0.75 s for the bolt and 1 s of
    // burning make 2.35 s.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
