/*
 * Turns a tap on the text into the id of the link under it and opens that id as an address.
 */
#include "game/services/GdprTermsAndPrivacyLinkScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/AndroidDevice.h"

namespace game {

void GdprTermsAndPrivacyLinkScript::OnPointerClick(engine::PointerEventData& eventData) {
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    int index = text->FindIntersectingLink(eventData.position);
    // A tap beside the links gives no valid index and is ignored, as is a link with an empty id.
    if (index < 0 || index >= static_cast<int>(text->textInfo().linkInfo.size())) return;
    const std::string& address = text->textInfo().linkInfo[index].id;
    if (!address.empty()) platform::AndroidDevice::OpenUrl(address);
}

ENGINE_REGISTER_COMPONENT(GdprTermsAndPrivacyLinkScript);

}  // namespace game
