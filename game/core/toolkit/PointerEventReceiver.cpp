/*
 * Runs the calls bound to a pointer event by comparing its kind with each entry of the list that
 * scene files fill.
 */
#include "game/core/toolkit/PointerEventReceiver.h"

namespace game {

void PointerEventReceiver::Entry::Describe(engine::TypeBuilder<Entry>& t) {
    t.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}

void PointerEventReceiver::Describe(engine::TypeBuilder<PointerEventReceiver>& t) {
    t.Field("triggers", &PointerEventReceiver::triggers);
}

void PointerEventReceiver::Dispatch(EventTriggerType id) const {
    // Entries sharing an eventID all run; no match does nothing.
    for (const Entry& e : triggers)
        if (e.eventID == id) e.callback.Invoke();
}

}  // namespace game
