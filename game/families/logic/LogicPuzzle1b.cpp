/*
 * Plays the bucket puzzle as a chain started by trigger contacts. Start routes the bucket's
 * contacts to OnBucketTouch, which fills the bucket at the water and, once it is full, starts Pour
 * at the fire. Pour leads to Walk, and the end of the walk calls ClosingStep.
 */
#include "game/families/logic/LogicPuzzle1b.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Named;
using levels::Sfx;
using levels::Show;

void LogicPuzzle1b::Describe(engine::TypeBuilder<LogicPuzzle1b>& t) {
    t.Field("getWater", &LogicPuzzle1b::getWater)
        .Field("pourWater", &LogicPuzzle1b::pourWater)
        .Field("move", &LogicPuzzle1b::move)
        .Field("bucket", &LogicPuzzle1b::bucket)
        .Field("bucketFull", &LogicPuzzle1b::bucketFull)
        .Field("bucketPouring", &LogicPuzzle1b::bucketPouring)
        .Field("man", &LogicPuzzle1b::man)
        .Field("manHappy", &LogicPuzzle1b::manHappy);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle1b);

void LogicPuzzle1b::Start() {
    engine::Ref<LogicPuzzle1b> self(this);
    bucket->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBucketTouch(other);
    });
}

void LogicPuzzle1b::OnBucketTouch(engine::Collider2D* other) {
    // The bucket fills once; touching the water again neither swaps the sprite nor repeats the
    // sound. Touching the fire with an empty bucket does nothing.
    if (Named(other, "water") && !isBucketFull) {
        if (engine::Image* image = bucket->GetComponent<engine::Image>()) image->sprite = bucketFull;
        isBucketFull = true;
        Sfx(getWater);
    }
    if (Named(other, "fire") && isBucketFull) Pour(other->gameObject());
}

void LogicPuzzle1b::Pour(engine::GameObject* fire) {
    Show(bucket, false);
    Show(bucketPouring, true);
    Sfx(pourWater);
    engine::Ref<LogicPuzzle1b> self(this);
    engine::Ref<engine::GameObject> fireRef(fire);
    // From the fire contact it takes 1 second of pouring, 0.5 of waiting and 1.5 of walking, so
    // the closing step begins about 3 seconds later.
    ExtensionMethods::WaitAndDo(self, PourSeconds, [self, fireRef] {
        // Only the first child, the flames, is hidden. The fire object stays, since Walk needs its
        // position as the target.
        if (engine::Transform* flames = fireRef->transform()->childCount() > 0 ? fireRef->transform()->GetChild(0) : nullptr)
            flames->gameObject()->SetActive(false);
        Show(self->bucketPouring, false);
        ExtensionMethods::WaitAndDo(self, BeforeWalk, [self, fireRef] { self->Walk(fireRef); });
    });
}

void LogicPuzzle1b::Walk(engine::Ref<engine::GameObject> fire) {
    Show(man, false);
    Show(manHappy, true);
    Sfx(move);
    engine::Ref<LogicPuzzle1b> self(this);
    // The puzzle closes on the tween's completion, so the correct mark appears only after the
    // character has arrived.
    engine::DOMove(manHappy->transform(), fire->transform()->position(), WalkSeconds).SetId(this).OnComplete([self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game
