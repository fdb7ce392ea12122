#pragma once
// JSON writing and reading of a T, with the compression and cipher stages switched by a flag.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/save/Crypto.h"
#include "game/core/save/GZip.h"
#include "game/core/save/JsonCodec.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

template <class T>
class SerializationHelper {
public:
    static std::string Serialize(const T& value, bool encrypt) {
        std::string json = SerializeAsJson(value);
        if (!encrypt) return json;
        std::optional<std::string> data = CompressAndEncryptData(json);
        if (!data) throw SaveStoreError("JSON of the value is empty");
        return *std::move(data);
    }

    // nullopt for empty text.
    static std::optional<std::string> CompressAndEncryptData(std::string_view text) {
        std::optional<std::string> compressed = GZip::CompressData(text);
        if (!compressed) return std::nullopt;
        return Crypto::Encrypt(*compressed);
    }

    static std::string SerializeAsJson(const T& value) { return JsonCodec<T>::Write(value); }

    // Every failure (empty data, Base64, cipher, gzip, JSON) throws SaveStoreError.
    static T Deserialize(std::string_view data, bool decrypt) {
        if (data.empty()) throw SaveStoreError("dataToDeserialize cannot be null or empty!");
        if (!decrypt) return JsonCodec<T>::Read(data);
        std::optional<std::string> json = GZip::DecompressData(Crypto::Decrypt(data));
        if (!json) throw SaveStoreError("the decrypted data is empty");
        return JsonCodec<T>::Read(*json);
    }
};

}  // namespace game
