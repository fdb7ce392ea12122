#include "game/core/save/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/core/save/Base64.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

constexpr int kLevel = 6;
constexpr int kGzipWindowBits = 31;
constexpr int kMemLevel = 8;

struct InflateEnd {
    void operator()(z_stream* s) const { inflateEnd(s); }
};

std::string ZlibMessage(const z_stream& s, int code) {
    return s.msg ? std::string(s.msg) : "zlib error " + std::to_string(code);
}

// The text's size as the member's trailer gives it (modulo 2^32), so that one call inflates
// it all, bounded by what deflate can reach from this much input (a damaged trailer asks for
// no more than that); later growth handles a trailer that said too little.
size_t FirstOutputSize(std::string_view gzipBytes) {
    constexpr size_t kMaxRatio = 1032;  // deflate's best: 258 bytes from 2 bits
    size_t guess = gzipBytes.size() * 4 + 64;
    if (gzipBytes.size() >= 18) {
        const auto* end = reinterpret_cast<const unsigned char*>(gzipBytes.data() + gzipBytes.size());
        guess = static_cast<size_t>(end[-4]) | static_cast<size_t>(end[-3]) << 8 | static_cast<size_t>(end[-2]) << 16 |
                static_cast<size_t>(end[-1]) << 24;
        guess = std::min(guess, gzipBytes.size() * kMaxRatio);
    }
    return std::clamp<size_t>(guess, 64, GZip::MaxDecompressedSize);
}

// This thread's compressor, reset before each use: setting one up allocates and clears some
// 270 KB, far more than a record's compression costs, and a reset one writes the same bytes.
z_stream& Compressor() {
    struct Kept {
        z_stream stream{};
        bool ready = false;
        ~Kept() {
            if (ready) deflateEnd(&stream);
        }
    };
    thread_local Kept kept;
    if (kept.ready) {
        if (deflateReset(&kept.stream) == Z_OK) return kept.stream;
        deflateEnd(&kept.stream);
        kept.ready = false;
    }
    kept.stream = z_stream{};
    int rc = deflateInit2(&kept.stream, kLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) throw SaveStoreError("gzip: cannot start compression: " + ZlibMessage(kept.stream, rc));
    kept.ready = true;
    return kept.stream;
}

}  // namespace

std::string GZip::Compress(std::string_view bytes) {
    if (bytes.size() > UINT32_MAX) throw SaveStoreError("gzip: input too large");
    z_stream& s = Compressor();
    std::string out(deflateBound(&s, static_cast<uLong>(bytes.size())), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&s, Z_FINISH);
    if (rc != Z_STREAM_END) throw SaveStoreError("gzip: compression failed: " + ZlibMessage(s, rc));
    out.resize(s.total_out);
    return out;
}

std::string GZip::Decompress(std::string_view gzipBytes) {
    if (gzipBytes.size() > UINT32_MAX) throw SaveStoreError("gzip: input too large");
    z_stream s{};
    int rc = inflateInit2(&s, kGzipWindowBits);  // gzip wrapper only
    if (rc != Z_OK) throw SaveStoreError("gzip: cannot start decompression: " + ZlibMessage(s, rc));
    std::unique_ptr<z_stream, InflateEnd> guard(&s);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzipBytes.data()));
    s.avail_in = static_cast<uInt>(gzipBytes.size());
    std::string out(FirstOutputSize(gzipBytes), '\0');
    for (;;) {
        s.next_out = reinterpret_cast<Bytef*>(out.data() + s.total_out);
        s.avail_out = static_cast<uInt>(out.size() - s.total_out);
        // Z_FINISH: a member inflated in one call needs no sliding window.
        rc = inflate(&s, Z_FINISH);
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw SaveStoreError("gzip: data is damaged: " + ZlibMessage(s, rc));
        if (s.avail_out != 0) throw SaveStoreError("gzip: data is truncated");  // it stopped for want of input
        if (out.size() >= MaxDecompressedSize)
            throw SaveRecordTooLarge("gzip: decompressed data exceeds the size limit of " +
                                     std::to_string(MaxDecompressedSize) + " bytes");
        out.resize(std::min(out.size() * 2, MaxDecompressedSize));
    }
    if (s.avail_in != 0) throw SaveStoreError("gzip: unexpected data after the gzip member");
    out.resize(s.total_out);
    return out;
}

std::optional<std::string> GZip::CompressData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Base64::Encode(Compress(text));
}

std::optional<std::string> GZip::DecompressData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Decompress(Base64::Decode(text));
}

}  // namespace game
