#pragma once
// What a running input script's expectations read: where objects stood when it began, the
// clips started since the previous group of expectations, and whether the level has ended.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/LevelEndWatch.h"

namespace app {

class ScriptExpectations {
public:
    // Notes, now, where each object that an expectation compares with its start stands.
    // `soundsAtLoad`: the AudioLog entry after which `since load` hears the clips.
    ScriptExpectations(const std::vector<InputCommand>& commands, uint64_t soundsAtLoad);

    // Throws InputScriptError ("line 7: expected ..., but ...") when the expectation of `c`
    // is not met.
    void Check(const InputCommand& c);
    // Input or waiting comes next: the clips of the next group are those started from now.
    void EndGroup();

private:
    std::map<std::string, std::optional<engine::Vector2>> starts_;  // none: not there then
    uint64_t soundsAfter_ = 0;
    uint64_t soundsAtLoad_ = 0;
    int groupSince_ = 0;  // the line after which the group's sounds are counted (0: the start)
    int lastLine_ = 0;
    bool inGroup_ = false;
    LevelEndWatch ends_;
};

}  // namespace app
