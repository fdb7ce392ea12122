/*
 * Gives static access to the physics world of the running engine. The world is looked up afresh on
 * each call; without one, setters do nothing and getters and queries answer with a default. Layers
 * are checked here before they serve as shift counts, and the single overlap forms take the first
 * entry of their list form.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld* World() { return PhysicsSystem::CurrentWorld(); }

bool ValidLayer(int layer, const char* what) {
    // A mask has 32 bits, and shifting by a number outside 0 to 31 is undefined.
    if (layer >= 0 && layer < 32) return true;
    Log::ErrorF("{}: layer {} is not between 0 and 31", what, layer);
    return false;
}

}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsWorld* w = World();
    // Without a world the answer is the documented default, and a value set meanwhile is not kept.
    return w ? w->gravity() : Vector2{0, -981};
}

void Physics2D::setGravity(Vector2 value) {
    if (PhysicsWorld* w = World()) w->setGravity(value);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsWorld* w = World();
    return !w || w->queriesHitTriggers;
}

void Physics2D::setQueriesHitTriggers(bool value) {
    if (PhysicsWorld* w = World()) w->queriesHitTriggers = value;
}

bool Physics2D::queriesStartInColliders() {
    PhysicsWorld* w = World();
    return !w || w->queriesStartInColliders;
}

void Physics2D::setQueriesStartInColliders(bool value) {
    if (PhysicsWorld* w = World()) w->queriesStartInColliders = value;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The second layer is not looked at when the first is refused, so one error is logged for the
    // call.
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) return false;
    PhysicsWorld* w = World();
    // The matrix stores which layers may meet, so ignored means a cleared bit. If layer 3 has mask
    // 0xffffffdf, bit 5 is clear and the pair (3, 5) is ignored. Without a world no pair is.
    return w && ((w->layerMask(layer1) >> layer2) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
    PhysicsWorld* w = World();
    // AllLayers is -1, which has the same 32 bits set as a full mask.
    return w ? static_cast<int>(w->layerMask(layer)) : AllLayers;
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
    if (PhysicsWorld* w = World()) w->setLayerMask(layer, static_cast<uint32_t>(mask));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* w = World();
    if (!w) return {};
    // The false asks for the nearest hit alone, so the list holds one entry at most.
    auto hits = w->Raycast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* w = World();
    return w ? w->Raycast(origin, direction, distance, layerMask, true) : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // The whole list is gathered and sorted before its front is taken, so this costs as much as
    // the list form.
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld* w = World();
    return w ? w->OverlapPoint(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    PhysicsWorld* w = World();
    return w ? w->OverlapCircle(center, radius, layerMask) : std::vector<Collider2D*>{};
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

}  // namespace engine
