/*
 * Works out the price anew each frame and on enabling, and rewrites the label only when the number
 * differs from the last one written.
 */
#include "game/flow/hints/HintPriceLabel.h"

#include <string>

#include "game/flow/hints/HintPanel.h"
#include "game/flow/hints/LevelHints.h"

namespace game {

void HintPriceLabel::Describe(engine::TypeBuilder<HintPriceLabel>& t) { t.Field("priceText", &HintPriceLabel::priceText); }
ENGINE_REGISTER_COMPONENT(HintPriceLabel);

void HintPriceLabel::OnEnable() { Refresh(); }

bool HintPriceLabel::AllOpened() {
    int slots = LevelHints::SlotCount(LevelHints::CurrentKind());
    for (int i = 0; i < slots; ++i)
        if (!LevelHints::IsOpened(i)) return false;
    return true;
}

void HintPriceLabel::Update() { Refresh(); }

void HintPriceLabel::Refresh() {
    if (!priceText) return;
    int price = AllOpened() ? 0 : HintPanel::cost();
    // Starting shown_ at -1, which no price equals, makes the first refresh write even when the
    // price is 0 and the text empty.
    if (price == shown_) return;
    shown_ = price;
    priceText->setText(price > 0 ? std::to_string(price) + "<sprite name=coin>" : std::string());
}

}  // namespace game
