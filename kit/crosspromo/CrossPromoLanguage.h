#pragma once
// What the cross-promotion panel takes from the device's language: the list file's code and the
// play button's label.
#include <optional>
#include <string>

#include "engine/io/Application.h"

namespace kit {

class CrossPromoLanguage {
public:
    // "PT" for Portuguese and so on; none for a language without a list of its own.
    static std::optional<std::string> ListCode(engine::SystemLanguage language);
    static const char* PlayLabel(engine::SystemLanguage language);
};

}  // namespace kit
