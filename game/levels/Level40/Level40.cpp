/*
 * Links three inputs to one sailing state: a swipe on the ship changes the sails, the frame update
 * slides the world while the open sail is shown, and a trigger contact may end the level. Whether
 * sailOpen is shown is itself the state, with no separate flag to keep in step. Once over is set,
 * Update does nothing more.
 */
#include "game/levels/Level40/Level40.h"

#include <string>

#include "engine/time/Time.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"
#include "game/levels/frame/SceneTweens.h"

namespace game {

// The strings are the registered names; renaming a member does not change them.
void Level40::Describe(engine::TypeBuilder<Level40>& t) {
    t.Base<LevelBase>()
        .Field("yelkenlerFora", &Level40::yelkenlerFora)
        .Field("yelkenlerKapat", &Level40::yelkenlerKapat)
        .Field("sea", &Level40::sea)
        .Field("text1", &Level40::text1)
        .Field("items", &Level40::items)
        .Field("speed", &Level40::speed)
        .Field("sailOpen", &Level40::sailOpen)
        .Field("sailClose", &Level40::sailClose)
        .Field("ship", &Level40::ship)
        .Field("endX", &Level40::endX);
}
ENGINE_REGISTER_COMPONENT(Level40);

void Level40::Start() {
    engine::Forget(text1->Play(), "Level40 text");
    engine::Ref<Level40> self(this);
    ship->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Touch(other);
    });
    // The swipe part is optional here: if the ship has none, the sails simply cannot be toggled.
    if (auto* swipe = ship->GetComponent<SwipeableItem>())
        swipe->onSwiped.AddListener([self] {
            if (self) self->ToggleSails();
        });
}

void Level40::Update() {
    if (over) return;
    if (levels::Shown(sailOpen)) {
        // Speed is in units per second, whatever the frame rate. With the defaults, a world
        // starting at x 0 needs a little over 19 s of open sails to pass -1900.
        auto p = items->anchoredPosition();
        items->setAnchoredPosition({p.x - speed * engine::Time::deltaTime(), p.y});
    }
    if (items->anchoredPosition().x < endX) {
        over = true;
        Win(nullptr);
    }
}

// The kraken's sway (the scene's "asd" tweens) freezes where it is.
void Level40::Touch(engine::Collider2D* other) {
    // The name only has to contain "kraken" in lower case, so "kraken2" counts too.
    if (!other || other->gameObject()->name().find("kraken") == std::string::npos) return;
    over = true;
    levels::StopSceneTweens();
    Lose(nullptr);
}

void Level40::ToggleSails() {
    if (levels::Shown(sailOpen)) {
        sea->setEnabled(false);
        ExtensionMethods::ReplaceWith(sailOpen, sailClose);
        levels::Sfx(yelkenlerKapat);
    } else {
        ExtensionMethods::ReplaceWith(sailClose, sailOpen);
        sea->setEnabled(true);
        levels::Sfx(yelkenlerFora);
    }
}

engine::Task<bool> Level40::GetHelp() { return levels::OpenWinSceneOnceAsync(*this); }

}  // namespace game
