/*
 * Turns the asset's JSON text into a provider object; a failed parse is logged and ends as
 * nullopt, so no half-filled asset gets out.
 */
#include "kit/core/ZelvoConfigAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace kit {

std::optional<ZelvoConfigAsset> ZelvoConfigAsset::Load(std::string_view path) {
    std::optional<std::string> text = engine::Assets::ReadText(path);
    if (!text) return std::nullopt;
    return FromJson(*text);
}

std::optional<ZelvoConfigAsset> ZelvoConfigAsset::FromJson(std::string_view json) {
    try {
        nlohmann::json j = nlohmann::json::parse(json);
        ZelvoConfigAsset asset;
        // The default covers only an absent key. A key holding another type, such as a number for
        // gameId, throws and is handled by the catch below.
        asset.gameId = j.value("gameId", std::string());
        asset.adjustAppToken = j.value("adjustAppToken", std::string());
        std::string env = j.value("adjustEnvironment", std::string("Production"));
        // The match is case-sensitive: "sandbox" rejects the whole asset instead of falling back
        // to Production.
        if (env == "Sandbox") asset.adjustEnvironment = kit::AdjustEnvironment::Sandbox;
        else if (env != "Production") throw std::invalid_argument("unknown adjustEnvironment '" + env + "'");
        return asset;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ZelvoConfigAsset could not be read: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace kit
