/*
 * Moves a balloon by hand: ButtonRope starts the flight, Update advances it, and two trigger
 * listeners decide how it ends. The nails lead through the burst to WrongAnswer and then Res, the
 * border to ClosingStep. The speed field is both the configured launch velocity and the running
 * one, so Start saves it before any flight and Res restores it.
 */
#include "game/families/logic/LogicPuzzle5a.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Named;
using levels::Sfx;

void LogicPuzzle5a::Describe(engine::TypeBuilder<LogicPuzzle5a>& t) {
    t.Field("balloonRelease", &LogicPuzzle5a::balloonRelease)
        .Field("nails", &LogicPuzzle5a::nails)
        .Field("border", &LogicPuzzle5a::border)
        .Field("balloon", &LogicPuzzle5a::balloon)
        .Field("balloonBoom", &LogicPuzzle5a::balloonBoom)
        .Field("speed", &LogicPuzzle5a::speed)
        .Method("ButtonRope", &LogicPuzzle5a::ButtonRope)
        .Method("Res", &LogicPuzzle5a::Res);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle5a);

void LogicPuzzle5a::Start() {
    startSpeed = {speed.x, speed.y};
    if (balloon) balloonSp = CanvasPlace::Of(balloon.tryGet());
    engine::Ref<LogicPuzzle5a> self(this);
    if (nails)
        nails->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnNails(other);
        });
    if (border)
        border->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnBorder(other);
        });
}

void LogicPuzzle5a::ButtonRope() {
    ropeRelesed = true;
    Sfx(balloonRelease);
}

void LogicPuzzle5a::Update() {
    if (!ropeRelesed || !balloon) return;
    speed.z = 0;
    // Assigned afresh rather than accumulated, so the x speed follows the current tilt at once: a
    // reading of 0.5 gives -50 units per second.
    speed.x = TiltSpeed * DeviceMotion::Acceleration().x;
    // Moves with the y speed from before this frame's increase; 60 frames of flight add 18 to that
    // speed.
    balloon->setPosition(balloon->position() + speed * engine::Time::deltaTime());
    // Per frame, as the puzzle was tuned, not per second.
    speed.y += RisePerFrame;
}

void LogicPuzzle5a::OnNails(engine::Collider2D* other) {
    // A balloon already past the border has solved the puzzle; nothing bursts it then.
    if (reachedBorder || !Named(other, "balloon")) return;
    // Ends the flight at once, so the balloon stays where it was hit during the 0.6 s before it is
    // hidden.
    ropeRelesed = false;
    if (balloonBoom) {
        // Zeroed before activation, so the burst never shows at the full size left by an earlier
        // attempt.
        balloonBoom->setLocalScale({0, 0, 0});
        balloonBoom->gameObject()->SetActive(true);
        engine::DOScale(balloonBoom, 1, BurstSeconds).SetEase(engine::Ease::OutBack).SetId(this);
    }
    engine::Ref<LogicPuzzle5a> self(this);
    ExtensionMethods::WaitAndDo(self, BurstSeconds, [self] {
        if (!self) return;
        for (engine::Transform* t : {self->balloon.tryGet(), self->balloonBoom.tryGet()})
            if (t) t->gameObject()->SetActive(false);
        self->WrongAnswer([self] {
            if (self) self->Res();
        });
    });
}

void LogicPuzzle5a::OnBorder(engine::Collider2D* other) {
    // Entering the border again must not schedule a second ClosingStep. The rope flag is left
    // alone, so the balloon keeps rising meanwhile.
    if (reachedBorder || !Named(other, "balloon")) return;
    reachedBorder = true;
    engine::Ref<LogicPuzzle5a> self(this);
    ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
        if (self) self->ClosingStep();
    });
}

void LogicPuzzle5a::Res() {
    ropeRelesed = false;
    if (balloon) {
        engine::Vector3 start = balloonSp.World();
        balloon->setPosition({start.x, start.y, 0});
        // Shown only after it has been moved, so it does not reappear where it burst.
        balloon->gameObject()->SetActive(true);
    }
    speed = {startSpeed.x, startSpeed.y, 0};
}

}  // namespace game
