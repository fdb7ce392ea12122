/*
 * Two stages share one count: leaves entering the first trigger give way to their placed forms,
 * and when placedLeavesCount reaches kLeaves the shadow shows and Liora's dragger is switched on.
 * Her entry into the second trigger then starts the slide that ends in the win. PlaceLeaf and
 * SlideInto serve both the trigger handlers and Help, which places the leaves that are left and
 * then moves Liora itself. Code that uses the level after a wait tests its Ref first, because the
 * level may be gone by then.
 */
#include "game/levels/Level243/Level243.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Liora slides into her final pose: to its place and turn in 0.2 s.
engine::Tween SlideInto(engine::Transform* liora, const engine::Transform* pose) {
    // Both tweens run equally long, which lets the returned turn stand for the whole slide: a
    // callback on it or a wait for it also covers the move. Keep the two times equal.
    engine::DOMove(liora, pose->position(), 0.2f);
    return engine::DORotate(liora, pose->eulerAngles(), 0.2f);
}

}  // namespace

void Level243::LeafFeature::Describe(engine::TypeBuilder<LeafFeature>& t) {
    t.Field("leaf", &LeafFeature::leaf).Field("placedLeaf", &LeafFeature::placedLeaf).Field("leafPlaced", &LeafFeature::leafPlaced);
}

void Level243::Describe(engine::TypeBuilder<Level243>& t) {
    t.Base<LevelBase>()
        .Field("placeLeaf", &Level243::placeLeaf)
        .Field("shadowAppear", &Level243::shadowAppear)
        .Field("lioraHappy", &Level243::lioraHappy)
        .Field("placedLeavesCount", &Level243::placedLeavesCount)
        .Field("leafPlaceTE", &Level243::leafPlaceTE)
        .Field("lioraShadowPlaceTE", &Level243::lioraShadowPlaceTE)
        .Field("lioraWinPose", &Level243::lioraWinPose)
        .Field("lioraDragger", &Level243::lioraDragger)
        .Field("shadowView", &Level243::shadowView)
        .Field("dorvinShokedFace", &Level243::dorvinShokedFace)
        .Field("dorvinHappyFace", &Level243::dorvinHappyFace)
        .Field("leafFeatures", &Level243::leafFeatures);
}
ENGINE_REGISTER_COMPONENT(Level243);

void Level243::Start() {
    engine::Ref<Level243> self(this);
    lioraDragger->Disable();
    levels::Show(shadowView, false);
    leafPlaceTE->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLeaf(other);
    });
    lioraShadowPlaceTE->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnShadow(other);
    });
}

void Level243::OnLeaf(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    for (size_t i = 0; i < leafFeatures.size(); ++i) {
        // A leaf already placed is passed over, so a second entry cannot count it twice.
        if (leafFeatures[i].leaf.get() != other->gameObject() || leafFeatures[i].leafPlaced) continue;
        levels::Sfx(placeLeaf);
        engine::Forget(PlaceLeaf(this, i), "Level243 leaf");
        if (placedLeavesCount == kLeaves) {
            levels::Sfx(shadowAppear);
            levels::Show(shadowView, true);
            lioraDragger->Enable();
        }
    }
}

// Counts the leaf at once (the caller reads the count right after), then waits 200 ms.
engine::Task<> Level243::PlaceLeaf(engine::Ref<Level243> self, size_t feature) {
    LeafFeature& f = self->leafFeatures[feature];
    levels::Show(f.placedLeaf, true);
    levels::Show(f.leaf, false);
    engine::Transform* placed = f.placedLeaf->transform();
    const engine::Transform* loose = f.leaf->transform();
    // The placed leaf's own values are the goal and the loose leaf's the start: placed at x 300
    // with the loose one at 120, it starts at 120 and ends at 300.
    engine::DOMove(placed, placed->position(), 0.2f).From(loose->position());
    engine::DOScale(placed, placed->localScale(), 0.2f).From(loose->localScale());
    engine::DORotate(placed, placed->eulerAngles(), 0.2f).From(loose->eulerAngles());
    f.leafPlaced = true;
    ++self->placedLeavesCount;
    // Matches the 0.2 s tweens, so Help starts the next leaf when this one has arrived.
    co_await engine::Delay(200);
}

void Level243::OnShadow(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    lioraDragger->Disable();
    engine::Ref<Level243> self(this);
    // Held as a Ref because the callback runs 0.2 s later and still needs the object that entered.
    engine::Ref<engine::GameObject> entering(other->gameObject());
    SlideInto(entering->transform(), lioraWinPose->transform()).OnComplete([self, entering] {
        if (!self) return;
        levels::Show(entering, false);
        levels::Show(self->lioraWinPose, true);
        ExtensionMethods::ReplaceWith(self->dorvinShokedFace, self->dorvinHappyFace);
        levels::Sfx(self->lioraHappy);
        self->Win(0.5f, nullptr);
    });
}

engine::Task<bool> Level243::GetHelp() { return Help(this); }

engine::Task<bool> Level243::Help(engine::Ref<Level243> self) {
    for (size_t i = 0; i < self->leafFeatures.size(); ++i) {
        // Leaves the player has placed keep their place and count; with two of four done, two more
        // are played, about 0.4 s in all.
        if (self->leafFeatures[i].leafPlaced) continue;
        co_await PlaceLeaf(self, i);
        if (!self) co_return false;
    }
    if (self->placedLeavesCount == kLeaves) levels::Show(self->shadowView, true);
    engine::Ref<engine::GameObject> liora(self->lioraDragger->gameObject());
    engine::Tween turn = SlideInto(liora->transform(), self->lioraWinPose->transform());
    turn.OnComplete([self, liora] {
        if (!self) return;
        levels::Show(liora, false);
        levels::Show(self->lioraWinPose, true);
    });
    // Waits for the same tween that carries the callback, so the face changes when the slide is
    // over.
    co_await turn;
    if (!self) co_return false;
    ExtensionMethods::ReplaceWith(self->dorvinShokedFace, self->dorvinHappyFace);
    co_await engine::Delay(700);
    co_return true;
}

}  // namespace game
