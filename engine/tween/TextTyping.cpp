/*
 * Measures and cuts text through the rich text parser, which maps each visible character to its
 * bytes in the source. The methods work on that map, so they keep no state and parse again on each
 * call.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// The font size does not matter for cutting.
RichTextResult Parse(std::string_view text, bool richText) { return RichText::Parse(text, 1, richText); }

}  // namespace

int TextTyping::VisibleLength(std::string_view text, bool richText) {
    return static_cast<int>(Parse(text, richText).characters.size());
}

std::string TextTyping::Prefix(std::string_view text, int count, bool richText) {
    const auto chars = Parse(text, richText).characters;
    const size_t keep = static_cast<size_t>(std::max(0, count));
    // A count at or past the end returns the source unchanged; a negative one was raised to 0.
    if (keep >= chars.size()) return std::string(text);
    if (!richText) return std::string(text.substr(0, static_cast<size_t>(chars[keep].sourceIndex)));
    // Everything but the bytes of the characters from `keep` on.
    std::string out;
    size_t cursor = 0;
    // Copies the gaps between dropped characters, which hold the markup. Prefix("<b>abc</b>", 1)
    // copies "<b>a", skips b and c, and the tail adds "</b>".
    for (size_t i = keep; i < chars.size(); ++i) {
        size_t from = static_cast<size_t>(chars[i].sourceIndex);
        if (from > cursor) out.append(text.substr(cursor, from - cursor));
        cursor = std::max(cursor, from + static_cast<size_t>(chars[i].sourceLength));
    }
    if (cursor < text.size()) out.append(text.substr(cursor));
    return out;
}

int TextTyping::CommonVisiblePrefix(std::string_view a, std::string_view b, bool richText) {
    const auto ca = Parse(a, richText).characters;
    const auto cb = Parse(b, richText).characters;
    // An inline sprite in either text ends the count.
    size_t n = 0;
    while (n < ca.size() && n < cb.size() && ca[n].code == cb[n].code && ca[n].sprite < 0 && cb[n].sprite < 0) ++n;
    return static_cast<int>(n);
}

}  // namespace engine
