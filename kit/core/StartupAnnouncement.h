#pragma once
// A start-up step that ends on a service's announcements rather than on its own task: true at
// the next success announcement, failed with the text of the next failure announcement. Steps
// built on it should carry a time-out as well, for a service that announces nothing.
#include <string>

#include "engine/tasks/Task.h"
#include "kit/core/KitEvent.h"

namespace kit {

class StartupAnnouncement {
public:
    static engine::Task<bool> Await(KitEvent<>& succeeded, KitEvent<const std::string&>& failed);
};

}  // namespace kit
