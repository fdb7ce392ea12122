#pragma once
// Display forms of Arabic text for a renderer that draws code points left to right and
// knows neither joining nor bidirectional order: letters take their contextual
// presentation forms (with the lam-alef ligatures) and each line comes out in visual
// order. Ill-formed UTF-8 comes out as U+FFFD.
#include <span>
#include <string>
#include <string_view>

namespace game {

class ArabicShaper {
public:
    // One line as the renderer laid it out: its first character and how many characters it
    // has. Characters are code points of the text.
    struct LineSpan {
        int firstCharacterIndex = 0;
        int characterCount = 0;
    };

    // The display form of one line. The reading direction is that of the first strong
    // letter: an Arabic line reads right to left, a Latin one stays as it is. Line feeds
    // inside are kept, each piece between them shaped on its own in its own place, since
    // reordering never crosses a line break.
    static std::string ShapeLine(std::string_view utf8);

    // The display form of a text the renderer has already broken into lines. The renderer
    // wraps the logical text, so shaping the whole text at once would reverse the order of
    // its lines; here each line is shaped on its own and written followed by a line feed,
    // top line first. A line that ended in a line feed of its own gets a space in place of
    // the second one, so no empty line appears. All lines read in the direction of the
    // whole text. Lines without characters are skipped; a line running past the end is
    // taken one character shorter, and when even that does not fit the whole text is
    // shaped as one line. Without lines (no layout yet) the result is ShapeLine(text).
    static std::string ShapeLaidOutLines(std::string_view utf8, std::span<const LineSpan> lines);
};

}  // namespace game
