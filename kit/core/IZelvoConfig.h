#pragma once
// A source of the kit's configuration.
#include <string>

namespace kit {

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };

class IZelvoConfig {
public:
    virtual ~IZelvoConfig() = default;
    // An empty text stands for a source without a value.
    virtual std::string GameId() const = 0;
    virtual std::string AdjustAppToken() const = 0;
    virtual kit::AdjustEnvironment AdjustEnvironment() const = 0;
};

}  // namespace kit
