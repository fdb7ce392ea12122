#pragma once
// The Google Mobile Ads SDK's paid-event value: an amount in micro-units of a currency.
#include <cstdint>
#include <string>

namespace platform::gma {

struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    int64_t Value = 0;  // micros
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;

    static const char* PrecisionName(PrecisionType p) {
        switch (p) {
            case PrecisionType::Estimated: return "Estimated";
            case PrecisionType::PublisherProvided: return "PublisherProvided";
            case PrecisionType::Precise: return "Precise";
            default: return "Unknown";
        }
    }
};

}  // namespace platform::gma
