// Writing and reading the player's save record through the store, against the same JSON
// bytes pushed straight through zlib and OpenSSL (gzip, Base64, TripleDES, Base64). The goal
// is at most 1.2 times the raw figure for the record of a player deep into the game.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "Goal.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/save/Crypto.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/SecurePreferenceStore.h"

namespace {

using game::PlayerData;

// 250 levels finished, hints opened on 100 of them, a few flags and pets.
PlayerData LatePlayer() {
    // Takes no random or outside input, so repeated calls build the same record. BM_RawRead relies
    // on that when it compares the stored forms of two separate calls.
    PlayerData d;
    for (int level = 0; level < 250; ++level) d.completedLevels.Add(level);
    // Hints go to the even levels 2 to 200, one to three on each: level 5 in the loop opens hints
    // 0, 1 and 2 of level 10, while level 6 opens just hint 0 of level 12.
    for (int level = 1; level <= 100; ++level)
        for (int hint = 0; hint <= level % 3; ++hint) d.SetHintOpen(level * 2, hint, false);
    d.SetCoinsForCloudRestore(1375);
    d.SetReachedLevelForCloudRestore(250);
    d.lastPlayedLevel = 251;
    d.activeActionLevel = 12;
    for (const char* flag : {"new_level_popup_showed", "pet_scene_tut_shown", "logic_3_played", "adjust_log_sent_100"})
        d.flags.Add(flag);
    for (PlayerData::PetType pet : PlayerData::AllPets) {
        d.unlockedPets[pet].Add(0);
        d.unlockedPets[pet].Add(1);
        d.selectedPets[pet] = 1;
    }
    return d;
}

// Each benchmark that uses the store calls this first, so it does not meet a record saved by an
// earlier one.
void UseFreshPrefs() { engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>()); }

// Two records that differ in their balance, saved in turn: the store keeps the stored form
// of an unchanged record, and these measure the encoding.
struct TwoRecords {
    PlayerData records[2] = {LatePlayer(), LatePlayer()};
    int next = 0;
    // One coin is enough to make the records differ while their JSON stays almost the same size,
    // so both cost about the same to encode.
    TwoRecords() { records[1].SetCoinsForCloudRestore(records[0].Coins() + 1); }
    // Flips the index before using it: the first call gives records[1], the next records[0], and
    // two calls in a row never give the same record.
    const PlayerData& Next() { return records[next ^= 1]; }
};

void BM_StoreWrite(benchmark::State& state) {
    UseFreshPrefs();
    TwoRecords records;
    for (auto _ : state) game::SecurePreferenceStore::SetToPreferences(records.Next(), "playerDataSafe");
}
BENCHMARK(BM_StoreWrite);

void BM_StoreRead(benchmark::State& state) {
    UseFreshPrefs();
    // Saved once before the timing, so the loop measures reading alone.
    game::SecurePreferenceStore::SetToPreferences(LatePlayer(), "playerDataSafe");
    for (auto _ : state) {
        auto record = game::SecurePreferenceStore::GetFromPreferences<PlayerData>("playerDataSafe");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_StoreRead);

// The record's part of a read: its JSON text into a record.
void BM_RecordFromJson(benchmark::State& state) {
    // A store read ends in a record, a raw read in JSON text. This figure shows how much of the
    // gap between the two is parsing.
    const std::string json = LatePlayer().ToJson();
    for (auto _ : state) {
        PlayerData record = PlayerData::FromJson(json);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RecordFromJson);

// The raw pipeline: same bytes, plain library calls, cipher and key looked up once.
struct Raw {
    // Two-key triple DES in ECB mode, which takes a 16-byte key and no initialisation vector; that
    // is why Cipher passes null for the latter.
    const EVP_CIPHER* cipher = EVP_des_ede_ecb();
    game::Crypto::Key key = game::Crypto::KeyArray();
    std::string json = LatePlayer().ToJson();

    static std::string B64(const std::string& bytes) {
        // Four characters for every three bytes begun, plus one for the terminating NUL that
        // EVP_EncodeBlock writes. Ten bytes need 16 + 1 = 17; the call returns 16, and the resize
        // drops the NUL.
        std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
        int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        out.resize(static_cast<size_t>(n));
        return out;
    }
    static std::string Unb64(const std::string& text) {
        std::string out(text.size() / 4 * 3, '\0');
        int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off by hand. For
        // 16 characters ending in "==" it returns 12, and 12 - 2 = 10 bytes remain. The input must
        // be unbroken Base64 as B64 writes it, its length a multiple of four.
        size_t padding = text.size() >= 2 ? (text[text.size() - 1] == '=') + (text[text.size() - 2] == '=') : 0;
        out.resize(static_cast<size_t>(n) - padding);
        return out;
    }
    // Encrypts when encrypt is 1 and decrypts when it is 0.
    std::string Cipher(const std::string& in, int encrypt) const {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // Padding always adds 1 to 8 bytes, so one extra 8-byte block is enough: 10 bytes become
        // 16, and 16 become 24.
        std::string out(in.size() + 8, '\0');
        int n = 0, m = 0;
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), nullptr, encrypt);
        EVP_CipherUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
        // The final call writes the padded last block, or on decryption the block held back until
        // its padding is checked. It must go after the n bytes already written, and the true
        // length is n + m.
        EVP_CipherFinal_ex(ctx, o + n, &m);
        EVP_CIPHER_CTX_free(ctx);
        out.resize(static_cast<size_t>(n + m));
        return out;
    }
    static std::string Deflate(const std::string& in) {
        z_stream s{};
        // Window bits of 31 mean the largest window (15) plus 16 for a gzip wrapper. Level and
        // memory setting shape the compressed bytes too, so changing any of them can break the
        // comparison with the store in BM_RawRead.
        deflateInit2(&s, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        // The bound is asked for after the init call so that it allows for these settings and the
        // wrapper; with that much room a single call with Z_FINISH completes the stream.
        std::string out(deflateBound(&s, in.size()), '\0');
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        s.avail_in = static_cast<uInt>(in.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = static_cast<uInt>(out.size());
        deflate(&s, Z_FINISH);
        out.resize(s.total_out);
        deflateEnd(&s);
        return out;
    }
    // The caller must know the unpacked length: output stops at size bytes, so a smaller value
    // would cut the text short. Read passes the length of its own json.
    static std::string Inflate(const std::string& in, size_t size) {
        z_stream s{};
        inflateInit2(&s, 31);
        std::string out(size, '\0');
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        s.avail_in = static_cast<uInt>(in.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = static_cast<uInt>(out.size());
        inflate(&s, Z_FINISH);
        out.resize(s.total_out);
        inflateEnd(&s);
        return out;
    }
    // The inner Base64 is part of the stored format, not needed by the cipher. Read undoes the
    // four steps in reverse order, so the two must be changed together.
    std::string Write() const { return B64(Cipher(B64(Deflate(json)), 1)); }
    std::string Read(const std::string& stored) const { return Inflate(Unb64(Cipher(Unb64(stored), 0)), json.size()); }
};

void BM_RawWrite(benchmark::State& state) {
    const Raw raw;
    for (auto _ : state) {
        std::string stored = raw.Write();
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BM_RawWrite);

void BM_RawRead(benchmark::State& state) {
    const Raw raw;
    const std::string stored = raw.Write();
    // Both checks run before the timing. The first shows that the raw steps undo each other, the
    // second that they produce exactly the store's bytes, without which the ratio would compare
    // different work. Nothing in main catches the exception, so a mismatch ends the whole run.
    if (raw.Read(stored) != raw.json) throw std::logic_error("raw pipeline does not round-trip");
    if (stored != game::SerializationExtensions::Serialize(LatePlayer()))
        throw std::logic_error("raw pipeline and store disagree");
    for (auto _ : state) {
        std::string json = raw.Read(stored);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_RawRead);

// The store against the raw pipeline in the same run: rounds of 200 of each, alternately;
// the fastest round of each is compared (goal: at most 1.2), which keeps the figure steady
// on a busy machine.
template <class Store, class RawWay>
void AgainstRaw(benchmark::State& state, Store store, RawWay raw) {
    using Clock = std::chrono::steady_clock;
    constexpr int kEach = 200;
    // Larger than any real time, so the first round replaces both values.
    double bestStore = 1e300, bestRaw = 1e300;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kEach; ++i) store();
        auto t1 = Clock::now();
        for (int i = 0; i < kEach; ++i) raw();
        auto t2 = Clock::now();
        // Time per call in microseconds: 200 calls in 10 ms give 50. If the best raw round gives
        // 45, the reported ratio is 50 / 45, about 1.11, within the goal.
        bestStore = std::min(bestStore, std::chrono::duration<double, std::micro>(t1 - t0).count() / kEach);
        bestRaw = std::min(bestRaw, std::chrono::duration<double, std::micro>(t2 - t1).count() / kEach);
    }
    bench::ReportRatio(state, "us", bestStore, bestRaw, 1.2);
}

void BM_SaveReadAgainstRaw(benchmark::State& state) {
    UseFreshPrefs();
    game::SecurePreferenceStore::SetToPreferences(LatePlayer(), "playerDataSafe");
    const Raw raw;
    const std::string stored = raw.Write();
    AgainstRaw(
        state,
        [] {
            // This side also parses the JSON into a record, which the raw side leaves out, so the
            // ratio has to cover the parsing as well.
            auto record = game::SecurePreferenceStore::GetFromPreferences<PlayerData>("playerDataSafe");
            benchmark::DoNotOptimize(record);
        },
        [&] {
            std::string json = raw.Read(stored);
            benchmark::DoNotOptimize(json);
        });
}
// The iteration count is fixed, so the library does not pick one: 30 rounds make 6,000 calls of
// each way, and a short run makes 200.
BENCHMARK(BM_SaveReadAgainstRaw)->Iterations(bench::Rounds(30))->Unit(benchmark::kMillisecond);

void BM_SaveWriteAgainstRaw(benchmark::State& state) {
    UseFreshPrefs();
    TwoRecords records;
    const Raw raw;
    AgainstRaw(
        state, [&] { game::SecurePreferenceStore::SetToPreferences(records.Next(), "playerDataSafe"); },
        [&] {
            std::string stored = raw.Write();
            benchmark::DoNotOptimize(stored);
        });
}
BENCHMARK(BM_SaveWriteAgainstRaw)->Iterations(bench::Rounds(30))->Unit(benchmark::kMillisecond);

}  // namespace
