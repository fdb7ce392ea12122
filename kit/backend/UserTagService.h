#pragma once
// The player's test or segment tag: read once at start, changed by UpdateUserTag.
#include <memory>
#include <string>

#include "api/gameapi/model/UserTag.h"
#include "engine/tasks/Task.h"
#include "kit/core/KitEvent.h"

namespace kit {

class UserTagService {
public:
    void Init();  // starts the first read
    engine::Task<> UpdateUserTag(std::string tag, std::string company);

    const std::shared_ptr<api::gameapi::model::UserTag>& UserTag() const { return _userTag; }
    bool HasTag() const { return _userTag != nullptr; }
    std::string Tag() const { return _userTag ? _userTag->Tag.value_or("") : ""; }
    std::string Company() const { return _userTag ? _userTag->Company.value_or("") : ""; }

    KitEvent<std::shared_ptr<api::gameapi::model::UserTag>> UserTagUpdated;

private:
    engine::Task<> Initialize();
    void Hold(std::shared_ptr<api::gameapi::model::UserTag> tag);

    std::shared_ptr<api::gameapi::model::UserTag> _userTag;
};

}  // namespace kit
