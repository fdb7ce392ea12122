/*
 * Turns marked-up text into a flat list of characters that each carry their full style. Parser
 * walks the text once: a tag changes the current style or adds a sprite, line break or link, and
 * anything else is decoded from UTF-8 and emitted with the style of that moment. Unknown or
 * malformed tags stay visible as text. Each character records the source bytes it came from, and
 * links refer to ranges of emitted characters. Strip reduces that list to plain text again.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    // std::from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "12x" is refused rather than read as 12. An empty text or
    // an overflow fails as well.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// A tag's name, its value after "=", and its further attributes ("name=coin index=2").
struct Tag {
    bool closing = false;
    std::string name;
    // The value and the attribute values are views into the parsed text, so a Tag must not outlive
    // it.
    std::string_view value;
    std::vector<std::pair<std::string, std::string_view>> attributes;
};

// Splits at spaces outside quotes.
std::vector<std::string_view> SplitAttributes(std::string_view body) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i <= body.size(); ++i) {
        // A space is imagined past the end so that the last part is stored by the same branch as
        // the others.
        char c = i < body.size() ? body[i] : ' ';
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        else if (c == ' ') {
            // Runs of spaces give no empty parts. The body sprite name="big coin" index=2 splits
            // into three.
            if (i > start) parts.push_back(body.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    body = Trim(body);
    if (body.empty()) return std::nullopt;
    // A closing tag is only a name; whatever follows the slash becomes part of it.
    if (body.front() == '/') {
        tag.closing = true;
        tag.name = Lower(Trim(body.substr(1)));
        return tag.name.empty() ? std::nullopt : std::optional<Tag>(tag);
    }
    // Shorthand: <#ff0000> reads as <color=#ff0000>, and the value keeps its #.
    if (body.front() == '#') {
        tag.name = "color";
        tag.value = body;
        return tag;
    }
    auto parts = SplitAttributes(body);
    if (parts.empty()) return std::nullopt;
    std::string_view first = parts[0];
    auto eq = first.find('=');
    // Without an "=", eq is npos and substr takes the whole part as the name.
    tag.name = Lower(first.substr(0, eq));
    if (eq != std::string_view::npos) tag.value = Unquote(first.substr(eq + 1));
    for (size_t i = 1; i < parts.size(); ++i) {
        auto e = parts[i].find('=');
        tag.attributes.emplace_back(Lower(parts[i].substr(0, e)),
                                    e == std::string_view::npos ? std::string_view{} : Unquote(parts[i].substr(e + 1)));
    }
    return tag;
}

std::optional<float> HexByte(std::string_view s) {
    // Exactly # and two digits: "#80" gives 128/255, about 0.5. "#8g" fails below because reading
    // stops before the end.
    if (s.size() != 3 || s[0] != '#') return std::nullopt;
    int v = 0;
    auto r = std::from_chars(s.data() + 1, s.data() + 3, v, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + 3) return std::nullopt;
    return static_cast<float>(v) / 255.0f;
}

// Tags that are taken out of the text but have no effect. Keep the array size equal to the number
// of names: a larger size would add empty entries, which match an empty tag name.
constexpr std::array<std::string_view, 22> kIgnoredTags = {
    "font", "material", "mark", "nobr", "sup", "sub", "lowercase", "uppercase", "allcaps", "smallcaps", "cspace",
    "mspace", "voffset", "line-height", "margin", "align", "style", "gradient", "rotate", "pos", "space", "width"};

bool IsIgnoredTag(const std::string& name) {
    return std::find(kIgnoredTags.begin(), kIgnoredTags.end(), name) != kIgnoredTags.end();
}

// Holds the state of one parse. The result is moved out at the end of Run, so each Parser serves
// for a single run.
class Parser {
public:
    Parser(std::string_view text, float fontSize, bool markup) : text_(text), base_(fontSize), markup_(markup) {}

    RichTextResult Run() {
        size_t pos = 0;
        while (pos < text_.size()) {
            if (markup_ && text_[pos] == '<') {
                size_t end = FindTagEnd(pos);
                if (end != std::string_view::npos) {
                    std::string_view body = text_.substr(pos + 1, end - pos - 1);
                    // The length spans from < to > inclusive, so a character made by a tag maps
                    // back to the whole tag.
                    if (Apply(body, static_cast<int>(pos), static_cast<int>(end + 1 - pos))) {
                        pos = end + 1;
                        continue;
                    }
                }
            }
            // Also reached by a < that starts no accepted tag; it is then emitted like any other
            // character.
            size_t start = pos;
            char32_t code = RichText::DecodeUtf8(text_, pos);
            // DecodeUtf8 has moved pos on, so the difference is the number of bytes read.
            Emit(code, static_cast<int>(start), static_cast<int>(pos - start));
        }
        // A link still open at the end of the text runs to the last character.
        CloseLink(static_cast<int>(out_.characters.size()));
        return std::move(out_);
    }

private:
    // Finds the > that ends a tag, passing over quoted ones. A second < or a line break outside
    // quotes means this was no tag: in "a < b <b>c" the first < stays text and the second opens
    // bold.
    size_t FindTagEnd(size_t open) const {
        char quote = 0;
        for (size_t i = open + 1; i < text_.size(); ++i) {
            char c = text_[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return i;
            } else if (c == '<' || c == '\n') {
                return std::string_view::npos;
            }
        }
        return std::string_view::npos;
    }

    float Size() const { return sizes_.empty() ? base_ : sizes_.back(); }

    void Emit(char32_t code, int source, int length) {
        RichCharacter c;
        c.code = code;
        c.sourceIndex = source;
        c.sourceLength = length;
        // Styles are copied into each character, so tags that come later cannot change those
        // already emitted.
        c.size = Size();
        c.bold = bold_ > 0;
        c.italic = italic_ > 0;
        c.underline = underline_ > 0;
        c.strikethrough = strike_ > 0;
        if (!colors_.empty()) c.color = colors_.back();
        c.alpha = alpha_;
        c.link = link_;
        if (!indents_.empty()) {
            c.indent = indents_.back().first;
            c.indentIsFraction = indents_.back().second;
        }
        out_.characters.push_back(c);
    }

    // True when the tag is known and consumed; false shows it as text.
    bool Apply(std::string_view body, int source, int length) {
        // Inside noparse only its own closing tag counts; all other tags are shown as written.
        if (noparse_) {
            if (Lower(Trim(body)) != "/noparse") return false;
            noparse_ = false;
            return true;
        }
        auto tag = ReadTag(body);
        if (!tag) return false;
        if (tag->closing) return Close(tag->name);
        const std::string& n = tag->name;
        // Style tags, br and noparse work only without a value or attributes, so <b=1> is shown as
        // text.
        bool bare = tag->value.empty() && tag->attributes.empty();
        if (bare) {
            if (int* depth = StyleDepth(n)) {
                // A depth rather than a flag: in <b><b>x</b>y</b> the y is still bold.
                ++*depth;
                return true;
            }
            if (n == "br" || n == "br/") {
                Emit(U'\n', source, length);
                return true;
            }
            if (n == "noparse") {
                noparse_ = true;
                return true;
            }
        }
        if (n == "color") return OpenColor(tag->value);
        if (n == "alpha") {
            auto a = HexByte(tag->value);
            if (!a) return false;
            // Alpha does not nest: a new value replaces the old one, and the closing tag clears
            // it.
            alpha_ = *a;
            return true;
        }
        if (n == "size") return OpenSize(tag->value);
        if (n == "sprite") return AddSprite(*tag, source, length);
        if (n == "link") {
            // Links do not nest either; opening one ends the link before it.
            CloseLink(static_cast<int>(out_.characters.size()));
            link_ = static_cast<int>(out_.links.size());
            // The character count stays 0 until CloseLink fills it in.
            out_.links.push_back({std::string(tag->value), static_cast<int>(out_.characters.size()), 0});
            return true;
        }
        if (n == "indent") return OpenIndent(tag->value);
        // A name unknown here too returns false, and the tag appears as text.
        return IsIgnoredTag(n);
    }

    int* StyleDepth(const std::string& n) {
        if (n == "b") return &bold_;
        if (n == "i") return &italic_;
        if (n == "u") return &underline_;
        if (n == "s") return &strike_;
        return nullptr;
    }

    bool Close(const std::string& n) {
        // Stopping at 0 keeps a stray </b> from cancelling a later <b>. Stray closing tags of
        // known names are consumed without effect.
        if (int* depth = StyleDepth(n)) *depth = std::max(0, *depth - 1);
        else if (n == "color") { if (!colors_.empty()) colors_.pop_back(); }
        else if (n == "alpha") alpha_.reset();
        else if (n == "size") { if (!sizes_.empty()) sizes_.pop_back(); }
        else if (n == "link") CloseLink(static_cast<int>(out_.characters.size()));
        else if (n == "indent") { if (!indents_.empty()) indents_.pop_back(); }
        else if (n == "noparse") {}
        else return IsIgnoredTag(n);
        return true;
    }

    bool OpenColor(std::string_view value) {
        auto c = Color::Parse(value);
        if (!c) return false;
        colors_.push_back(*c);
        return true;
    }

    bool OpenSize(std::string_view v) {
        if (v.empty()) return false;
        // Relative sizes build on the size in force, not on the base. At 20, "150%" and "1.5em"
        // give 30, "+4" gives 24, and "24px" and "24" give 24. Two nested "50%" give 10, then 5.
        float cur = Size();
        std::optional<float> size;
        // The units are tested before the sign, so "+50%" is half the current size and not an
        // addition.
        if (v.back() == '%') {
            if (auto p = ParseNumber(v.substr(0, v.size() - 1))) size = cur * *p / 100.0f;
        } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
            if (auto p = ParseNumber(v.substr(0, v.size() - 2))) size = cur * *p;
        } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
            size = ParseNumber(v.substr(0, v.size() - 2));
        } else if (v.front() == '+' || v.front() == '-') {
            if (auto p = ParseNumber(v)) size = cur + *p;
        } else {
            size = ParseNumber(v);
        }
        // A size below zero is refused: "-30" at 20 would give -10, so the tag is shown as text.
        if (!size || *size < 0) return false;
        sizes_.push_back(*size);
        return true;
    }

    bool OpenIndent(std::string_view v) {
        if (v.empty()) return false;
        std::optional<float> amount;
        bool fraction = false;
        if (v.back() == '%') {
            amount = ParseNumber(v.substr(0, v.size() - 1));
            if (amount) *amount /= 100.0f;
            // A percentage is kept as a fraction, "10%" as 0.1, since the width it refers to is
            // not known here.
            fraction = true;
        } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
            // An em is fixed by the size at this tag: "2em" at 20 is 40, even if the size changes
            // afterwards.
            if (auto p = ParseNumber(v.substr(0, v.size() - 2))) amount = *p * Size();
        } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
            amount = ParseNumber(v.substr(0, v.size() - 2));
        } else {
            amount = ParseNumber(v);
        }
        if (!amount) return false;
        indents_.emplace_back(*amount, fraction);
        return true;
    }

    bool AddSprite(const Tag& tag, int source, int length) {
        InlineSprite s;
        // <sprite=3> is an index into the default asset; <sprite="Icons" ...> names the asset.
        if (!tag.value.empty()) {
            // A number counts as an index only when it stands alone; with attributes present it is
            // taken as the asset's name.
            if (auto i = ParseInt(tag.value); i && tag.attributes.empty()) s.index = *i;
            else s.asset = std::string(tag.value);
        }
        for (auto& [key, value] : tag.attributes) {
            if (key == "name") s.name = std::string(value);
            else if (key == "index") {
                auto i = ParseInt(value);
                if (!i) return false;
                s.index = *i;
            }
        }
        // Refused before anything is stored, so a rejected tag leaves no sprite or character
        // behind.
        if (s.name.empty() && s.index < 0) return false;
        int index = static_cast<int>(out_.sprites.size());
        out_.sprites.push_back(std::move(s));
        // U+FFFC, the object replacement character, holds the sprite's place in the text; the next
        // line ties it to its sprite entry.
        Emit(0xFFFC, source, length);
        out_.characters.back().sprite = index;
        return true;
    }

    void CloseLink(int end) {
        if (link_ < 0) return;
        TextLink& l = out_.links[static_cast<size_t>(link_)];
        // A link opened at character 5 and closed when 9 have been emitted covers 4.
        l.characterCount = end - l.firstCharacterIndex;
        link_ = -1;
    }

    // A view only: the caller's text must stay alive while the parser runs.
    std::string_view text_;
    float base_;
    bool markup_;
    RichTextResult out_;
    int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0;
    // The last entry of each of these stacks is in force; an empty one means the default.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // The amount, and whether it is a fraction.
    std::vector<std::pair<float, bool>> indents_;
    std::optional<float> alpha_;
    // Index of the open link in out_.links, or -1 for none.
    int link_ = -1;
    bool noparse_ = false;
};

}  // namespace

// Needs pos inside the text. It moves on by at least one byte even on bad input, so loops over it
// end.
char32_t RichText::DecodeUtf8(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // The number of bytes that follow, told by the leading bits: 110 means one, 1110 two, 11110
    // three. Zero marks a byte that cannot start a character.
    size_t extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : 0;
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte, fewer as the sequence grows. E2 82 AC goes 0x2,
    // 0x82, 0x20AC, the euro sign.
    char32_t code = b0 & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) {
            // Only the first byte is given up; the one that broke the sequence may start a
            // character of its own and is decoded next.
            ++pos;
            return 0xFFFD;
        }
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are invalid too.
    static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it gives U+FFFD for each byte
    // instead of a zero.
    if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return code;
}

// The inverse of DecodeUtf8: U+00E9 becomes C3 A9. The value is not checked, so pass valid code
// points.
void RichText::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

RichTextResult RichText::Parse(std::string_view text, float fontSize, bool parseMarkup) {
    return Parser(text, fontSize, parseMarkup).Run();
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const auto& c : Parse(text, 1).characters)
        if (c.sprite < 0) AppendUtf8(out, c.code);
    return out;
}

int RichText::CodePointCount(std::string_view text) {
    int n = 0;
    // Tags are counted as plain text here, and each undecodable byte counts as one.
    for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
    return n;
}

}  // namespace engine
