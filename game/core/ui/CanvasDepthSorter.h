#pragma once
// Draws lower UI elements over higher ones: every frame the items are ordered by anchored y,
// highest first, and each takes the sibling index of its place in that order. The items are
// meant to be the first children of one parent.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class CanvasDepthSorter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> items;

    void Update() override;

    // Negative when `a` goes first: the y difference in hundredths, cut, so elements less
    // than 0.01 apart compare equal.
    static int Compare(const engine::RectTransform& a, const engine::RectTransform& b);

    static void Describe(engine::TypeBuilder<CanvasDepthSorter>& t);
};

}  // namespace game
