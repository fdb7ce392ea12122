/*
 * Runs two strands that meet in the over flag: one shooting loop per red slime, and the hanging of
 * yellow slimes driven by the hook's trigger. Start builds the working lists before it adds the
 * trigger listener, since Hang indexes them. Hang couples a slime with a point and, once no point
 * is free, calls Fall, whose over flag also ends the shooting loops at their next check. Help only
 * moves slimes onto the hook, so they hang by the same path as dragged ones.
 */
#include "game/levels/Level212/Level212.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

// HookPoints, coupledSlimes and platform are left out here: Start fills them from the registered
// fields.
void Level212::Describe(engine::TypeBuilder<Level212>& t) {
    t.Base<LevelBase>()
        .Field("explosions", &Level212::explosions)
        .Field("redSlimes", &Level212::redSlimes)
        .Field("yellowSlimes", &Level212::yellowSlimes)
        .Field("vesnaHead", &Level212::vesnaHead)
        .Field("crushedSlime", &Level212::crushedSlime)
        .Field("hook", &Level212::hook)
        .Field("hookPoints", &Level212::hookPoints)
        .Field("slimeOnBack", &Level212::slimeOnBack)
        .Field("belirme", &Level212::belirme)
        .Field("fall", &Level212::fall)
        .Field("tempSiblingIndex", &Level212::tempSiblingIndex)
        .Field("hintAnimating", &Level212::hintAnimating);
}
ENGINE_REGISTER_COMPONENT(Level212);

namespace {

void PlayOnce(const engine::AudioClip& clip) {
    if (AudioManager* audio = AudioManager::instance()) audio->Play(clip, true, false);
}

// The square root is left out because only the order of the distances matters; z is ignored.
float SqrDistanceXY(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void Level212::Start() {
    engine::Ref<Level212> self(this);
    coupledSlimes.assign(yellowSlimes.size(), false);
    HookPoints.clear();
    for (const auto& point : hookPoints) HookPoints.push_back({point, false});
    if (slimeOnBack) {
        tempSiblingIndex = slimeOnBack->transform()->GetSiblingIndex();
        slimeOnBack->DragEndedEvent.AddListener([self] {
            // Puts the slime back at the sibling index noted in Start, whatever its index was
            // during the drag.
            if (self && self->slimeOnBack) self->slimeOnBack->transform()->SetSiblingIndex(self->tempSiblingIndex);
        });
    }
    platform = hook->transform()->parent();
    hook->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Hang(other);
    });
    for (size_t i = 0; i < redSlimes.size(); ++i) engine::Forget(ShootingRedSlimes(self, i), "Level212 shooting");
}

// Compares object identity, not names, and the index found also addresses coupledSlimes, so both
// lists must keep the same order and size. Returns -1 for an object outside the list.
int Level212::YellowIndexOf(const engine::GameObject* o) const {
    for (size_t i = 0; i < yellowSlimes.size(); ++i)
        if (yellowSlimes[i] && yellowSlimes[i].get() == o) return static_cast<int>(i);
    return -1;
}

// Only the yellow slimes of the list hang; each further contact once all points are taken
// changes nothing, and the platform falls once.
void Level212::Hang(engine::Collider2D* other) {
    if (!levels::Named(other, "slime")) return;
    engine::GameObject* slime = other->gameObject();
    const int index = YellowIndexOf(slime);
    if (index < 0) return;
    const engine::Vector3 at = slime->transform()->position();
    // Sorting nearest first makes the first free entry the nearest free point. With points at x 0,
    // 50 and 100 and a slime at 60, the squared distances are 3600, 100 and 1600, so the order is
    // 50, 100, 0; if 50 is taken, the slime gets 100. Only HookPoints is reordered, hookPoints
    // keeps its order.
    std::stable_sort(HookPoints.begin(), HookPoints.end(), [at](const HookPoint& a, const HookPoint& b) {
        return SqrDistanceXY(a.hookPoi->transform()->position(), at) < SqrDistanceXY(b.hookPoi->transform()->position(), at);
    });
    auto free = std::find_if(HookPoints.begin(), HookPoints.end(), [](const HookPoint& p) { return !p.isCoupled; });
    // A slime that already hangs can touch the hook again; without the second test it would use up
    // another point.
    if (free != HookPoints.end() && !coupledSlimes[index]) {
        // Ends the move that brought the slime here, which would otherwise compete with the local
        // move onto the point.
        engine::Tweens::Kill(slime->transform());
        engine::Transform* point = free->hookPoi->transform();
        slime->transform()->SetParent(point, true);
        point->SetAsLastSibling();
        engine::DOLocalMove(slime->transform(), {0, 0, 0}, 0.25f);
        engine::DOLocalMoveY(platform, platform->localPosition().y - kSinkPerSlime, 0.5f);
        free->isCoupled = true;
        if (auto* drag = slime->GetComponent<DraggableItem>()) drag->setEnabled(false);
        coupledSlimes[index] = true;
        PlayOnce(belirme);
    }
    const bool anyFree = std::any_of(HookPoints.begin(), HookPoints.end(), [](const HookPoint& p) { return !p.isCoupled; });
    if (!anyFree && !over) Fall();
}

void Level212::Fall() {
    over = true;
    // The 2 s given to Win outlast the 0.5 s fall and the 0.25 s of scaling that follows it.
    Win(2, nullptr);
    PlayOnce(fall);
    engine::Ref<Level212> self(this);
    engine::DOLocalMoveY(platform, kFallenY, 0.5f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        for (const auto& point : self->hookPoints)
            if (point) engine::DOScale(point->transform(), 0.0f, 0.25f);
        if (self->crushedSlime) engine::DOScale(self->crushedSlime, 1.0f, 0.25f);
    });
}

// One loop per red slime, each round being one shot. The slime's state paces it: wait while
// Destroyed, then fire when the slime turns Idle or when the random timer runs out. A null slime
// ends the loop.
engine::Task<> Level212::ShootingRedSlimes(engine::Ref<Level212> self, size_t index) {
    using State = Level212_RedSlime::State;
    while (!self->over) {
        engine::Ref<Level212_RedSlime> slime = self->redSlimes[index];
        while (slime && slime->slimeState == State::Destroyed) {
            co_await engine::Yield();
            if (self->over) co_return;
        }
        if (!slime) co_return;
        float timer = engine::Random::Range(1.0f, 3.0f);
        // With a march of 2.2 s and a timer of 2.9 s the slime is idle first and is shot at once.
        // With a march of 2.5 s and a timer of 1.4 s it is still marching, so the shot follows
        // another 0.25 s later, at about 1.65 s.
        while (slime->slimeState != State::Idle && timer > 0) {
            if (self->over) co_return;
            co_await engine::Yield();
            timer -= engine::Time::deltaTime();
        }
        if (self->vesnaHead) self->vesnaHead->setLocalScale({index == 0 ? -1.0f : 1.0f, 1, 1});
        if (slime->slimeState != State::Idle) co_await ExtensionMethods::WaitAsync(self.get(), 0.25f);
        if (index < self->explosions.size()) levels::Show(self->explosions[index], true);
        // Not awaited: the next shot waits for the slime to march again.
        slime->DieAndBorn();
    }
}

engine::Task<bool> Level212::GetHelp() { return Help(this); }

engine::Task<bool> Level212::Help(engine::Ref<Level212> self) {
    // hintAnimating is not reset in this class, so a second request returns at once.
    if (self->hintAnimating) co_return true;
    for (const auto& slime : self->yellowSlimes)
        if (auto* drag = slime ? slime->GetComponent<DraggableItem>() : nullptr) drag->setEnabled(false);
    self->hintAnimating = true;
    for (size_t i = 0; i < self->yellowSlimes.size(); ++i) {
        if (self->coupledSlimes[i] || !self->yellowSlimes[i]) continue;
        // Reaching the hook raises the trigger, and Hang does the coupling. The 1500 ms span the 1
        // s move and the 0.25 s settling before the next slime sets off.
        engine::DOMove(self->yellowSlimes[i]->transform(), self->hook->transform()->position(), 1);
        co_await engine::Delay(1500);
    }
    co_return true;
}

}  // namespace game
