#pragma once
// The SDK's seven banner positions.
namespace platform::gma {

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

}  // namespace platform::gma
