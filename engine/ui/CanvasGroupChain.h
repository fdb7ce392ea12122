#pragma once
// The enabled canvas groups at and above one object, nearest first, kept between calls: every
// control asks each frame whether the groups above let it be used. Which groups those are
// changes only with the hierarchy (Engine::hierarchyVersion: parents, components added,
// enabled, disabled or destroyed), so the list is collected again only then; the groups' own
// flags are read on every call.
#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;
class GameObject;

class CanvasGroupChain {
public:
    // The answer of CanvasGroup::AllowsInteraction(go).
    bool AllowsInteraction(const GameObject* go);

private:
    void Refresh(const GameObject* go);

    const GameObject* of_ = nullptr;
    std::uint64_t version_ = ~std::uint64_t{0};
    std::vector<CanvasGroup*> groups_;
};

}  // namespace engine
