#include "game/core/ui/CanvasDepthSorter.h"

#include <algorithm>

namespace game {

void CanvasDepthSorter::Describe(engine::TypeBuilder<CanvasDepthSorter>& t) {
    t.Field("items", &CanvasDepthSorter::items);
}
ENGINE_REGISTER_COMPONENT(CanvasDepthSorter);

int CanvasDepthSorter::Compare(const engine::RectTransform& a, const engine::RectTransform& b) {
    return static_cast<int>((b.anchoredPosition().y - a.anchoredPosition().y) * 100);
}

void CanvasDepthSorter::Update() {
    // An item destroyed with its object leaves the list.
    std::erase_if(items, [](const auto& item) { return item == nullptr; });
    // A stable merge sort: the comparison's "equal within 0.01" is not transitive, which an
    // introsort may not be given.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (items[i]->GetSiblingIndex() != index) items[i]->SetSiblingIndex(index);
    }
}

}  // namespace game
