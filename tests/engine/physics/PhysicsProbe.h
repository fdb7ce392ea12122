#pragma once
// A behaviour that records the contact callbacks it receives, with the physics time of each,
// and can run a hook on each one (to destroy, hide or throw from inside a callback).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/TypeRegistry.h"

namespace physics_test {

class PhysicsProbe : public engine::Behaviour {
public:
    struct Entry {
        std::string kind;   // "TriggerEnter", "CollisionExit", ...
        std::string other;  // the other collider's object
        float fixedTime;
    };
    std::vector<Entry> entries;
    engine::Collision2D lastCollision;
    std::function<void(const std::string& kind, engine::Collider2D* other)> hook;

    int Count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind && (other.empty() || e.other == other);
        return n;
    }
    // The physics time of the first such callback, or -1.
    float FirstTime(const std::string& kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return e.fixedTime;
        return -1;
    }

    void OnTriggerEnter2D(engine::Collider2D* o) override { Add("TriggerEnter", o); }
    void OnTriggerStay2D(engine::Collider2D* o) override { Add("TriggerStay", o); }
    void OnTriggerExit2D(engine::Collider2D* o) override { Add("TriggerExit", o); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { AddCollision("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { AddCollision("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { AddCollision("CollisionExit", c); }

    static void Describe(engine::TypeBuilder<PhysicsProbe>&) {}

private:
    void Add(const std::string& kind, engine::Collider2D* other);
    void AddCollision(const std::string& kind, const engine::Collision2D& c) {
        lastCollision = c;
        Add(kind, c.collider);
    }
};

}  // namespace physics_test
