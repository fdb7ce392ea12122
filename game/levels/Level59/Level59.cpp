/*
 * Counts the planks laid on their matching places and starts the winning walk when the fifth is
 * down. Start hooks each plank's trigger to Lay, which filters contacts by the name of the place.
 * GetHelp shows the finished bridge at once; both ways set `over` and then go through WalkAcross,
 * and from then on a help call answers false.
 */
#include "game/levels/Level59/Level59.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kWalkSeconds = 6;

}  // namespace

void Level59::Describe(engine::TypeBuilder<Level59>& t) {
    t.Base<LevelBase>()
        .Field("bridge1D", &Level59::bridge1D)
        .Field("bridge2D", &Level59::bridge2D)
        .Field("bridge3D", &Level59::bridge3D)
        .Field("bridge4D", &Level59::bridge4D)
        .Field("bridge5D", &Level59::bridge5D)
        .Field("count", &Level59::count)
        .Field("bridges", &Level59::bridges)
        .Field("text1", &Level59::text1);
}
ENGINE_REGISTER_COMPONENT(Level59);

void Level59::Start() {
    engine::Ref<Level59> self(this);
    const struct {
        engine::Ref<TriggerEmitter> plank;
        const char* place;
    } planks[] = {{bridge1D, "bridge1"},
                  {bridge2D, "bridge2"},
                  {bridge3D, "bridge3"},
                  {bridge4D, "bridge4"},
                  {bridge5D, "bridge5"}};
    for (const auto& p : planks) {
        // Captures copies, since `planks` dies when Start returns; the name pointers stay good
        // because they point at string literals.
        p.plank->OnTriggerEnter2d.AddListener([self, plank = p.plank, place = p.place](engine::Collider2D* other) {
            if (self) self->Lay(plank, other, place);
        });
    }
}

// Does not look at `over`: every plank can be laid once, as it vanishes when laid.
void Level59::Lay(const engine::Ref<TriggerEmitter>& plank, engine::Collider2D* place, const char* placeName) {
    if (!levels::Named(place, placeName)) return;
    levels::Hide(plank);
    if (auto* picture = place->GetComponent<engine::Image>()) picture->setEnabled(true);
    AudioManager::PlaySnap();
    // With four laid, count goes from 4 to 5 here and the walk starts; a wrong place has returned
    // above and counted nothing.
    if (++count == kPlanks) {
        over = true;
        WalkAcross();
    }
}

void Level59::WalkAcross() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->setEnabled(true);
    LioraAnim::Walk();
    Win(kWalkSeconds, nullptr);
}

engine::Task<bool> Level59::GetHelp() {
    if (over) co_return false;
    over = true;
    levels::Hide(text1);
    AudioManager::PlaySnap();
    // Hides the planks without touching `count`: `over` is already set, and the walk is started
    // directly below.
    for (const auto& plank : {bridge1D, bridge2D, bridge3D, bridge4D, bridge5D}) levels::Hide(plank);
    for (const auto& picture : bridges)
        if (picture) picture->setEnabled(true);
    WalkAcross();
    co_return true;
}

}  // namespace game
