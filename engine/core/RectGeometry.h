#pragma once
// A RectTransform's rectangle and local position worked out from its parent's rectangle. A
// rectangle asks its parent for its rectangle, which asks its own parent, and so on; a walk up a
// chain of transforms uses these to work out each level once, from the top down.
#include "engine/core/RectTransform.h"

namespace engine::rectgeometry {

// The rectangle of `rt` inside `parent`: an empty one when its parent is no RectTransform.
Rect RectIn(const RectTransform& rt, const Rect& parent);
// The point in `parent` that the anchored position of `rt` counts from; null: its parent is no
// RectTransform.
Vector2 AnchorIn(const RectTransform& rt, const Rect* parent);
Vector3 LocalPositionIn(const RectTransform& rt, const Rect* parent);

}  // namespace engine::rectgeometry
