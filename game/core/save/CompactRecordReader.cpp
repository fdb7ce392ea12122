/*
 * Reads a save record in one forward pass, giving up at the first character that does not fit the
 * compact form. CompactScanner holds the position and knows the grammar; its List and Object call
 * back for each element or value, and ReadMember supplies those callbacks for each member. A false
 * from any callback travels straight up to ReadCompactRecord. Values are stored as they are read,
 * so a failure part way leaves the earlier ones in place.
 */
#include "game/core/save/CompactRecordReader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "game/core/save/PlayerData.h"

namespace game::record {

namespace {

// A cursor over text it does not own: the characters must outlive the scanner and the string views
// it hands out. After a false the position may lie anywhere inside the failed construct, so
// callers give up rather than try another form.
class CompactScanner {
public:
    explicit CompactScanner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool AtEnd() const { return at_ == end_; }

    // A string of printable ASCII without escapes; anything else is left to the full reader.
    bool String(std::string_view& text) {
        if (!Take('"')) return false;
        const char* start = at_;
        for (; at_ != end_ && *at_ != '"'; ++at_) {
            auto c = static_cast<unsigned char>(*at_);
            if (c < 0x20 || c >= 0x7f || c == '\\') return false;
        }
        if (at_ == end_) return false;
        // Without escapes the raw characters are the value, so a view into the input is enough and
        // nothing is copied.
        text = std::string_view(start, static_cast<size_t>(at_ - start));
        ++at_;
        return true;
    }

    // -?(0|[1-9][0-9]*) within 32 bits. A fraction or exponent fails at the caller's next
    // structural character.
    bool Int(int32_t& value) {
        // Works on a copy of the position, so a refused number leaves both at_ and value
        // unchanged.
        const char* at = at_;
        bool negative = at != end_ && *at == '-';
        if (negative) ++at;
        const char* digits = at;
        const char* limit = digits + std::min<std::ptrdiff_t>(end_ - digits, 11);  // 11 digits cannot overflow
        int64_t wide = 0;
        // The subtraction is unsigned: a character below '0' wraps to a huge number, so the single
        // comparison with 9 rejects both sides.
        for (unsigned digit; at != limit && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9; ++at)
            wide = wide * 10 + digit;
        auto count = at - digits;
        // Looking at up to 11 digits lets an overlong number be seen and refused here instead of
        // being cut to 10. "0" passes, "007" does not.
        if (count == 0 || count > 10 || (count > 1 && *digits == '0')) return false;
        if (negative) wide = -wide;
        // The sign is applied before this test, so -2147483648 is accepted while 2147483648 is
        // refused.
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
        value = static_cast<int32_t>(wide);
        at_ = at;
        return true;
    }

    // How many elements the list of integers here holds, by its commas, and how many entries
    // the object of such lists here holds, by their closing brackets: capacity hints only,
    // read ahead without checking the form.
    size_t IntListLength() const {
        const char* close = Ahead(']');
        // Expects to stand on the '['. For "[1,2,3]" the distance to ']' is 6 and there are 2
        // commas, hence 3; for "[]" the distance is 1, hence 0.
        return close - at_ > 1 ? static_cast<size_t>(std::count(at_, close, ',')) + 1 : 0;
    }
    size_t ListEntries() const { return static_cast<size_t>(std::count(at_, Ahead('}'), ']')); }

    // [e, e, ...] with element reading one element.
    template <class Element>
    bool List(Element element) {
        if (!Take('[')) return false;
        // Only a list that closes at once may lack an element: after a comma one must follow, so
        // with Ints "[1,]" fails in Int.
        if (Take(']')) return true;
        do {
            if (!element()) return false;
        } while (Take(','));
        return Take(']');
    }

    // {"k": v, ...} with entry reading the value of key k.
    template <class Entry>
    bool Object(Entry entry) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            // The order matters: entry starts just after the colon and must consume the whole
            // value, as the next character has to be ',' or '}'.
            if (!String(key) || !Take(':') || !entry(key)) return false;
        } while (Take(','));
        return Take('}');
    }

    bool Ints(OrderedSet<int32_t>& into) {
        return List([&] {
            int32_t value = 0;
            if (!Int(value)) return false;
            into.Add(value);
            return true;
        });
    }

private:
    // Without a match this gives end_, so the counts above stay within the text.
    const char* Ahead(char c) const {
        const void* found = std::memchr(at_, c, static_cast<size_t>(end_ - at_));
        return found ? static_cast<const char*>(found) : end_;
    }

    const char* at_;
    const char* end_;
};

// The whole key must be a number that fits 32 bits: "12" gives 12, while "12a" fails because
// parsing stops before the end.
bool LevelKey(std::string_view key, int32_t& level) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    return !key.empty() && ec == std::errc{} && end == key.data() + key.size();
}

// Expects the scanner at the member's value. Members with a case of their own go into data; the
// rest are read as integers and stored in ints at the index of their enum value.
bool ReadMember(CompactScanner& in, Member member, PlayerData& data, IntMembers& ints) {
    switch (member) {
        case Member::completedLevels:
            // The hint has to be taken before Ints moves the position past the list.
            data.completedLevels.Reserve(in.IntListLength());
            return in.Ints(data.completedLevels);
        case Member::flags:
            return in.List([&] {
                std::string_view flag;
                if (!in.String(flag)) return false;
                data.flags.Add(std::string(flag));
                return true;
            });
        case Member::hintsOpened:
            data.hintsOpened.Reserve(in.ListEntries());
            return in.Object([&](std::string_view key) {
                int32_t level = 0;
                if (!LevelKey(key, level)) return false;
                OrderedSet<int32_t>& hints = data.hintsOpened[level];
                hints.Clear();  // a repeated key's entry replaces the earlier one in its place
                return in.Ints(hints);
            });
        case Member::selectedPets:
            return in.Object([&](std::string_view key) {
                std::optional<PlayerData::PetType> pet = PlayerData::ParsePetType(key);
                int32_t costume = 0;
                // An unknown pet name declines the whole record instead of being skipped.
                if (!pet || !in.Int(costume)) return false;
                data.selectedPets.Set(*pet, costume);
                return true;
            });
        case Member::unlockedPets:
            return in.Object([&](std::string_view key) {
                std::optional<PlayerData::PetType> pet = PlayerData::ParsePetType(key);
                if (!pet) return false;
                OrderedSet<int32_t>& costumes = data.unlockedPets[*pet];
                costumes.Clear();
                return in.Ints(costumes);
            });
        default: {
            int32_t value = 0;
            if (!in.Int(value)) return false;
            ints[static_cast<size_t>(member)] = value;
            return true;
        }
    }
}

}  // namespace

bool ReadCompactRecord(std::string_view json, PlayerData& data, IntMembers& ints) {
    CompactScanner in(json);
    bool any = false;  // an object without members is no record: the full reader says so
    bool read = in.Object([&](std::string_view name) {
        std::optional<Member> member = ExactMember(name);
        any = true;
        // An unrecognised name yields false here, which ends the object and the read.
        return member && ReadMember(in, *member, data, ints);
    });
    // Even a single space or line break after the closing brace makes the text decline.
    return read && any && in.AtEnd();
}

}  // namespace game::record
