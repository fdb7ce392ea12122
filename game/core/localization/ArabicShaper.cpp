/*
 * Turns logical Arabic text into the order and letter forms to be drawn, using FriBidi on UTF-32.
 * Both public methods decode, shape and encode again; ShapeText splits at line feeds and
 * ShapeParagraph does the work on each piece. ShapeLaidOutLines first fixes one direction for the
 * whole text, then shapes each line the renderer made with it.
 */
#include "game/core/localization/ArabicShaper.h"

#include <optional>
#include <vector>

#include <fribidi.h>

#include "game/core/localization/Utf8.h"

namespace game {
namespace {

constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

// Left in the text by a ligature in place of its second letter, and the explicit
// direction controls, which the renderer would otherwise draw as boxes.
bool IsDropped(FriBidiChar c) {
    return c == FRIBIDI_CHAR_FILL || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Gives FRIBIDI_PAR_ON when the text has no strong letter, which leaves the choice to the level
// calculation in ShapeParagraph.
FriBidiParType DirectionOf(const std::u32string& text) {
    std::vector<FriBidiCharType> types(text.size());
    auto* str = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(str, static_cast<FriBidiStrIndex>(text.size()), types.data());
    return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(text.size()));
}

// One paragraph without line feeds: joining, presentation forms, then visual order.
std::u32string ShapeParagraph(std::u32string text, FriBidiParType direction) {
    if (text.empty()) return text;
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    auto len = static_cast<FriBidiStrIndex>(text.size());
    auto* str = reinterpret_cast<FriBidiChar*>(text.data());

    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(str, len, types.data());
    fribidi_get_bracket_types(str, len, types.data(), brackets.data());
    // Replaces a neutral direction with the resolved one in the local parameter, which the
    // reordering below then uses. The result is the highest level plus one, so 0 means failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) == 0)
        return text;
    fribidi_get_joining_types(str, len, joining.data());
    // Joining and shaping depend on logical neighbours, so both must come before the reordering.
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(kFlags, levels.data(), len, joining.data(), str);
    if (fribidi_reorder_line(kFlags, types.data(), len, 0, direction, levels.data(), str, nullptr) == 0)
        return text;
    // Removal comes last because the calls above need text, types and levels to keep equal
    // lengths; a ligature therefore fills its second place instead of shortening the text.
    std::erase_if(text, [](char32_t c) { return IsDropped(c); });
    return text;
}

std::u32string ShapeText(const std::u32string& text, FriBidiParType direction) {
    std::u32string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        // For the last piece the count stays npos, which takes the rest. "a\n\nb" gives "a", ""
        // and "b", so the number of line feeds is kept.
        out += ShapeParagraph(text.substr(start, end == std::u32string::npos ? end : end - start), direction);
        if (end == std::u32string::npos) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return out;
}

// The characters of one laid-out line, one shorter when the line runs past the end.
std::optional<std::u32string> LineText(const std::u32string& text, const ArabicShaper::LineSpan& line) {
    auto first = static_cast<long long>(line.firstCharacterIndex);
    auto size = static_cast<long long>(text.size());
    if (first < 0) return std::nullopt;
    // With 5 characters, a line starting at 3 with count 3 would end at 6, so count 2 is tried and
    // fits. The sums use long long so that large indices cannot overflow an int.
    for (long long count : {static_cast<long long>(line.characterCount), line.characterCount - 1LL})
        if (count >= 0 && first + count <= size) return text.substr(first, count);
    return std::nullopt;
}

// Wherever two line feeds follow each other the second becomes a space, scanning left to
// right without overlap.
void SpaceDoubledLineFeeds(std::string& text) {
    for (size_t i = text.find("\n\n"); i != std::string::npos; i = text.find("\n\n", i + 2)) text[i + 1] = ' ';
}

}  // namespace

std::string ArabicShaper::ShapeLine(std::string_view utf8) {
    return Utf8::Encode(ShapeText(Utf8::Decode(utf8), FRIBIDI_PAR_ON));
}

std::string ArabicShaper::ShapeLaidOutLines(std::string_view utf8, std::span<const LineSpan> lines) {
    std::u32string text = Utf8::Decode(utf8);
    if (lines.empty()) return Utf8::Encode(ShapeText(text, FRIBIDI_PAR_ON));
    FriBidiParType direction = DirectionOf(text);

    std::string out;
    for (const LineSpan& line : lines) {
        if (line.characterCount <= 0) continue;
        std::optional<std::u32string> part = LineText(text, line);
        if (!part) {
            // Assigns rather than appends: the lines already written are part of the whole text
            // and would appear twice.
            out = Utf8::Encode(ShapeText(text, direction)) + "\n";
            break;
        }
        out += Utf8::Encode(ShapeText(*part, direction));
        out += '\n';
    }
    // For "ab\ncd" laid out as 3 and 2 characters, the loop gives "ab\n\ncd\n" and this makes it
    // "ab\n cd\n".
    SpaceDoubledLineFeeds(out);
    return out;
}

}  // namespace game
