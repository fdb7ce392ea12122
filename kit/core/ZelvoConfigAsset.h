#pragma once
// The kit's configuration as a data asset of the build (assets/config/ZelvoConfig.json):
// {"gameId": "...", "adjustAppToken": "...", "adjustEnvironment": "Sandbox" | "Production"}.
// Fields left out keep their defaults.
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/IZelvoConfig.h"

namespace kit {

class ZelvoConfigAsset : public IZelvoConfig {
public:
    static constexpr std::string_view DefaultPath = "config/ZelvoConfig.json";

    std::string gameId;
    std::string adjustAppToken;
    kit::AdjustEnvironment adjustEnvironment = kit::AdjustEnvironment::Production;

    std::string GameId() const override { return gameId; }
    std::string AdjustAppToken() const override { return adjustAppToken; }
    kit::AdjustEnvironment AdjustEnvironment() const override { return adjustEnvironment; }

    // Reads the asset; a missing file gives nullopt, malformed text an error line and nullopt.
    static std::optional<ZelvoConfigAsset> Load(std::string_view path = DefaultPath);
    static std::optional<ZelvoConfigAsset> FromJson(std::string_view json);
};

}  // namespace kit
