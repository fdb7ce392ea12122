/*
 * Chases the hero from FixedUpdate and ends in one of three ways: the time runs out, the giant's
 * trigger reports a contact, or the help is used. Each of them sets done_, which stops both the
 * chase and the timed win.
 */
#include "game/levels/Level111/Level111.h"

#include "engine/time/Time.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level111::Describe(engine::TypeBuilder<Level111>& t) {
    t.Base<LevelBase>()
        .Field("hulkroar", &Level111::hulkroar)
        .Field("bulk", &Level111::bulk)
        .Field("powerman", &Level111::powerman);
}
ENGINE_REGISTER_COMPONENT(Level111);

void Level111::Start() {
    // Game time may already be well on when the level begins, so the chase is measured from here.
    startTime_ = engine::Time::timeAsDouble();
    engine::Ref<Level111> self(this);
    bulk->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Contact(other);
    });
}

// A fixed step per physics step: the giant's speed follows the physics rate (250 units a second
// at 50 steps).
void Level111::FixedUpdate() {
    if (done_) return;
    engine::Transform* giant = bulk->transform();
    const engine::Vector3 toHero = powerman->position() - giant->position();
    const float distance = toHero.magnitude();
    // Scales the offset to length kStep: for an offset of (30, 40, 0) the distance is 50 and the
    // factor 0.1, giving a step of (3, 4, 0). The distance test avoids dividing by zero when the
    // two coincide.
    if (distance > 0.00001f) giant->setPosition(giant->position() + toHero * (kStep / distance));
    if (engine::Time::timeAsDouble() - startTime_ > kChaseSeconds) {
        done_ = true;
        bulk->setEnabled(false);
        Win(1, nullptr);
    }
}

void Level111::Contact(engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    // A car loses the level as well but is not tipped over.
    const bool knocksOver = name == "obs" || name == "powerman";
    if (!knocksOver && name != "car") return;
    done_ = true;
    if (knocksOver) other->transform()->setEulerAngles({0, 0, 90});
    levels::Sfx(hulkroar);
    Lose(1, nullptr);
}

engine::Task<bool> Level111::GetHelp() {
    done_ = true;
    Win(1, nullptr);
    co_return true;
}

}  // namespace game
