/*
 * Leads a chain of pictures from missDracula to the bat, to batBook and at last to
 * missDraculaWithBook. Potion contacts drive the first link, and Update drives the flights by
 * comparing the picture shown with the way the device is held. Each flight swaps in the next
 * picture when it lands, which is what allows the next step. The help calls the flights itself.
 */
#include "game/levels/Level193/Level193.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level193::Describe(engine::TypeBuilder<Level193>& t) {
    t.Base<LevelBase>()
        .Field("clothes", &Level193::clothes)
        .Field("appearUzun", &Level193::appearUzun)
        .Field("disappear2", &Level193::disappear2)
        .Field("missDracula", &Level193::missDracula)
        .Field("missDraculaHeads", &Level193::missDraculaHeads)
        .Field("bat", &Level193::bat)
        .Field("book", &Level193::book)
        .Field("batBook", &Level193::batBook)
        .Field("missDraculaWithBook", &Level193::missDraculaWithBook)
        .Field("potions", &Level193::potions)
        .Field("movingUp", &Level193::movingUp)
        .Field("movingDown", &Level193::movingDown);
}
ENGINE_REGISTER_COMPONENT(Level193);

void Level193::Start() {
    engine::Ref<Level193> self(this);
    missDracula->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->PotionReaches(other);
    });
}

void Level193::PotionReaches(engine::Collider2D* other) {
    // Purple is potion 0 and gives head 1, blue is potion 1 and gives head 2. Only green, potion
    // 2, moves the level on, by showing the bat that Update waits for. Other colliders are
    // ignored.
    if (levels::Named(other, "potionPurple")) {
        ShowHead(1);
        SendHome(0);
    } else if (levels::Named(other, "potionBlue")) {
        ShowHead(2);
        SendHome(1);
    } else if (levels::Named(other, "potionGreen")) {
        ExtensionMethods::ReplaceWith(levels::ObjectOf(missDracula), bat);
        SendHome(2);
        levels::Sfx(clothes);
    }
}

void Level193::ShowHead(size_t index) {
    // Hiding them all first means the current head need not be known, and the same potion twice
    // leaves the same head.
    for (auto& head : missDraculaHeads) levels::Show(head, false);
    levels::Show(missDraculaHeads.at(index), true);
}

void Level193::SendHome(size_t potion) {
    auto& item = potions.at(potion);
    // Cleared before the reset, so the potion no longer counts as dragged when it is put back.
    item->dragging = false;
    item->ResetPosition();
}

void Level193::Update() {
    const auto orientation = DeviceMotion::Orientation();
    if (levels::Shown(bat) && !movingUp && orientation == engine::DeviceOrientation::PortraitUpsideDown) {
        // The device stays upside down over many updates; without the flag each of them would
        // start another flight.
        movingUp = true;
        FlyUp();
    }
    // batBook appears only when the upward flight lands, so turning the device back early does not
    // cut that flight short. If it is already upright by then, the way down starts at the next
    // update.
    if (levels::Shown(batBook) && !movingDown && orientation == engine::DeviceOrientation::Portrait) {
        movingDown = true;
        FlyDown();
    }
}

void Level193::FlyUp() {
    engine::Ref<Level193> self(this);
    engine::DOMove(bat->transform(), book->position(), kFlightSeconds).OnComplete([self] {
        if (self) ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->book->gameObject()), self->batBook);
    });
    levels::Sfx(appearUzun);
}

void Level193::FlyDown() {
    engine::Ref<Level193> self(this);
    // The same bat object makes both flights; the win comes only when this one lands.
    engine::DOMove(bat->transform(), missDraculaWithBook->transform()->position(), kFlightSeconds).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->bat, self->missDraculaWithBook);
        self->Win(1.5f, nullptr);
    });
    levels::Sfx(disappear2);
}

engine::Task<bool> Level193::GetHelp() { return Help(this); }

// Both flights without turning the device; the flags stay as they are.
engine::Task<bool> Level193::Help(engine::Ref<Level193> self) {
    engine::DOMove(self->potions.at(2)->transform(), self->missDracula->transform()->position(), 1);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->missDracula), self->bat);
    self->SendHome(2);
    co_await engine::Delay(300);
    if (!self) co_return true;
    self->FlyUp();
    // FlyUp cannot be awaited, so this pause stands in for its landing. It has to outlast
    // kFlightSeconds, or FlyDown would move the bat while it is still on its way up.
    co_await engine::Delay(1300);
    if (!self) co_return true;
    self->FlyDown();
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
