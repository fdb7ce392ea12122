/*
 * Plays out a three-step puzzle in which two trigger zones and two buttons, wired in Start, drive
 * everything. The fridge and cabinet buttons only reveal objects, while the sofa and _bucketPos
 * zones move the puzzle forward. Progress is held in two flags: OnSofa raises _isSitting,
 * PlaceBucket trades it for _bucketPlaced, and Pour runs only once that second flag is up. Help
 * goes through the same listeners by sliding objects into the zones and invoking the buttons, so
 * it needs Start to have run.
 */
#include "game/levels/Level260/Level260.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level260::Describe(engine::TypeBuilder<Level260>& t) {
    t.Base<LevelBase>()
        .Field("pop", &Level260::pop)
        .Field("cabinetOpen", &Level260::cabinetOpen)
        .Field("fridgeOpen", &Level260::fridgeOpen)
        .Field("waterSpill", &Level260::waterSpill)
        .Field("manlaugh", &Level260::manlaugh)
        .Field("_liora1", &Level260::_liora1)
        .Field("_liora2", &Level260::_liora2)
        .Field("_feet1", &Level260::_feet1)
        .Field("_feet2", &Level260::_feet2)
        .Field("_waterInBucket", &Level260::_waterInBucket)
        .Field("_happy", &Level260::_happy)
        .Field("_sad", &Level260::_sad)
        .Field("_openC", &Level260::_openC)
        .Field("_openF", &Level260::_openF)
        .Field("_arm", &Level260::_arm)
        .Field("_b", &Level260::_b)
        .Field("_c", &Level260::_c)
        .Field("_j", &Level260::_j)
        .Field("_anim", &Level260::_anim)
        .Field("_bucket", &Level260::_bucket)
        .Field("_fridge", &Level260::_fridge)
        .Field("_cabinet", &Level260::_cabinet)
        .Field("_sofa", &Level260::_sofa)
        .Field("_bucketPos", &Level260::_bucketPos)
        .Field("_isSitting", &Level260::_isSitting)
        .Field("_bucketPlaced", &Level260::_bucketPlaced);
}
ENGINE_REGISTER_COMPONENT(Level260);

void Level260::Start() {
    engine::Ref<Level260> self(this);
    // Each listener keeps its own Ref and tests it, because an event may still fire when the level
    // is gone.
    _sofa->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSofa(other);
    });
    _bucketPos->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFeet(other);
    });
    _fridge->onPress.AddListener([self] {
        if (self) self->OnFridge();
    });
    _cabinet->onPress.AddListener([self] {
        if (self) self->OnCabinet();
    });
}

void Level260::OnSofa(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    ExtensionMethods::ReplaceWith(_liora1, _liora2);
    levels::Sfx(pop);
    levels::Show(_arm, true);
    _isSitting = true;
}

// One zone serves two items: the tag tells which item came, the flag whether its turn has come. A
// "Player" item that enters while _bucketPlaced is still false matches neither branch, so it stays
// visible and nothing changes.
void Level260::OnFeet(const engine::Collider2D* other) {
    if (levels::Tagged(other, "CustomTag2") && _isSitting) PlaceBucket(other);
    else if (levels::Tagged(other, "Player") && _bucketPlaced) Pour(other);
}

// Placing the bucket ends the seated state, so no second bucket is taken.
void Level260::PlaceBucket(const engine::Collider2D* other) {
    // The dragged object is hidden because the _bucket parts take its place in the scene.
    levels::Show(levels::Entering(other), false);
    // The placed bucket shows its first two parts; a scene with fewer shows what it has.
    for (size_t i = 0; i < std::min<size_t>(2, _bucket.size()); ++i) levels::Show(_bucket[i], true);
    ExtensionMethods::ReplaceWith(_feet1, _feet2);
    levels::Sfx(pop);
    _isSitting = false;
    _bucketPlaced = true;
}

void Level260::Pour(const engine::Collider2D* other) {
    ExtensionMethods::ReplaceWith(levels::Entering(other), _anim);
    levels::Sfx(waterSpill);
    engine::Ref<Level260> self(this);
    // The result waits 1.5 seconds so that _anim can be seen first. The level may be left in that
    // time, hence the test of self before its members are touched.
    ExtensionMethods::WaitAndDo(this, 1.5f, [self] {
        if (!self) return;
        levels::Show(self->_anim, false);
        levels::Show(self->_waterInBucket, true);
        ExtensionMethods::ReplaceWith(self->_sad, self->_happy);
        levels::Sfx(self->manlaugh);
        self->Win(1, nullptr);
    });
}

void Level260::OnFridge() {
    levels::Sfx(fridgeOpen);
    // The list holds pointers so that the loop doesn't copy the Refs.
    for (const auto* shown : {&_openF, &_j, &_c}) levels::Show(*shown, true);
}

void Level260::OnCabinet() {
    levels::Sfx(cabinetOpen);
    levels::Show(_openC, true);
    levels::Show(_b, true);
}

engine::Task<bool> Level260::GetHelp() { return Help(this); }

// Each slide takes 1 second and each wait 1.5, which leaves half a second for the zone's listener
// to act before the next step. The order matters, since OnFeet ignores an item whose flag isn't up
// yet.
engine::Task<bool> Level260::Help(engine::Ref<Level260> self) {
    engine::DOLocalMove(self->_liora1->transform(), levels::LocalOf(self->_sofa), 1);
    co_await engine::Delay(1500);
    if (!self) co_return false;
    // Pressed before the slide because OnCabinet is what makes _b visible.
    self->_cabinet->onPress.Invoke();
    engine::DOLocalMove(self->_b->transform(), levels::LocalOf(self->_bucketPos), 1);
    co_await engine::Delay(1500);
    if (!self) co_return false;
    self->_fridge->onPress.Invoke();
    engine::DOLocalMove(self->_j->transform(), levels::LocalOf(self->_bucketPos), 1);
    // Reports true about 3 seconds in, when the last slide has only started; the win follows later
    // from Pour.
    co_return true;
}

}  // namespace game
