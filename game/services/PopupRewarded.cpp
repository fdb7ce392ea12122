#include "game/services/PopupRewarded.h"

#include "engine/core/Log.h"

namespace game {
namespace {
int requests = 0;
}

void PopupRewarded::Open() {
    ++requests;
    engine::Log::Info("PopupRewarded: asked to open; no popup in this build");
}

int PopupRewarded::openRequests() { return requests; }

void PopupRewarded::ResetForTests() {
    isOpen = false;
    requests = 0;
}

}  // namespace game
