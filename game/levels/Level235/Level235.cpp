/*
 * Runs the television scene and the one timed chain of events that ends it. Start sets the glow
 * and the arm swings going and hooks the socket's press to Unplug. Unplug sets over, which also
 * stops the swings, then waits out each stage before starting the next. Help slides the screen
 * itself and raises the same press, so both ways end in Unplug.
 */
#include "game/levels/Level235/Level235.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level235::Describe(engine::TypeBuilder<Level235>& t) {
    t.Base<LevelBase>()
        .Field("madameAnimator", &Level235::madameAnimator)
        .Field("screenDragger", &Level235::screenDragger)
        .Field("lioraJoyFace", &Level235::lioraJoyFace)
        .Field("lioraSurprisedFace", &Level235::lioraSurprisedFace)
        .Field("dorvinJoyFace", &Level235::dorvinJoyFace)
        .Field("dorvinSurprisedFace", &Level235::dorvinSurprisedFace)
        .Field("dorvin", &Level235::dorvin)
        .Field("socketIN", &Level235::socketIN)
        .Field("socketOUT", &Level235::socketOUT)
        .Field("socket", &Level235::socket)
        .Field("lioraRightArm", &Level235::lioraRightArm)
        .Field("lioraRightElbow", &Level235::lioraRightElbow)
        .Field("lioraLeftArm", &Level235::lioraLeftArm)
        .Field("lioraLeftElbow", &Level235::lioraLeftElbow)
        .Field("dorvinRightArm", &Level235::dorvinRightArm)
        .Field("dorvinRightElbow", &Level235::dorvinRightElbow)
        .Field("dorvinLeftArm", &Level235::dorvinLeftArm)
        .Field("dorvinLeftElbow", &Level235::dorvinLeftElbow)
        .Field("socketDraggedPlace", &Level235::socketDraggedPlace)
        .Field("dorvinShockedPos", &Level235::dorvinShockedPos)
        .Field("tvGlow", &Level235::tvGlow)
        .Field("draggerImage", &Level235::draggerImage)
        .Field("tvColors", &Level235::tvColors)
        .Field("tvCable", &Level235::tvCable);
}
ENGINE_REGISTER_COMPONENT(Level235);

std::vector<engine::Ref<engine::GameObject>> Level235::Joints() const {
    return {lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow,
            dorvinRightArm, dorvinRightElbow, dorvinLeftArm, dorvinLeftElbow};
}

void Level235::Start() {
    engine::Ref<Level235> self(this);
    // Recorded before anything moves the screen: Unplug slides back to this x and Help computes
    // its slide from it.
    firstScreenPos = CanvasPlace::Of(screenDragger->transform());
    arms.Keep(Joints());
    levels::GlowLoop(tvGlow, tvColors, tvGlow->transform()->localScale().x, 0.25f);
    // The lambda is the stop test: it turns true when Unplug sets over or when the level is gone.
    for (const auto& joint : Joints()) arms.Swing(joint, [self] { return !self || self->over; });
    engine::DOMoveX(screenDragger->transform(), firstScreenPos.World().x, 0.5f).SetEase(engine::Ease::Linear);
    socket->onPress.AddListener([self] {
        if (self) engine::Forget(Unplug(self), "Level235 unplug");
    });
}

// Wherever the screen stands, a tap that reaches the socket pulls the plug.
engine::Task<> Level235::Unplug(engine::Ref<Level235> self) {
    if (self->over) co_return;
    // Set before the first wait, so another tap during the animation finds it and leaves at once.
    self->over = true;
    levels::Hide(self->tvGlow);
    levels::Show(self->socketIN, false);
    levels::Show(self->socketOUT, true);
    engine::DORotate(self->tvCable->transform(), {0, 0, 50}, 1).SetEase(engine::Ease::Linear);
    // Matches the one second the cable takes to turn, which is not awaited itself.
    co_await engine::Delay(1000);
    if (!self) co_return;
    // Awaited, so the faces change only once the screen is back at its first x, however far it was
    // dragged.
    co_await engine::DOMoveX(self->screenDragger->transform(), self->firstScreenPos.World().x, 0.5f)
        .SetEase(engine::Ease::Linear);
    if (!self) co_return;
    levels::Show(self->lioraJoyFace, false);
    levels::Show(self->lioraSurprisedFace, true);
    levels::Show(self->dorvinJoyFace, false);
    levels::Show(self->dorvinSurprisedFace, true);
    engine::Transform* armGroup = self->dorvinRightArm->transform()->parent();
    // Negating x mirrors the whole arm group: a scale of 1 shrinks through 0 to -1.
    engine::DOScaleX(armGroup, -armGroup->localScale().x, 0.25f);
    engine::DOMove(self->dorvin->transform(), self->dorvinShockedPos->transform()->position(), 0.25f);
    engine::DOLocalRotate(self->dorvinRightArm->transform(), {0, 0, -50}, 0.25f);
    // The four closing tweens all last 0.25 seconds, so this one alone reports the end for them
    // and leads to the win.
    engine::DOLocalRotate(self->dorvinRightElbow->transform(), {0, 0, -20}, 0.25f).OnComplete([self] {
        if (!self) return;
        if (self->madameAnimator) self->madameAnimator->Play("Level_235_madameAnim");
        self->Win(2, nullptr);
    });
}

engine::Task<bool> Level235::GetHelp() { return Help(this); }

engine::Task<bool> Level235::Help(engine::Ref<Level235> self) {
    // The flag is not cleared afterwards: help plays once, and later requests just report success.
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    if (self->draggerImage) self->draggerImage->raycastTarget = false;
    levels::TakeTaps(self->socket, false);
    // With the socket at 900, its target place at 500 and the screen's first x at 600, the result
    // is 500 - 900 + 600 = 200, so a screen standing at 600 goes 400 to the left.
    const float x = self->socketDraggedPlace->transform()->position().x - self->socket->transform()->position().x +
                    self->firstScreenPos.World().x;
    co_await engine::DOMoveX(self->screenDragger->transform(), x, 0.5f);
    if (!self) co_return false;
    co_await engine::Delay(500);
    if (!self) co_return false;
    // Raises the listener added in Start directly, so it works although taps on the socket are
    // off.
    self->socket->onPress.Invoke();
    co_return true;
}

}  // namespace game
