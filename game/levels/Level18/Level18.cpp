/*
 * Runs a short flight whose phases are told apart by two flags. over is true during the opening
 * speech and after the end, and stops movement, swipes and contacts; ended_ is true only after the
 * end. Opening clears over once the speech is done and hooks up the plane. Update then checks for
 * the win and drops the clouds, while OnPlaneContact can end the flight with a loss. GetHelp can
 * end it too, even during the opening.
 */
#include "game/levels/Level18/Level18.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/services/TutorialConsent.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Face = LioraAnim::AnimFace;

using levels::Show;

}  // namespace

void Level18::Describe(engine::TypeBuilder<Level18>& t) {
    t.Base<LevelBase>()
        .Field("fall", &Level18::fall)
        .Field("text", &Level18::text)
        .Field("clouds", &Level18::clouds)
        .Field("cloudSpeed", &Level18::cloudSpeed)
        .Field("plane", &Level18::plane)
        .Field("cloud15", &Level18::cloud15)
        .Field("bgs", &Level18::bgs)
        .Field("fingerSwipe", &Level18::fingerSwipe);
}
ENGINE_REGISTER_COMPONENT(Level18);

void Level18::Start() { engine::Forget(Opening(this), "Level18 opening"); }

engine::Task<> Level18::Opening(engine::Ref<Level18> self) {
    LioraAnim::Run();
    self->audiosPlayed.assign(self->clouds.size(), false);
    // Nothing moves while she speaks.
    self->over = true;
    LioraAnim::Talk();
    co_await self->text->Play();
    if (!self) co_return;
    LioraAnim::StopTalking();
    LioraAnim::PlayFace_(Face::korkma);

    engine::Ref<AnimatingText> bubble = self->text;
    ExtensionMethods::WaitAndDo(self.get(), HideTextAfter, [bubble] {
        if (bubble) bubble->gameObject()->SetActive(false);
    });
    // Not after the flight has ended: the finger would point at a level that is over.
    ExtensionMethods::WaitAndDo(self.get(), FingerAfter, [self] {
        if (self && !self->isSwiped_ && !self->ended_ && TutorialConsent::IsTutorialsOn())
            Show(self->fingerSwipe, true);
    });
    // The help may have ended the level during the opening.
    if (self->ended_) co_return;
    self->over = false;
    self->flying_ = true;
    self->Subscribe();
}

void Level18::Subscribe() {
    engine::Ref<Level18> self(this);
    if (auto* emitter = plane->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnPlaneContact(other);
        });
    auto& options = plane->swipeOptions;
    if (options.size() > 0) options[0].onSwiped.AddListener([self] {
        if (self) self->MoveLane(1);
    });
    if (options.size() > 1) options[1].onSwiped.AddListener([self] {
        if (self) self->MoveLane(-1);
    });
}

// Lanes map to x as -311, 0 and 311. From lane 1 another step right gives 2 and is refused. An
// accepted swipe hides the finger and, through isSwiped_, keeps the delayed callback in Opening
// from showing it later.
void Level18::MoveLane(int step) {
    if (over) return;
    const int next = planePos_ + step;
    if (next < -1 || next > 1) return;
    planePos_ = next;
    plane->gameObject()->rectTransform()->setAnchoredPosition({planePos_ * LaneWidth, PlaneY});
    Show(fingerSwipe, false);
    isSwiped_ = true;
}

void Level18::Update() {
    if (over) return;
    // The check comes before this frame's drop, so a crossing made by that drop is seen one frame
    // later.
    if (cloud15 && cloud15->anchoredPosition().y < PassedY) {
        over = true;
        ended_ = true;
        Win(nullptr);
    }
    MoveClouds();
}

void Level18::MoveClouds() {
    if (audiosPlayed.size() < clouds.size()) audiosPlayed.resize(clouds.size(), false);
    const float drop = cloudSpeed * engine::Time::deltaTime();
    for (size_t i = 0; i < clouds.size(); ++i) {
        engine::RectTransform* cloud = clouds[i].tryGet();
        if (!cloud || !cloud->gameObject()->activeInHierarchy()) continue;
        engine::Vector2 at = cloud->anchoredPosition();
        at.y -= drop;
        cloud->setAnchoredPosition(at);
        // At speed 200 and 60 frames a second a cloud drops about 3.3 units: from 418 it lands at
        // 414.7, under 416, and the clip plays. The flag keeps it silent on the frames after that.
        if (at.y < SoundY && !audiosPlayed[i]) {
            ExtensionMethods::Play(fall, false);
            audiosPlayed[i] = true;
        }
    }
}

void Level18::OnPlaneContact(engine::Collider2D* other) {
    // The match is on part of the name, so names such as "cloud3" count as well.
    if (over || !other || other->gameObject()->name().find("cloud") == std::string::npos) return;
    over = true;
    ended_ = true;
    if (LioraAnim* liora = LioraAnim::instance(); liora && liora->anim) liora->anim->setSpeed(0);
    for (const auto& bg : bgs)
        if (bg) bg->setEnabled(false);
    engine::Tweens::Kill(BgTweenId);
    Show(fingerSwipe, false);
    Lose(nullptr);
}

engine::Task<bool> Level18::GetHelp() {
    // ended_ is tested rather than over, because over is also true during the opening, when the
    // help must still work. Setting ended_ then makes Opening return before it starts the flight.
    if (ended_) co_return false;
    ended_ = true;
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
