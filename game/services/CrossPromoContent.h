#pragma once
// What the game's cross-promotion panels take from the studio's content server, made safe to
// keep: the server only over https (plain http only to this machine, for a local server), a
// downloaded picture checked as a PNG or JPEG and written to a temporary name that replaces the
// kept file only once whole, and store pages only for valid package ids.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace game {

class CrossPromoContent {
public:
    static constexpr const char* StoreAddressPrefix = "market://details?id=";

    // https, or http to the loopback (127.0.0.0/8, localhost, [::1]).
    static bool IsSecureServer(std::string_view address);
    // The pixel size of PNG or JPEG bytes; none for anything else.
    static std::optional<engine::Vector2> PictureSize(std::string_view bytes);
    // Empty when the picture was kept at `path`, else why not (nothing is left behind then).
    static std::string KeepPicture(const std::filesystem::path& path, const std::string& bytes);
    // "market://details?id=" and the id; empty for an id that is not a valid package id.
    static std::string StoreAddress(std::string_view packageId);
};

}  // namespace game
