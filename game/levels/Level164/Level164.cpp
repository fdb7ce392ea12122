/*
 * Runs the rally as a chain: ThrowBall aims at circles[index], waits, and compares index with the
 * circles the two figures stand on; a match goes to Caught, which raises index and throws again or
 * wins, and a miss loses. FollowCircles keeps the two standing indices up to date from trigger
 * events, independently of the throws, so the two sides meet only in those members.
 */
#include "game/levels/Level164/Level164.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr std::string_view kCircle = "circle";
constexpr float kThrowHeight = 150;

}  // namespace

void Level164::Describe(engine::TypeBuilder<Level164>& t) {
    t.Base<LevelBase>()
        .Field("disappearFly", &Level164::disappearFly)
        .Field("belirme", &Level164::belirme)
        .Field("liora", &Level164::liora)
        .Field("lioraDI", &Level164::lioraDI)
        .Field("lioraTE", &Level164::lioraTE)
        .Field("dorvinDI", &Level164::dorvinDI)
        .Field("dorvinTE", &Level164::dorvinTE)
        .Field("ball", &Level164::ball)
        .Field("net", &Level164::net)
        .Field("circles", &Level164::circles)
        .Field("lioraFaces", &Level164::lioraFaces)
        .Field("dorvinFaces", &Level164::dorvinFaces)
        .Field("index", &Level164::index)
        .Field("lioraCurrentIndex", &Level164::lioraCurrentIndex)
        .Field("dorvinCurrentIndex", &Level164::dorvinCurrentIndex);
}
ENGINE_REGISTER_COMPONENT(Level164);

int Level164::CircleIndexOf(const std::string& name) {
    // Wants the word followed by one to six digits, which keeps stoi within an int: circle12 gives
    // 12, while circle alone and circle7a give -1.
    if (name.size() <= kCircle.size() || name.size() > kCircle.size() + 6 || name.compare(0, kCircle.size(), kCircle) != 0)
        return -1;
    const std::string digits = name.substr(kCircle.size());
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return -1;
    return std::stoi(digits);
}

void Level164::Start() {
    engine::Ref<Level164> self(this);
    liora->onPress.AddListener([self] {
        if (!self) return;
        // The rally starts once.
        self->liora->setEnabled(false);
        engine::Forget(self->ThrowBall(), "Level164 throw");
        levels::Sfx(self->disappearFly);
    });
    FollowCircles(dorvinTE, dorvinDI, dorvinCurrentIndex);
    FollowCircles(lioraTE, lioraDI, lioraCurrentIndex);
}

void Level164::FollowCircles(const engine::Ref<TriggerEmitter>& trigger, engine::Ref<DraggableItem> drag, int& current) {
    engine::Ref<Level164> self(this);
    // Points at a member of this level, so the listeners use it only after testing self.
    int* standsOn = &current;
    trigger->OnTriggerEnter2d.AddListener([self, drag, standsOn](engine::Collider2D* other) {
        if (!self || !other) return;
        const int circle = CircleIndexOf(other->gameObject()->name());
        if (circle < 0) return;
        *standsOn = circle;
        engine::Forget(self->StepOn(drag, other->gameObject()), "Level164 step");
    });
    // Stepping onto a neighbour enters it before leaving the old one: only leaving the circle
    // stood on counts as leaving.
    trigger->OnTriggerExit2d.AddListener([self, standsOn](engine::Collider2D* other) {
        if (self && other && *standsOn >= 0 && CircleIndexOf(other->gameObject()->name()) == *standsOn) *standsOn = -1;
    });
}

// Snaps the figure to the circle and blocks dragging for half a second, so that the drag in
// progress does not carry it on. drag is tested again after the wait because the object may be
// gone by then.
engine::Task<> Level164::StepOn(engine::Ref<DraggableItem> drag, engine::Ref<engine::GameObject> circle) {
    drag->setEnabled(false);
    drag->dragging = false;
    drag->transform()->setPosition(circle->transform()->position());
    AudioManager::PlaySnap();
    co_await engine::Delay(500);
    if (drag) drag->setEnabled(true);
}

engine::Task<> Level164::ThrowBall() {
    engine::Vector3 landing = circles.at(index)->position();
    landing.y += kThrowHeight;
    engine::DOPath(ball, {ball->position(), net->position(), landing}, 2.5f, engine::PathType::CatmullRom,
                   engine::PathMode::Full3D, 10)
        .SetEase(engine::Ease::Linear);
    // The path takes 2.5 seconds but is judged at 2.3, so the next throw can begin before the ball
    // comes to rest. Where the figures stand at that moment is what counts.
    co_await engine::Delay(2300);
    if (dorvinCurrentIndex == index || lioraCurrentIndex == index) Caught();
    else Lose(nullptr);
}

void Level164::Caught() {
    ++index;
    // The old path has about 0.2 seconds left and would compete with the next tween for the ball.
    engine::Tweens::Kill(ball);
    if (index == 1) {
        engine::Forget(ThrowBall(), "Level164 throw");
        // Circle 0 is not aimed at again, since index only rises; circle 6 is swapped in for it,
        // well before the throw at index 6.
        ExtensionMethods::ReplaceWith(circles.at(0)->gameObject(), circles.at(6)->gameObject());
    } else if (index == kCatchesToWin) {
        // The nine throws used entries 0 to 8; entry 9 is the ball's last target, so the list
        // needs at least ten.
        engine::DOMove(ball, circles.at(9)->position(), 0.5f).SetEase(engine::Ease::Linear);
        ExtensionMethods::ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
        ExtensionMethods::ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
        Win(2, nullptr);
    } else {
        engine::Forget(ThrowBall(), "Level164 throw");
    }
    // Alternates, following the sound of the opening throw: catches 1, 3, 5, 7 and 9 play belirme,
    // the even ones disappearFly.
    levels::Sfx(index % 2 == 1 ? belirme : disappearFly);
}

engine::Task<bool> Level164::GetHelp() { return Help(); }

engine::Task<bool> Level164::Help() {
    Win(nullptr);
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
