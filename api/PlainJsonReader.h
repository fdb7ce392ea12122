#pragma once
// A quick reader for the JSON that answers carry: strings without escapes, numbers in plain
// form, nesting up to kMaxDepth levels. It builds the same tree as the full parser (jsontree::Parse)
// and declines anything else, malformed text included, which the full parser then reads and
// reports on.
#include <string_view>

#include "api/JsonTree.h"

namespace api::jsontree {

// The deepest nesting of arrays and objects that jsontree::Parse reads, as the back end reads:
// deeper texts are refused before the tree grows past it, since walking a deeper tree (copying
// or reading it) recurses.
inline constexpr int kMaxDepth = 64;

// True when `text` was read into `out`; false (with `out` in no particular state) when it is
// left to the full parser.
bool ReadPlain(std::string_view text, JsonTree& out);

}  // namespace api::jsontree
