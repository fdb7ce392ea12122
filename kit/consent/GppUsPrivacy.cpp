/*
 * Splits a GPP string at its tildes, reads the section ids from the header's bits and pairs each
 * id with the part at the same place after the header. Sections with a known layout are read at
 * fixed bit offsets and their answers combined, one opt-out being enough. No state is kept between
 * calls. The bit readers throw when the bits run out, and TryGetOptOut turns that into no answer.
 */
#include "kit/consent/GppUsPrivacy.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace kit {
namespace {

using Bits = std::vector<bool>;

// Takes both Base64 alphabets, so + and - are both 62, / and _ both 63.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

int ReadInt(const Bits& bits, size_t at, int width) {
    int v = 0;
    for (int i = 0; i < width; ++i) v = (v << 1) | (bits.at(at + i) ? 1 : 0);
    return v;
}

// Weights 1, 2, 3, 5, 8, ...; ends at the first 1 that follows a 1, which is not added.
int ReadFibonacci(const Bits& bits, size_t& pos) {
    // For the bits 01011 the set bits weigh 2 and 5, and the closing 1 ends the code with 7.
    int value = 0, a = 1, b = 2;  // the weight of this bit, and of the next
    bool previous = false;
    while (pos < bits.size()) {
        bool bit = bits[pos++];
        if (bit && previous) return value;
        if (bit) value += a;
        previous = bit;
        int next = a + b;
        a = b;
        b = next;
    }
    throw std::out_of_range("Unterminated Fibonacci code");
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find_first_of(separators, start);
        // Empty pieces are kept ("a~~b" gives three), so the parts stay in step with the section
        // ids.
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// One section's answer: true opted out, false answered without opting out, none.
std::optional<bool> SectionAnswer(std::string_view section, const GppUsPrivacy::Layout& layout) {
    std::optional<Bits> bits = GppUsPrivacy::DecodeBits(section.substr(0, section.find('.')));
    if (!bits) return std::nullopt;
    bool answered = false, optedOut = false;
    for (int offset : {layout.SaleOptOut, layout.SharingOptOut, layout.TargetedAdvertisingOptOut}) {
        // A field the layout lacks, or one past the end of a short segment, is passed over and
        // does not count as an answer.
        if (offset < 0 || static_cast<size_t>(offset) + 2 > bits->size()) continue;
        int v = ReadInt(*bits, offset, 2);
        if (v == GppUsPrivacy::OptedOut) optedOut = true;
        // With UsNational, BAAV reads 1, 1, 1 and gives true; BAAq reads 2, 2, 2 and gives false;
        // BAAA reads only zeros and gives none.
        if (v != GppUsPrivacy::NotApplicable) answered = true;
    }
    if (!answered) return std::nullopt;
    return optedOut;
}

}  // namespace

std::optional<GppUsPrivacy::Layout> GppUsPrivacy::LayoutFor(int sectionId) {
    switch (sectionId) {
        case 7: return UsNational;
        case 8: return California;
        case 11: return Utah;
        case 9: case 10: case 12: case 13: case 15: case 16: case 23: return StateTemplate;
        // TryGetOptOut skips a section without a layout, but it still takes up its place in the
        // string.
        default: return std::nullopt;
    }
}

std::optional<std::vector<bool>> GppUsPrivacy::DecodeBits(std::string_view text) {
    Bits bits;
    for (char c : text) {
        if (c == '=') break;
        int v = Sextet(c);
        if (v < 0) return std::nullopt;
        for (int i = 5; i >= 0; --i) bits.push_back((v >> i) & 1);
    }
    if (bits.empty()) return std::nullopt;
    return bits;
}

std::optional<std::vector<int>> GppUsPrivacy::HeaderSectionIds(std::string_view header) {
    std::optional<Bits> bits = DecodeBits(header);
    // The type fills the first 6 bits and the entry count bits 12 to 23, so the entries start at
    // 24.
    if (!bits || bits->size() < 24 || ReadInt(*bits, 0, 6) != HeaderType) return std::nullopt;
    int count = ReadInt(*bits, 12, 12);
    std::vector<int> ids;
    size_t pos = 24;
    int last = 0;
    for (int n = 0; n < count; ++n) {
        if (pos >= bits->size()) return std::nullopt;
        bool range = (*bits)[pos++];
        // Ids are stored as gaps from the one before. DBABL has one entry with the bits 001011: no
        // range, gap 7, so id 7. A range after it with gaps 1 and 2 would add 8, 9 and 10.
        int first = last + ReadFibonacci(*bits, pos);
        int end = range ? first + ReadFibonacci(*bits, pos) : first;
        for (int id = first; id <= end; ++id) ids.push_back(id);
        last = range ? end : first;
    }
    return ids;
}

std::optional<std::vector<int>> GppUsPrivacy::ParseSectionIdText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> ids;
    for (std::string_view part : Split(text, "_,")) {
        std::string_view t = Trim(part);
        int v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // One bad part rejects the whole text ("7_x" gives none); dropping it would shift later
        // ids onto the wrong sections.
        if (t.empty() || ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
        ids.push_back(v);
    }
    return ids;
}

std::optional<bool> GppUsPrivacy::TryGetOptOut(std::string_view gppString, std::string_view gppSectionIds) {
    if (gppString.empty()) return std::nullopt;
    try {
        std::vector<std::string_view> parts = Split(gppString, "~");
        std::optional<std::vector<int>> ids = HeaderSectionIds(parts[0]);
        if (!ids) ids = ParseSectionIdText(gppSectionIds);
        // The header is parts[0], hence the one extra. On a mismatch no id can be tied to its
        // section. DBABL~BAAV passes with one id and two parts, and ends as true.
        if (!ids || ids->empty() || parts.size() != ids->size() + 1) return std::nullopt;
        std::optional<bool> result;
        for (size_t i = 0; i < ids->size(); ++i) {
            std::optional<Layout> layout = LayoutFor((*ids)[i]);
            if (!layout) continue;
            if (std::optional<bool> answer = SectionAnswer(parts.at(i + 1), *layout))
                result = result.value_or(false) || *answer;
        }
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kit
