#include "game/core/toolkit/ReturnTrip.h"

#include <memory>
#include <unordered_map>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/DraggableBase.h"

namespace game::ReturnTrip {

namespace {

class Trip {
public:
    // `free`: the drag was switched on as the trip began (a level sending back an item it
    // holds keeps holding it, and the trip is not a snap's to stop).
    explicit Trip(bool free) : since_(engine::Time::fixedTime()), freeAtStart_(free) {}

    bool Arrived() const { return arrived_; }

    bool Returning() const { return begun_ && !gaveWay_ && (!arrived_ || engine::Time::fixedTime() <= arrivedAt_); }

    // `held`: the drag is switched off, as a level holds an item it put in its place.
    bool MayMove(float k, bool held) {
        // Its end comes all the same: an item is not left where it was let go.
        if (gaveWay_ || (engine::Time::fixedTime() <= since_ && k < 1)) return false;
        // A contact where it was let go, and the level holding it there since: a snap.
        if (met_ && held && freeAtStart_) gaveWay_ = true;
        return !gaveWay_;
    }

    // A contact was told while it still lay where it was let go.
    void Met() {
        if (!begun_) met_ = true;
    }

    void Moved(float k) {
        begun_ = true;
        if (k >= 1 && !arrived_) {
            arrived_ = true;
            arrivedAt_ = engine::Time::fixedTime();
        }
    }

private:
    float since_;
    float arrivedAt_ = 0;
    bool begun_ = false;
    bool arrived_ = false;
    bool gaveWay_ = false;
    bool met_ = false;
    bool freeAtStart_;
};

struct Entry {
    engine::Ref<engine::Component> drag;
    std::shared_ptr<Trip> trip;
    engine::Tween slide;
};

// By drag component; an entry whose component is gone is dropped at the next start.
std::unordered_map<const engine::Component*, Entry>& Trips() {
    static std::unordered_map<const engine::Component*, Entry> trips;
    return trips;
}

void DropGone() {
    auto& trips = Trips();
    for (auto it = trips.begin(); it != trips.end();) it = it->second.drag ? std::next(it) : trips.erase(it);
}

}  // namespace

engine::Tween Start(engine::Component* drag, float duration, Way way) {
    DropGone();
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(drag);
    auto trip = std::make_shared<Trip>(!behaviour || behaviour->enabled());
    engine::Ref<engine::Component> self(drag);
    engine::Tween slide = engine::Tweens::Value(0.0f, 1.0f, duration, [self, trip, way](float k) {
               engine::Component* item = self.tryGet();
               if (!item) return;
               const auto* behaviour = dynamic_cast<const engine::Behaviour*>(item);
               if (!trip->MayMove(k, behaviour && !behaviour->enabled())) return;
               way(item, k);
               trip->Moved(k);
           })
        .SetTarget(drag->gameObject());
    Trips()[drag] = Entry{engine::Ref<engine::Component>(drag), trip, slide};
    return slide;
}

void End(const engine::Component* drag) { Trips().erase(drag); }

namespace {

// The trip of the drag above `object` while its slide goes on (one killed before it arrived,
// as an object switched off kills its tweens, has ended).
Trip* TripOf(const engine::GameObject* object) {
    if (!object || Trips().empty()) return nullptr;
    const auto* drag = object->GetComponentInParent<DraggableBase>();
    if (!drag) return nullptr;
    auto it = Trips().find(drag);
    if (it == Trips().end() || !it->second.drag) return nullptr;
    Trip* trip = it->second.trip.get();
    return it->second.slide.IsActive() || trip->Arrived() ? trip : nullptr;
}

}  // namespace

bool Returning(const engine::GameObject* object) {
    const Trip* trip = TripOf(object);
    return trip && trip->Returning();
}

bool Dragged(const engine::GameObject* object) {
    const auto* drag = object ? object->GetComponentInParent<DraggableBase>() : nullptr;
    return drag && drag->dragging;
}

void Told(const engine::GameObject* object) {
    if (Trip* trip = TripOf(object)) trip->Met();
}

}  // namespace game::ReturnTrip
