/*
 * Registers the hand-set layout sizes under the names that the type registry knows them by.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    // The registered names lack the members' "Value" suffix, because minWidth and its like are
    // already the getters' names in C++.
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority);
}

ENGINE_REGISTER_COMPONENT(LayoutElement);

}  // namespace engine
