/*
 * Turns each star tap into a fall, a splash and a count, in that order: ButtonAction moves the
 * star, Landed swaps it for the splash picture and raises cnt. When cnt reaches kStars the horn's
 * drag component is switched on. The horn's lava listener is in place from the start, and contact
 * with an object named "lava" leads to the win. Help calls ButtonAction directly and moves the
 * horn by tween.
 */
#include "game/levels/Level158/Level158.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/SceneTweens.h"

namespace game {

void Level158::Describe(engine::TypeBuilder<Level158>& t) {
    t.Base<LevelBase>()
        .Field("yildiz", &Level158::yildiz)
        .Field("fall", &Level158::fall)
        .Field("waterSplash", &Level158::waterSplash)
        .Field("yess", &Level158::yess)
        .Field("buttons", &Level158::buttons)
        .Field("splashs", &Level158::splashs)
        .Field("zelvoHorn", &Level158::zelvoHorn)
        .Field("splash", &Level158::splash)
        .Field("lioraFaces", &Level158::lioraFaces)
        .Field("cnt", &Level158::cnt);
}
ENGINE_REGISTER_COMPONENT(Level158);

void Level158::Start() {
    engine::Ref<Level158> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Ref<engine::GameObject> go(buttons[i]->gameObject());
        buttons[i]->onPress.AddListener([self, go, i] {
            if (self && go) self->ButtonAction(go.get(), self->SpotOf(i));
        });
    }
    zelvoHorn->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "lava")) engine::Forget(self->IntoTheLava(), "Level158 lava");
    });
}

// Two stars share a spot: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2. The cap keeps a higher
// star index on the third spot, so splashs needs three entries or at() throws.
const engine::Ref<engine::GameObject>& Level158::SpotOf(size_t star) const {
    return splashs.at(std::min<size_t>(star / 2, 2));
}

void Level158::ButtonAction(engine::GameObject* go, const engine::Ref<engine::GameObject>& splashPicture) {
    levels::Sfx(yildiz);
    // Hiding the button at once stops a second tap while the star is falling.
    go->SetActive(false);
    engine::Transform* parent = go->transform()->parent();
    if (!parent || !splashPicture) return;
    // The scene animation is removed before the tween takes over the star's position, so the two
    // do not both drive it.
    levels::RemoveSceneAnimation(parent->gameObject());
    levels::Sfx(fall);
    engine::Ref<Level158> self(this);
    engine::Ref<engine::GameObject> star(parent->gameObject());
    engine::DOMove(parent, splashPicture->transform()->position(), 0.8f)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, star, splashPicture] {
            if (self) self->Landed(star, splashPicture);
        });
}

void Level158::Landed(engine::Ref<engine::GameObject> star, engine::Ref<engine::GameObject> splashPicture) {
    ExtensionMethods::ReplaceWith(star, splashPicture);
    levels::Sfx(waterSplash);
    engine::Ref<Level158> self(this);
    // The count rises when the splash disappears, not on landing, so the horn is freed 0.8 + 0.5 =
    // 1.3 s after the sixth tap.
    ExtensionMethods::WaitAndDo(this, 0.5f, [self, splashPicture] {
        if (!self) return;
        levels::Show(splashPicture, false);
        if (++self->cnt == kStars)
            if (auto drag = levels::DragOf(self->zelvoHorn)) drag->setEnabled(true);
    });
}

engine::Task<> Level158::IntoTheLava() {
    // The splash must be placed while the horn still marks the spot, before the swap below.
    splash->transform()->setPosition(zelvoHorn->transform()->position());
    ExtensionMethods::ReplaceWith(zelvoHorn->gameObject(), splash);
    levels::Sfx(waterSplash);
    co_await engine::Delay(500);
    ExtensionMethods::ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    levels::Sfx(yess);
    Win(1, nullptr);
}

engine::Task<bool> Level158::GetHelp() { return Help(); }

engine::Task<bool> Level158::Help() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        ButtonAction(buttons[i]->gameObject(), SpotOf(i));
        co_await engine::Delay(1000);
    }
    // A tween needs no drag component, so the horn can leave at 6 s although the sixth star is
    // counted at about 6.3 s.
    engine::DOMove(zelvoHorn->transform(), splashs.at(1)->transform()->position(), 1);
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
