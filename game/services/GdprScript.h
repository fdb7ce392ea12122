#pragma once
// The game's own consent canvas: the terms of use and the privacy policy, accepted before play
// in the regions that require it. Game time stands still while it is shown. Its texts follow
// the device's system language and are built in, so the canvas never misses one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/PauseRequests.h"

namespace game {

class GdprScript : public engine::Behaviour {
public:
    struct Texts {
        std::string header, button, before, terms, between, privacy, after;
    };
    static constexpr float EventDelaySeconds = 2;

    engine::Ref<engine::Text> textHeader, textDescription, textAcceptButton;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> textDescAR;
    // "_US_Ca" or "_US_Vi" for the two US states, empty elsewhere.
    std::string ipCountryCode;

    static const Texts& TextsFor(engine::SystemLanguage language);
    // The description with its two links to the studio's pages (StudioPages); a link without an
    // address is shown as its coloured text alone.
    static std::string Description(const Texts& texts);

    void SetTexts(engine::SystemLanguage language);
    void AcceptAndContinue();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<GdprScript>& t);

private:
    bool openSent_ = false;
    PauseRequests::Token pause_ = PauseRequests::None;
};

}  // namespace game
