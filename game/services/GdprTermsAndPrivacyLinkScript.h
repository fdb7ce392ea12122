#pragma once
// Opens the page of the consent text's link under a tap (terms of use, privacy policy).
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class GdprTermsAndPrivacyLinkScript : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    static void Describe(engine::TypeBuilder<GdprTermsAndPrivacyLinkScript>&) {}
};

}  // namespace game
