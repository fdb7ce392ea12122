#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kWrapSlack = 1e-3f;

// Marks drawn on the letter before them (accents, Arabic vowel signs, Thai vowels above and
// below and tone marks, Devanagari's non-spacing signs, joiners and variation selectors) take no
// room on the line.
bool NonSpacing(char32_t c) {
    auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return in(0x0300, 0x036F) || in(0x064B, 0x065F) || c == 0x0670 || c == 0x0E31 || in(0x0E34, 0x0E3A) ||
           in(0x0E47, 0x0E4E) || in(0x0900, 0x0902) || c == 0x093A || c == 0x093C || in(0x0941, 0x0948) ||
           c == 0x094D || in(0x0951, 0x0957) || in(0x0962, 0x0963) || in(0x200B, 0x200D) || in(0xFE00, 0xFE0F);
}

float Advance(const RichCharacter& c) {
    if (c.code == U'\n' || c.code == U'\r') return 0;
    if (NonSpacing(c.code)) return 0;
    if (c.sprite >= 0) return TextLayout::kSpriteAdvance * c.size;
    if (c.code == U'\t') return 4 * TextLayout::kAdvance * c.size;
    return TextLayout::kAdvance * c.size;
}

// Where a word longer than the line is cut (Thai, Japanese and Chinese write without spaces):
// never before a combining mark, so that Thai vowels and tone marks, Devanagari signs and
// accents stay on their letter, nor before closing punctuation or a small kana...
bool KeepsWithPrevious(char32_t c) {
    auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in(0x0300, 0x036F) || in(0x064B, 0x065F) || c == 0x0670 || c == 0x200D || in(0xFE00, 0xFE0F)) return true;
    if (c == 0x0E31 || c == 0x0E33 || in(0x0E34, 0x0E3A) || c == 0x0E45 || in(0x0E47, 0x0E4E)) return true;
    if (in(0x0900, 0x0903) || in(0x093A, 0x094F) || in(0x0951, 0x0957) || in(0x0962, 0x0963)) return true;
    switch (c) {
        case U'!': case U'?': case U'.': case U',': case U':': case U';': case U')': case 0x2026:
        case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x3015:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0x30FC:
        case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
        case 0x3087: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3: case 0x30E3:
        case 0x30E5: case 0x30E7: return true;
        default: return false;
    }
}

// ...nor after an opening bracket or a Thai vowel written before its consonant.
bool KeepsWithNext(char32_t c) {
    return (c >= 0x0E40 && c <= 0x0E44) || c == U'(' || c == 0x300C || c == 0x300E || c == 0x3010 || c == 0xFF08;
}

class Breaker {
public:
    Breaker(const std::vector<RichCharacter>& chars, float width, bool wrap)
        : chars_(chars), width_(width), wrap_(wrap && width > 0), x_(chars.size(), 0) {}

    // Pen positions per character and the lines as [first, last] index pairs.
    std::vector<std::pair<int, int>> Run() {
        int n = static_cast<int>(chars_.size());
        for (int i = 0; i < n; ++i) {
            const RichCharacter& c = chars_[static_cast<size_t>(i)];
            if (i == start_) pen_ = 0;
            pen_ = std::max(pen_, Indent(c));
            float adv = Advance(c);
            if (wrap_ && !c.isWhitespace() && i > start_ && pen_ + adv > width_ + kWrapSlack) Break(i);
            x_[static_cast<size_t>(i)] = pen_;
            pen_ += adv;
            if (c.code == U'\n') {
                lines_.emplace_back(start_, i);
                start_ = i + 1;
                lastSpace_ = -1;
            } else if (c.isWhitespace()) {
                lastSpace_ = i;
            }
        }
        if (start_ < n) lines_.emplace_back(start_, n - 1);
        return lines_;
    }

    float X(int i) const { return x_[static_cast<size_t>(i)]; }

private:
    float Indent(const RichCharacter& c) const { return c.indentIsFraction ? c.indent * std::max(width_, 0.0f) : c.indent; }

    // Ends the line before character i: after its last space, or (one long word) at the last
    // place before i where the word may be cut; the characters after that move to the new line.
    void Break(int i) {
        int end = lastSpace_ >= start_ ? lastSpace_ : CutBefore(i) - 1;
        lines_.emplace_back(start_, end);
        start_ = end + 1;
        lastSpace_ = -1;
        pen_ = 0;
        for (int j = start_; j < i; ++j) {
            const RichCharacter& c = chars_[static_cast<size_t>(j)];
            pen_ = std::max(pen_, Indent(c));
            x_[static_cast<size_t>(j)] = pen_;
            pen_ += Advance(c);
        }
        pen_ = std::max(pen_, Indent(chars_[static_cast<size_t>(i)]));
    }

    // The latest index in (start_, i] before which the word may be cut; i when there is none.
    int CutBefore(int i) const {
        for (int cut = i; cut > start_; --cut)
            if (!KeepsWithPrevious(chars_[static_cast<size_t>(cut)].code) &&
                !KeepsWithNext(chars_[static_cast<size_t>(cut - 1)].code))
                return cut;
        return i;
    }

    const std::vector<RichCharacter>& chars_;
    float width_;
    bool wrap_;
    std::vector<float> x_;
    std::vector<std::pair<int, int>> lines_;
    int start_ = 0;
    int lastSpace_ = -1;
    float pen_ = 0;
};

Color Resolve(const RichCharacter& c, Color base) {
    Color out = c.color ? *c.color : base;
    if (c.alpha) out.a = *c.alpha;
    return out;
}

}  // namespace

TextInfo TextLayout::Compute(const RichTextResult& text, const TextLayoutSettings& s) {
    TextInfo info;
    const auto& chars = text.characters;
    info.linkInfo = text.links;
    info.sprites = text.sprites;
    info.characterCount = static_cast<int>(chars.size());
    info.fontSize = chars.empty() ? 0 : chars.front().size;

    Breaker breaker(chars, s.rect.width, s.wordWrapping);
    auto ranges = breaker.Run();

    for (auto [first, last] : ranges) {
        TextLineInfo line;
        line.firstCharacterIndex = first;
        line.lastCharacterIndex = last;
        line.characterCount = last - first + 1;
        float tallest = 0;
        for (int i = first; i <= last; ++i) {
            const RichCharacter& c = chars[static_cast<size_t>(i)];
            tallest = std::max(tallest, c.size);
            if (!c.isWhitespace()) line.width = std::max(line.width, breaker.X(i) + Advance(c));
        }
        line.height = kLineHeight * tallest;
        info.width = std::max(info.width, line.width);
        info.height += line.height;
        info.lineInfo.push_back(line);
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());

    float top = s.rect.yMax() - (s.rect.height - info.height) * VerticalFractionFromTop(s.alignment);
    info.characterInfo.reserve(chars.size());
    for (size_t l = 0; l < info.lineInfo.size(); ++l) {
        TextLineInfo& line = info.lineInfo[l];
        line.top = top;
        float left = s.rect.xMin() + (s.rect.width - line.width) * HorizontalFraction(s.alignment);
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            const RichCharacter& c = chars[static_cast<size_t>(i)];
            TextCharacterInfo ci;
            ci.character = c.code;
            ci.index = i;
            ci.sourceIndex = c.sourceIndex;
            ci.sourceLength = c.sourceLength;
            ci.lineNumber = static_cast<int>(l);
            ci.box = {left + breaker.X(i), top - line.height, Advance(c), line.height};
            ci.pointSize = c.size;
            ci.bold = c.bold || s.bold;
            ci.italic = c.italic || s.italic;
            ci.underline = c.underline;
            ci.strikethrough = c.strikethrough;
            ci.color = Resolve(c, s.color);
            ci.sprite = c.sprite;
            ci.link = c.link;
            ci.isVisible = s.maxVisibleCharacters < 0 || i < s.maxVisibleCharacters;
            info.characterInfo.push_back(ci);
        }
        top -= line.height;
    }
    return info;
}

}  // namespace engine
