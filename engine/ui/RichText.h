#pragma once
// Rich-text markup: turns a label's UTF-8 text into the characters it shows, each with its
// style. Tag names are case-insensitive.
//
//   <b> <i> <u> <s>                 bold, italic, underline, strikethrough (closed by </b> ...)
//   <color=#rrggbb[aa]> <color=red> <#rrggbb>   colour, closed by </color>
//   <alpha=#aa>                     alpha of the following characters (</alpha> resets)
//   <size=40> <size=150%> <size=+10> <size=-4> <size=2em>   closed by </size>
//   <sprite name=coin> <sprite=3> <sprite="Icons" index=2> <sprite="Icons" name=gem>
//                                   an inline picture: one character (U+FFFC)
//   <br>                            a line break: one character ("\n")
//   <link="id">...</link>           a link around the characters between
//   <indent=0.75em> <indent=20> <indent=10%>   left indent of this and later lines (</indent>)
//   <noparse>...</noparse>          markup inside is shown as text
// Recognised and dropped without an effect on layout: <font=..>, <material=..>, <mark=..>,
// <nobr>, <sup>, <sub>, <lowercase>, <uppercase>, <allcaps>, <smallcaps>, <cspace=..>,
// <mspace=..>, <voffset=..>, <line-height=..>, <margin=..>, <align=..>, <style=..>,
// <gradient=..>, <rotate=..>, <pos=..>, <space=..>, <width=..> and their closing tags.
// Anything else in angle brackets (an unknown tag, an unreadable value, a "<" without ">") is
// shown literally. Invalid UTF-8 bytes become U+FFFD, one character each.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct InlineSprite {
    std::string asset;  // empty: the default sprite asset
    std::string name;   // empty: by index
    int index = -1;
};

struct TextLink {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct RichCharacter {
    char32_t code = 0;
    int sourceIndex = 0;   // byte offset in the source text (of the tag for a sprite or <br>)
    int sourceLength = 0;  // bytes
    float size = 0;        // font size in canvas units
    bool bold = false, italic = false, underline = false, strikethrough = false;
    std::optional<Color> color;  // from <color>; otherwise the label's colour
    std::optional<float> alpha;  // from <alpha>
    int sprite = -1;             // index into RichTextResult::sprites
    int link = -1;               // index into RichTextResult::links
    float indent = 0;            // from <indent>: canvas units, or a fraction of the width
    bool indentIsFraction = false;

    bool isWhitespace() const { return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r' || code == 0x3000; }
};

struct RichTextResult {
    std::vector<RichCharacter> characters;
    std::vector<InlineSprite> sprites;
    std::vector<TextLink> links;
};

class RichText {
public:
    // With `parseMarkup` false every byte sequence is a character.
    static RichTextResult Parse(std::string_view text, float fontSize, bool parseMarkup = true);
    // The characters as UTF-8 without markup: <br> becomes "\n", inline sprites are left out.
    static std::string Strip(std::string_view text);
    // Code points of plain UTF-8 (invalid bytes count one each).
    static int CodePointCount(std::string_view text);
    static void AppendUtf8(std::string& out, char32_t code);
    // Decodes one code point at `pos` and advances it; an invalid byte gives U+FFFD.
    static char32_t DecodeUtf8(std::string_view text, size_t& pos);
};

}  // namespace engine
