#pragma once
// A simple, deterministic text layout (no font files are read, so that headless runs and tests
// get the same lines everywhere):
//   - every character advances 0.55 x its font size, an inline sprite 1.0 x, a tab four
//     spaces, a line feed nothing;
//   - a line is 1.2 x the largest font size on it high;
//   - with word wrapping, a line breaks after the last space before the character that would
//     cross the rectangle's width; a word longer than the width breaks between characters;
//     spaces never start a break and stay at the end of their line;
//   - each line is aligned within the rectangle horizontally by its width without trailing
//     spaces, and the block of lines vertically.
// Lines partition the characters: each covers firstCharacterIndex .. + characterCount - 1,
// its line feed or trailing spaces included.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;
    int sourceIndex = 0;   // byte offset in the source text
    int sourceLength = 0;
    int lineNumber = 0;
    Rect box;              // the character's cell in the label's local space (advance x line height)
    float pointSize = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    Color color;           // resolved: the tag's colour or the label's, times <alpha>
    int sprite = -1;       // index into TextInfo::sprites
    int link = -1;         // index into TextInfo::linkInfo
    bool isVisible = true; // false past maxVisibleCharacters
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    float width = 0;   // without trailing whitespace
    float height = 0;
    float top = 0;     // local y of the line's top edge
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextLink> linkInfo;
    std::vector<InlineSprite> sprites;
    int characterCount = 0;
    int lineCount = 0;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    float fontSize = 0;  // the size laid out (the auto-sized one when auto-sizing)
};

struct TextLayoutSettings {
    Rect rect;                 // the label's local rectangle
    bool wordWrapping = true;  // off, or a rectangle without width: lines end only at line feeds
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
    bool bold = false, italic = false;  // the label's own style, added to the markup's
    int maxVisibleCharacters = -1;      // negative: all
};

class TextLayout {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kSpriteAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    static TextInfo Compute(const RichTextResult& text, const TextLayoutSettings& settings);
};

}  // namespace engine
