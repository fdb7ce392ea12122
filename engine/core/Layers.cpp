/*
 * Holds one process-wide table of 32 layer names, filled with defaults on first use, and
 * translates between names, indices and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = names();
    // Unnamed slots hold empty strings; without the empty check an empty name would match slot 3
    // instead of giving -1.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? names()[layer] : std::string(); }

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[layer] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    for (auto n : list) {
        int l = NameToLayer(n);
        // Unknown names add no bit. With the default names, "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
