#pragma once
// The player's back-end profile: read once when the services start, sent again by UpdateProfile.
#include <memory>

#include "api/profileapi/model/Profile.h"
#include "engine/tasks/Task.h"
#include "kit/core/KitEvent.h"

namespace kit {

class ProfileService {
public:
    void Init();  // starts the first read
    // Sends Profile and holds the stored answer; errors end the task.
    engine::Task<> UpdateProfile();

    // The last profile read or stored; callers may set it before UpdateProfile.
    std::shared_ptr<api::profileapi::model::Profile> Profile;
    KitEvent<std::shared_ptr<api::profileapi::model::Profile>> ProfileUpdated;

private:
    engine::Task<> InitializeProfile();
    void Hold(std::shared_ptr<api::profileapi::model::Profile> profile);
};

}  // namespace kit
