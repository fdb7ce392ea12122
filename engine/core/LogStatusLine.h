#pragma once
// A line drawn at the bottom of a terminal (a progress bar) that log lines must not run into:
// each line the log prints on stderr clears it first and draws it again below. Empty ends it
// (the last drawing stays; its owner ends the line).
#include <string_view>

namespace engine {

void SetLogStatusLine(std::string_view text);

}  // namespace engine
