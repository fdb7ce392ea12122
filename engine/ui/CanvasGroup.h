#pragma once
// Alpha, interactivity and raycast blocking for a whole UI subtree.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    // Always 0..1, whatever a scene file wrote.
    float alpha() const;
    // Clamped to 0..1.
    void setAlpha(float a);
    bool interactable = true;
    // False: nothing in the subtree is hit by pointer raycasts. An alpha of 0 still blocks.
    bool blocksRaycasts = true;
    // Groups above this one do not count for this subtree.
    bool ignoreParentGroups = false;

    // The product of the enabled groups' alphas at and above `go` (up to an ignoreParentGroups).
    static float EffectiveAlpha(const GameObject* go);
    // False when an enabled group at or above `go` is not interactable.
    static bool AllowsInteraction(const GameObject* go);

    static void Describe(TypeBuilder<CanvasGroup>& t);

private:
    float alpha_ = 1;
};

}  // namespace engine
