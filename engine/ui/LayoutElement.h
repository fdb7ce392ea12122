/*
 * Holds layout sizes as plain fields and hands them out through the ILayoutElement getters.
 * LayoutUtility reads them there, skips negative values, and lets the highest priority win.
 */
#pragma once
// Sizes set by hand for layout groups and fitters; -1 leaves a size to the other elements.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    // Read by LayoutUtility::IgnoresLayout, and only while the component is active and enabled.
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    // Among elements of equal priority on an object, the largest value counts.
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    static void Describe(TypeBuilder<LayoutElement>& t);
};

}  // namespace engine
