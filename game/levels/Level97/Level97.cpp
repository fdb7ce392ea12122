/*
 * Judges each pressed item by its index: four indices hide a balloon, and the rest lose. The help
 * hides the wrong items, shows the balloons one by one and wins.
 */
#include "game/levels/Level97/Level97.h"

#include "game/levels/LevelHelpers.h"

namespace game {

void Level97::Describe(engine::TypeBuilder<Level97>& t) {
    t.Base<LevelBase>()
        .Field("buton", &Level97::buton)
        .Field("balloons", &Level97::balloons)
        .Field("items", &Level97::items)
        .Method("ItemPressed", &Level97::ItemPressed);
}
ENGINE_REGISTER_COMPONENT(Level97);

void Level97::ItemPressed(int index) {
    if (done_) return;
    // Items 0, 4, 7 and 10 belong to balloons 0 to 3 in that order; 10 also wins and sets done_,
    // which shuts out later presses.
    switch (index) {
        case 0: levels::Show(balloons.at(0), false); break;
        case 4: levels::Show(balloons.at(1), false); break;
        case 7: levels::Show(balloons.at(2), false); break;
        case 10:
            done_ = true;
            levels::Show(balloons.at(3), false);
            Win(1, nullptr);
            break;
        default: Lose(nullptr); break;
    }
    levels::Sfx(buton);
}

engine::Task<bool> Level97::GetHelp() { return Help(this); }

engine::Task<bool> Level97::Help(engine::Ref<Level97> self) {
    // These are the indices from 0 to 11 that ItemPressed answers with Lose, so the two lists must
    // change together; items needs at least twelve entries.
    for (int wrong : {1, 2, 3, 5, 6, 8, 9, 11}) levels::Show(self->items.at(static_cast<size_t>(wrong)), false);
    co_await engine::Delay(300);
    for (size_t i = 0; i < self->balloons.size(); ++i) {
        levels::Show(self->balloons[i], true);
        co_await engine::Delay(1000);
        levels::Show(self->balloons[i], false);
    }
    self->Win(1, nullptr);
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
