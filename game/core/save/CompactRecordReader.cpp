#include "game/core/save/CompactRecordReader.h"

#include <charconv>
#include <limits>
#include <string>

#include "game/core/save/PlayerData.h"

namespace game::record {

namespace {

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
        text = std::string_view(start, static_cast<size_t>(at_ - start));
        ++at_;
        return true;
    }

    // -?(0|[1-9][0-9]*) within 32 bits. A fraction or exponent fails at the caller's next
    // structural character.
    bool Int(int32_t& value) {
        const char* start = at_;
        if (at_ != end_ && *at_ == '-') ++at_;
        const char* digits = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        auto count = at_ - digits;
        if (count == 0 || count > 10 || (count > 1 && *digits == '0')) return false;
        int64_t wide = 0;
        std::from_chars(start, at_, wide);
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
        value = static_cast<int32_t>(wide);
        return true;
    }

    // [e, e, ...] with element reading one element.
    template <class Element>
    bool List(Element element) {
        if (!Take('[')) return false;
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
    const char* at_;
    const char* end_;
};

bool LevelKey(std::string_view key, int32_t& level) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    return !key.empty() && ec == std::errc{} && end == key.data() + key.size();
}

bool ReadMember(CompactScanner& in, Member member, PlayerData& data, IntMembers& ints) {
    switch (member) {
        case Member::completedLevels: return in.Ints(data.completedLevels);
        case Member::flags:
            return in.List([&] {
                std::string_view flag;
                if (!in.String(flag)) return false;
                data.flags.Add(std::string(flag));
                return true;
            });
        case Member::hintsOpened:
            return in.Object([&](std::string_view key) {
                int32_t level = 0;
                OrderedSet<int32_t> hints;
                if (!LevelKey(key, level) || !in.Ints(hints)) return false;
                data.hintsOpened.Set(level, std::move(hints));
                return true;
            });
        case Member::selectedPets:
            return in.Object([&](std::string_view key) {
                std::optional<PlayerData::PetType> pet = PlayerData::ParsePetType(key);
                int32_t costume = 0;
                if (!pet || !in.Int(costume)) return false;
                data.selectedPets.Set(*pet, costume);
                return true;
            });
        case Member::unlockedPets:
            return in.Object([&](std::string_view key) {
                std::optional<PlayerData::PetType> pet = PlayerData::ParsePetType(key);
                OrderedSet<int32_t> costumes;
                if (!pet || !in.Ints(costumes)) return false;
                data.unlockedPets.Set(*pet, std::move(costumes));
                return true;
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
    bool read = in.Object([&](std::string_view name) {
        std::optional<Member> member = ExactMember(name);
        return member && ReadMember(in, *member, data, ints);
    });
    return read && in.AtEnd();
}

}  // namespace game::record
