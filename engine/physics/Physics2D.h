#pragma once
// World-wide 2D physics settings and queries. Queries first bring bodies and static colliders
// up to date with transforms moved since the last step, so they see what is on screen now.
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // World units per second squared; (0, -981) by default (9.81 m/s^2 at 100 units a metre).
    static Vector2 gravity();
    static void setGravity(Vector2 value);
    // Whether queries report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);
    // Whether a ray that starts inside a collider hits it at distance 0 (true by default).
    static bool queriesStartInColliders();
    static void setQueriesStartInColliders(bool value);

    // The collision matrix of the 32 layers; every pair collides until told otherwise. It
    // applies to solid contacts and trigger contacts alike.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    // The nearest hit along the ray, within `distance` world units.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // Every collider the ray crosses, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = DefaultRaycastLayers);

    // Colliders at a point or overlapping a circle. The lists are in drawing order, front
    // first: the lower world z of the collider's transform first; at equal z the object later
    // in hierarchy order (drawn over the earlier, as in a canvas) first. The single forms
    // answer the front-most one, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);

    // Brings bodies and static colliders up to date with their transforms now.
    static void SyncTransforms();
};

}  // namespace engine
