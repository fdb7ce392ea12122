/*
 * Dresses an image as a promotion for one game and turns a tap on it into an opened link and an
 * optional analytics event. Awake finds the button and image on the same object, and Start then
 * sets the picture and the click handler, so Awake must come first. crossPromoGame, cast to an
 * index, picks the picture, link and event name, so the three four-entry lists must keep the same
 * order.
 */
#include "game/services/StaticCrossPromo.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/util/OutsideAddress.h"
#include "game/services/UiAnalytics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StaticCrossPromo);

void StaticCrossPromo::Describe(engine::TypeBuilder<StaticCrossPromo>& t) {
    t.Field("crossPromoGame", &StaticCrossPromo::crossPromoGame)
        .Field("isLogFirebaseEvent", &StaticCrossPromo::isLogFirebaseEvent)
        .Field("_smartUrls", &StaticCrossPromo::_smartUrls)
        .Method("ButtonDownload", &StaticCrossPromo::ButtonDownload);
}

const std::array<std::string, 4>& StaticCrossPromo::fireBaseEvents() {
    static const std::array<std::string, 4> events = {"c_immersiveads_crosspromo_pelmora_4", "c_immersiveads_crosspromo_pelmora",
                                                      "c_immersiveads_crosspromo_pelmora_2", "c_immersiveads_crosspromo_Tollun"};
    return events;
}

const std::array<std::string, 4>& StaticCrossPromo::spritePaths() {
    static const std::array<std::string, 4> paths = {
        "ImmersiveCrossPromoImages/PEL4ImmersiveCP", "ImmersiveCrossPromoImages/PEL1ImmersiveCP",
        "ImmersiveCrossPromoImages/PEL2ImmersiveCP", "ImmersiveCrossPromoImages/TollunImmersiveCP"};
    return paths;
}

// Starting values for _smartUrls, which Describe registers as a field, so each component carries
// its own list.
std::array<std::string, 4> StaticCrossPromo::DefaultSmartUrls() {
    return {"https://app.adjust.com/pelmora4_immersive", "https://app.adjust.com/pelmora1_immersive",
            "https://app.adjust.com/pelmora2_immersive", "https://app.adjust.com/tollun_immersive"};
}

void StaticCrossPromo::Awake() {
    downloadButton = gameObject()->GetComponent<engine::Button>();
    crossPromoImage = gameObject()->GetComponent<engine::Image>();
}

void StaticCrossPromo::Start() {
    const size_t game = static_cast<size_t>(crossPromoGame);
    // A negative enum value would turn into a huge size_t, so this one comparison refuses values
    // on both sides of the range.
    if (engine::Image* image = crossPromoImage.tryGet(); image && game < spritePaths().size()) {
        // Until the picture is drawn the element keeps its own colour.
        engine::Sprite picture = engine::Sprite::Named(spritePaths()[game] + ":540x450");
        picture.placeholderColor = image->sprite.placeholderColor;
        image->sprite = picture;
    }
    if (engine::Button* button = downloadButton.tryGet()) {
        // The listener holds a Ref instead of a bare this, so a click that arrives once the
        // component is gone finds nothing and does nothing.
        engine::Ref<StaticCrossPromo> self(this);
        button->onClick.AddListener([self] {
            if (StaticCrossPromo* promo = self.tryGet()) promo->ButtonDownload();
        });
    }
}

void StaticCrossPromo::ButtonDownload() {
    const size_t game = static_cast<size_t>(crossPromoGame);
    // This check also covers the event lookup below, as both arrays have four entries.
    if (game >= _smartUrls.size()) return;
    // The link opens before the reporting starts, so a failure there cannot keep the player from
    // the page.
    OutsideAddress::Open(_smartUrls[game]);
    if (!isLogFirebaseEvent) return;
    try {
        std::string name = fireBaseEvents()[game];
        // The event gets just the part after the prefix; a name without the prefix is sent whole.
        // The string_view is there to count the characters, as EventPrefix is a plain pointer.
        if (name.starts_with(EventPrefix)) name.erase(0, std::string_view(EventPrefix).size());
        UiAnalytics::TryOtherGames(name, "immersive");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase log event exception: ") + e.what());
    }
}

}  // namespace game
