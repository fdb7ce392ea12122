/*
 * Judges a picture by its bytes and not by its file name: PictureSize tries the PNG header, then
 * the JPEG segments, and KeepPicture refuses bytes without a size before it touches the disk.
 * Failures come back as values. An empty string means success from KeepPicture but refusal from
 * StoreAddress.
 */
#include "game/services/CrossPromoContent.h"

#include <cstdint>
#include <fstream>

#include "kit/crosspromo/ContentServerAddress.h"
#include "kit/crosspromo/CrossPromoList.h"

namespace game {
namespace {

// Callers check the bounds first. The cast to unsigned char matters where char is signed: without
// it a byte such as 0xFF would widen to all ones and spoil the higher bytes. The bytes 01 02 give
// 258.
uint32_t BigEndian(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<engine::Vector2> PngSize(std::string_view b) {
    static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then 4
    // each for width and height.
    if (b.size() < 24 || b.substr(0, 8) != Signature || b.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t w = BigEndian(b, 16, 4), h = BigEndian(b, 20, 4);
    if (w == 0 || h == 0) return std::nullopt;
    return engine::Vector2{static_cast<float>(w), static_cast<float>(h)};
}

// Walks the JPEG's segments to its frame header; a file cut before its end of image is refused.
std::optional<engine::Vector2> JpegSize(std::string_view b) {
    // At least four bytes are needed so that the start and end markers cannot overlap and the
    // reads from the end stay in range.
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) return std::nullopt;
    if (static_cast<unsigned char>(b[b.size() - 2]) != 0xFF || static_cast<unsigned char>(b[b.size() - 1]) != 0xD9) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        const uint32_t length = BigEndian(b, at + 2, 2);
        // C4, C8 and CC lie within the frame header range but are not frame headers, so they are
        // stepped over like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The height starts 5 bytes after the marker and the width 7, past the length and a
            // precision byte, so 9 bytes must be there.
            if (at + 9 > b.size()) return std::nullopt;
            const uint32_t h = BigEndian(b, at + 5, 2), w = BigEndian(b, at + 7, 2);
            if (w == 0 || h == 0) return std::nullopt;
            return engine::Vector2{static_cast<float>(w), static_cast<float>(h)};
        }
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // therefore puts the next one at 20.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool CrossPromoContent::IsSecureServer(std::string_view address) { return kit::ContentServerAddress::IsSecure(address); }

std::optional<engine::Vector2> CrossPromoContent::PictureSize(std::string_view bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

std::string CrossPromoContent::KeepPicture(const std::filesystem::path& path, const std::string& bytes) {
    if (!PictureSize(bytes)) return "not a PNG or JPEG picture";
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::string error;
    {
        // The inner scope closes the stream before the size is checked and the file renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
            error = "cannot write " + temporary.string();
    }
    std::error_code ec;
    // If the size cannot be read, file_size returns the largest value, which also fails this
    // comparison.
    if (error.empty() && std::filesystem::file_size(temporary, ec) != bytes.size()) error = "short write of " + temporary.string();
    if (error.empty()) {
        std::filesystem::rename(temporary, path, ec);
        if (ec) error = "cannot move the picture into place: " + ec.message();
    }
    // Reusing ec here loses nothing, as the message was already copied into error.
    if (!error.empty()) std::filesystem::remove(temporary, ec);
    return error;
}

std::string CrossPromoContent::StoreAddress(std::string_view packageId) {
    return kit::CrossPromoList::IsPackageId(packageId) ? StoreAddressPrefix + std::string(packageId) : std::string();
}

}  // namespace game
