#pragma once
// The texts of the active scene that do not fit their boxes: lines taller than the box, or a
// label of one word broken over lines (a sentence in a script without spaces may wrap).
#include <string>
#include <vector>

namespace test {

// One line per fault, starting with `where` (the language, say). With `hiddenToo`, the texts of
// inactive objects count as well (a bubble the scene shows later).
std::vector<std::string> TextFitFaults(const std::string& where, bool hiddenToo = false);

}  // namespace test
