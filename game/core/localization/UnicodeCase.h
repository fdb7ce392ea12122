#pragma once
// Culture-independent upper case of the scripts the game's languages use: Basic Latin,
// Latin-1 Supplement, Latin Extended-A and -B, Latin Extended Additional (Vietnamese),
// Greek and Coptic, Cyrillic with its supplement, and the Latin ligatures. Code points
// outside these ranges are left as they are.
#include <string>

namespace game {

class UnicodeCase {
public:
    // The one-to-one upper case of cp, or cp itself.
    static char32_t SimpleUpper(char32_t cp);
    // Appends the full upper case of cp: one-to-one where Unicode has a simple mapping,
    // several code points where it only has a full one ("ß" -> "SS", "ﬁ" -> "FI").
    static void AppendUpper(char32_t cp, std::u32string& out);
};

}  // namespace game
