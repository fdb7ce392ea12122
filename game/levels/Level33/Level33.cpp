/*
 * Checks flowers dropped on trig against values, the required order, with count as the index of
 * the next one. Start ties the trigger to Drop, which uses up the flower, compares its name, moves
 * the texts on and ends the level. One wrong flower loses and the seventh right one wins; over is
 * set in both cases, so later contacts are ignored.
 */
#include "game/levels/Level33/Level33.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {
namespace {

using levels::Hide;

// values needs at least this many entries: with six, the seventh flower would fail the bounds
// check in Drop and lose.
constexpr int kFlowers = 7;
constexpr float kFlySeconds = 1;

}  // namespace

void Level33::Describe(engine::TypeBuilder<Level33>& t) {
    t.Base<LevelBase>()
        .Field("flowersFall", &Level33::flowersFall)
        .Field("trig", &Level33::trig)
        .Field("exp", &Level33::exp)
        .Field("text1", &Level33::text1)
        .Field("text2", &Level33::text2)
        .Field("text3", &Level33::text3)
        .Field("text4", &Level33::text4)
        .Field("count", &Level33::count)
        .Field("values", &Level33::values);
}
ENGINE_REGISTER_COMPONENT(Level33);

void Level33::Start() {
    engine::Forget(text1->Play(), "Level33 text");
    engine::Ref<Level33> self(this);
    trig->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Drop(other);
    });
}

void Level33::HideTexts() {
    Hide(text1);
    Hide(text2);
    Hide(text3);
    Hide(text4);
}

// Only flowers count: a collider without a drag component (a wall, the explosion) entering the
// place is not one.
void Level33::Drop(engine::Collider2D* other) {
    if (over || !other) return;
    engine::GameObject* flower = other->gameObject();
    auto* drag = flower->GetComponent<DraggableItem>();
    if (!drag) return;

    // Both are turned off before the 1 s flight, so the flower cannot be grabbed again or enter
    // the trigger a second time.
    drag->Disable();
    other->setEnabled(false);
    engine::Transform* t = flower->transform();
    engine::DOScale(t, 0, kFlySeconds);
    engine::DORotate(t, {0, 0, 360}, kFlySeconds, engine::RotateMode::WorldAxisAdd);
    engine::DOMove(t, trig->transform()->position(), kFlySeconds);

    // The bounds test must come first, as it guards values[count]. The name only has to contain
    // the entry: "rose" would also accept "rose (2)".
    if (count >= static_cast<int>(values.size()) || flower->name().find(values[count]) == std::string::npos) {
        HideTexts();
        over = true;
        levels::Show(exp, true);
        Lose(1, nullptr);
        return;
    }
    levels::Sfx(flowersFall);
    // before is the count without this flower, so the texts change after the first, third and
    // sixth right ones.
    const int before = count++;
    if (before == 0) {
        Hide(text1);
        engine::Forget(text2->Play(), "Level33 text");
    } else if (before == 2) {
        Hide(text2);
        engine::Forget(text3->Play(), "Level33 text");
    } else if (before == 5) {
        Hide(text3);
        engine::Forget(text4->Play(), "Level33 text");
    }
    if (count == kFlowers) {
        Hide(text4);
        over = true;
        Win(nullptr);
    }
}

engine::Task<bool> Level33::GetHelp() { return levels::OpenWinSceneOnceAsync(*this); }

}  // namespace game
