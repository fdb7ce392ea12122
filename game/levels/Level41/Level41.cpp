/*
 * Keeps one flag per piece, set on entering its own spot and cleared on leaving it, and finishes
 * when all are set together. Play ends through Placed and Complete; the help goes straight to the
 * same end without touching the flags. The shared over flag makes a later help call return false.
 */
#include "game/levels/Level41/Level41.h"

#include <algorithm>
#include <string>

#include "game/levels/LevelHelpers.h"

namespace game {

void Level41::Describe(engine::TypeBuilder<Level41>& t) {
    t.Base<LevelBase>()
        .Field("ses", &Level41::ses)
        .Field("text1", &Level41::text1)
        .Field("items", &Level41::items)
        .Field("pieces", &Level41::pieces)
        .Field("whole", &Level41::whole);
}
ENGINE_REGISTER_COMPONENT(Level41);

void Level41::Start() {
    engine::Forget(text1->Play(), "Level41 text");
    // Sized before the listeners are added, because they index it by piece.
    snappeds.assign(items.size(), false);
    engine::Ref<Level41> self(this);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Spots count from 1: items[0] answers to "trig1" alone, so a piece on another's spot
        // changes nothing.
        const std::string spot = "trig" + std::to_string(i + 1);
        items[i]->OnTriggerEnter2d.AddListener([self, i, spot](engine::Collider2D* other) {
            if (self && levels::Named(other, spot.c_str())) self->Placed(i);
        });
        items[i]->OnTriggerExit2d.AddListener([self, i, spot](engine::Collider2D* other) {
            if (self && levels::Named(other, spot.c_str())) self->snappeds[i] = false;
        });
    }
}

void Level41::Placed(int i) {
    snappeds[i] = true;
    // An empty list would also pass this test, but Placed runs only from a piece's listener, so
    // there is at least one flag.
    if (std::all_of(snappeds.begin(), snappeds.end(), [](bool b) { return b; })) Complete();
}

void Level41::Complete() {
    over = true;
    for (auto& p : pieces) levels::Show(p, false);
    levels::Sfx(ses);
    levels::Show(whole, true);
    Win(1, nullptr);
}

engine::Task<bool> Level41::GetHelp() {
    if (over) return engine::FromResult(false);
    over = true;
    for (auto& p : pieces) levels::Show(p, false);
    // The parent is moved before the picture is shown, so it appears in its final place.
    if (auto* parent = whole->transform()->parent(); parent && parent->gameObject()->rectTransform())
        parent->gameObject()->rectTransform()->setAnchoredPosition({kWholeX, kWholeY});
    levels::Show(whole, true);
    levels::Sfx(ses);
    Win(1, nullptr);
    return engine::FromResult(true);
}

}  // namespace game
