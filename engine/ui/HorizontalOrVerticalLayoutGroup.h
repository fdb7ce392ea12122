/*
 * One class serves as both sides of the layout: as an ILayoutElement it reports what its children
 * need, so groups can nest, and as an ILayoutController it places those children. Both sides work
 * per axis, 0 for x and 1 for y, and a flag fixed at construction tells which axis the children
 * follow.
 */
#pragma once
// Lays out the active children of its rectangle in a row or a column, with padding, spacing and
// an alignment; optionally sets the children's sizes from their layout elements.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Inner margins of the group, in the units of its rectangle.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field(
            "bottom", &RectOffset::bottom);
    }
};

class HorizontalOrVerticalLayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    // Goes between neighbours only, not before the first or after the last child.
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // When off, children keep their present size on that axis and are only positioned.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Gives children a flexible size of at least 1, so they share spare room; an uncontrolled
    // child gets a larger slot, not a larger rectangle.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // These getters measure the children anew on every call, so hold the result when it is needed
    // repeatedly.
    float minWidth() const override { return Totals(0).min; }
    float preferredWidth() const override { return Totals(0).preferred; }
    float flexibleWidth() const override { return Totals(0).flexible; }
    float minHeight() const override { return Totals(1).min; }
    float preferredHeight() const override { return Totals(1).preferred; }
    float flexibleHeight() const override { return Totals(1).flexible; }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    std::vector<RectTransform*> Children() const;
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Totals(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    void SetChildrenAlongAxis(int axis);
    // True for a column, false for a row.
    bool vertical_;
};

}  // namespace engine
