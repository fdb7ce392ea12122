#pragma once
// A quick reader for the JSON that answers carry: strings without escapes, numbers in plain
// form, nesting up to 64 levels. It builds the same tree as the full parser (jsontree::Parse)
// and declines anything else, malformed text included, which the full parser then reads and
// reports on.
#include <string_view>

#include "api/JsonTree.h"

namespace api::jsontree {

// True when `text` was read into `out`; false (with `out` in no particular state) when it is
// left to the full parser.
bool ReadPlain(std::string_view text, JsonTree& out);

}  // namespace api::jsontree
