#pragma once
// One typed remote-configuration value with its key and built-in default. Every read asks the
// SDK anew and converts the text it finds; an absent value, an empty text or any failure gives
// the default (a failure with an error line). Kinds of T: whole numbers, floats, bool,
// std::string, enumerations, and records that offer
//   std::string ToJsonText() const;                               // compact JSON
//   static std::optional<T> FromJsonText(std::string_view json);  // nullopt for JSON null; throws when malformed
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "kit/core/RemoteValue.h"

namespace kit {

// What the catalogue needs of a parameter, whatever its type.
class IRemoteConfigParameter {
public:
    virtual ~IRemoteConfigParameter() = default;
    virtual const std::string& Key() const = 0;
    virtual const RemoteValue& FirebaseDefaultValue() const = 0;
    virtual RemoteValue CurrentValue() const = 0;
};

namespace remoteconfig_detail {
// The SDK's value for a key: nullopt when it carries no bytes. Throws when the SDK cannot answer.
std::optional<std::string> ReadSdkText(std::string_view key);
bool ParseSdkBool(const std::string& text);      // the SDK's word list; throws otherwise
int64_t ParseSdkLong(const std::string& text);   // whole decimal, locale-independent; throws
double ParseSdkDouble(const std::string& text);  // point as separator; throws
void LogReadFailure(std::string_view key, std::string_view failure);
[[noreturn]] void ThrowOverflow(std::string_view key, int64_t value);
}  // namespace remoteconfig_detail

template <class T>
class RemoteConfigParameter : public IRemoteConfigParameter {
public:
    RemoteConfigParameter(std::string key, T defaultValue, bool useDefault = false)
        : key_(std::move(key)), default_(std::move(defaultValue)), useDefault_(useDefault), firebaseDefault_(MakeDefault()) {}

    // A platform pair: this Android build takes the Android element.
    struct Element {
        std::string key;
        T defaultValue;
        bool useDefault = false;
    };
    RemoteConfigParameter(Element android, Element /*ios*/)
        : RemoteConfigParameter(std::move(android.key), std::move(android.defaultValue), android.useDefault) {}

    const std::string& Key() const override { return key_; }
    const T& DefaultValue() const { return default_; }
    const RemoteValue& FirebaseDefaultValue() const override { return firebaseDefault_; }

    T Value() const {
        if (useDefault_) return default_;
        try {
            return Read();
        } catch (const std::exception& e) {
            remoteconfig_detail::LogReadFailure(key_, e.what());
        } catch (...) {
            remoteconfig_detail::LogReadFailure(key_, "unknown error");
        }
        return default_;
    }
    operator T() const { return Value(); }
    RemoteValue CurrentValue() const override { return ToRemote(Value()); }
    std::string ToString() const { return ToText(CurrentValue()); }

private:
    static constexpr bool kBool = std::is_same_v<T, bool>;
    static constexpr bool kText = std::is_same_v<T, std::string>;
    static constexpr bool kWhole = std::is_integral_v<T> && !kBool;
    static constexpr bool kFloat = std::is_floating_point_v<T>;
    static constexpr bool kEnum = std::is_enum_v<T>;

    static RemoteValue ToRemote(const T& v) {
        if constexpr (kBool) return RemoteValue(v);
        else if constexpr (kText) return RemoteValue(v);
        else if constexpr (kWhole) return RemoteValue(static_cast<int64_t>(v));
        else if constexpr (kFloat) return RemoteValue(static_cast<double>(v));
        else if constexpr (kEnum) return RemoteValue(static_cast<int64_t>(v));
        else return RemoteValue(v.ToJsonText());
    }
    RemoteValue MakeDefault() const { return ToRemote(default_); }

    T FromWhole(int64_t v) const {
        if constexpr (kWhole) {
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<T>::max()) remoteconfig_detail::ThrowOverflow(key_, v);
            } else if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                remoteconfig_detail::ThrowOverflow(key_, v);
            }
            return static_cast<T>(v);
        } else {
            // An enumeration takes any number its underlying type holds, named or not.
            using U = std::underlying_type_t<T>;
            if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
                remoteconfig_detail::ThrowOverflow(key_, v);
            return static_cast<T>(static_cast<U>(v));
        }
    }

    T Read() const {
        std::optional<std::string> text = remoteconfig_detail::ReadSdkText(key_);
        if constexpr (kWhole || kEnum) {
            if (!text) return FromWhole(static_cast<int64_t>(default_));
            return FromWhole(remoteconfig_detail::ParseSdkLong(*text));
        } else if constexpr (kFloat) {
            if (!text) return static_cast<T>(static_cast<double>(default_));
            return static_cast<T>(remoteconfig_detail::ParseSdkDouble(*text));
        } else if constexpr (kBool) {
            return text ? remoteconfig_detail::ParseSdkBool(*text) : default_;
        } else if constexpr (kText) {
            return text ? *text : default_;
        } else {
            if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return default_;
            std::optional<T> record = T::FromJsonText(*text);
            return record ? std::move(*record) : default_;
        }
    }

    std::string key_;
    T default_;
    bool useDefault_;
    RemoteValue firebaseDefault_;
};

}  // namespace kit
