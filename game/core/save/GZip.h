#pragma once
// The gzip stage of the save record. The output must be the same bytes on every run and
// machine, since the record's preference key is itself an output of this stage.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GZip {
public:
    // Text to the Base64 of its gzip form; nullopt for empty text.
    static std::optional<std::string> CompressData(std::string_view text);
    // Base64 of a gzip member back to its text; nullopt for empty text. Throws SaveStoreError
    // for text that is not Base64 or not one whole, intact gzip member.
    static std::optional<std::string> DecompressData(std::string_view text);

    // The raw stages: deflate at level 6, window bits 31 (gzip wrapper, modification time 0),
    // memory level 8, default strategy, all input in one piece.
    static std::string Compress(std::string_view bytes);
    static std::string Decompress(std::string_view gzipBytes);

    // Decompressed output above this is treated as damage, not data.
    static constexpr size_t MaxDecompressedSize = 64u << 20;
};

}  // namespace game
