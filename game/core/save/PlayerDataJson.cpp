// The JSON form of PlayerData: compact, members in a fixed order, sets and maps in the order
// their elements were added. Reading fills a fresh record and is lenient about names
// (letter case, unknown members). A value it cannot take (a wrong type, an unknown pet, a
// number out of range) is either an error or, when the caller collects problems, passed over
// with the member's default kept, so that one bad member does not cost the whole record.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/core/save/CompactRecordReader.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/PlayerRecordMembers.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

using namespace record;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw SaveStoreError("player record: \"" + std::string(where) + "\" " + std::string(what));
}

// Writes the compact form directly; text goes through the JSON library for its escaping.
class JsonWriter {
public:
    // Text ending in "{" or "[" opens a container, whose first element takes no comma.
    JsonWriter& Raw(std::string_view text) {
        text_ += text;
        first_ = !text.empty() && (text.back() == '{' || text.back() == '[');
        return *this;
    }
    // A comma before every element of an array or object but the first.
    JsonWriter& Separator() {
        if (!first_) text_ += ',';
        first_ = false;
        return *this;
    }
    JsonWriter& Int(int32_t value) {
        char digits[16];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        text_.append(digits, result.ptr);
        return *this;
    }
    JsonWriter& Ints(const OrderedSet<int32_t>& items) {
        Raw("[");
        for (int32_t item : items) Separator().Int(item);
        return Raw("]");
    }
    // Printable ASCII without quotes or backslashes is written as it is, as the library
    // would write it; other text goes through the library for its escapes and UTF-8 check.
    JsonWriter& String(const std::string& value) {
        bool plain = std::all_of(value.begin(), value.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
        });
        if (plain) {
            text_ += '"';
            text_ += value;
            text_ += '"';
            return *this;
        }
        try {
            text_ += Json(value).dump();
        } catch (const Json::exception& e) {
            throw SaveStoreError(std::string("player record cannot be written: ") + e.what());
        }
        return *this;
    }
    JsonWriter& Key(std::string_view name) {
        text_ += '"';
        text_ += name;
        return Raw("\":");
    }
    void Reserve(size_t size) { text_.reserve(size); }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
    bool first_ = false;
};

bool NamesMatchIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Exact names first, then names that differ only in letter case.
std::optional<Member> MatchMember(std::string_view name) {
    if (std::optional<Member> exact = ExactMember(name)) return exact;
    for (size_t i = 0; i < kMemberNames.size(); ++i)
        if (NamesMatchIgnoringCase(name, kMemberNames[i])) return static_cast<Member>(i);
    return std::nullopt;
}

std::string_view KindOf(Member member) {
    switch (member) {
        case Member::completedLevels: return "an array of 32-bit integers";
        case Member::flags: return "an array of strings";
        case Member::selectedPets: return "an object of 32-bit integers by pet";
        case Member::hintsOpened: return "an object of arrays of 32-bit integers by level number";
        case Member::unlockedPets: return "an object of arrays of 32-bit integers by pet";
        default: return "a 32-bit integer";
    }
}

// Signed integers and integral floats within range; nullopt otherwise.
template <class N>
std::optional<int32_t> ToInt32(N value) {
    if constexpr (std::is_floating_point_v<N>) {
        if (!(std::trunc(value) == value)) return std::nullopt;
    }
    if (value < static_cast<N>(std::numeric_limits<int32_t>::min()) ||
        value > static_cast<N>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Fills a record from the parser's events, without building a document. Depth counts the
// open containers: 1 is the record, 2 a member's array or object, 3 a map entry's array.
// An unknown member's value, whatever its shape, is passed over.
class RecordReader {
public:
    using string_t = Json::string_t;

    RecordReader(PlayerData& data, IntMembers& ints, std::vector<std::string>* problems)
        : data_(data), ints_(ints), problems_(problems) {}

    bool null() {
        if (Skip(false)) return true;
        if (depth_ != 1) Misplaced();
        return true;  // a null member keeps its default
    }
    bool boolean(bool) { return Skip(false) || Misplaced(); }
    bool number_integer(Json::number_integer_t n) { return Number(ToInt32(n)); }
    bool number_unsigned(Json::number_unsigned_t n) {
        return Number(n <= static_cast<Json::number_unsigned_t>(INT32_MAX) ? std::optional(static_cast<int32_t>(n))
                                                                              : std::nullopt);
    }
    bool number_float(Json::number_float_t n, const string_t&) { return Number(ToInt32(n)); }
    bool string(string_t& text) {
        if (Skip(false)) return true;
        if (depth_ != 2 || member_ != Member::flags) return Misplaced();
        data_.flags.Add(text);
        return true;
    }
    bool binary(Json::binary_t&) { return Skip(false) || Misplaced(); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() {
        if (skipFrom_ == 0 && depth_ == 3) Commit();
        return Close();
    }
    bool key(string_t& name) {
        if (skipFrom_ != 0) return true;
        if (depth_ == 1) {
            member_ = MatchMember(name);
            skipNext_ = !member_;
            sawMember_ = sawMember_ || member_.has_value();
        } else {
            entryKey_ = name;
            // An entry under a key the map cannot take is passed over whole.
            bool known = member_ == Member::hintsOpened ? LevelKey().has_value() : PetKey().has_value();
            if (!known) {
                Problem(Where(), "has a member \"" + entryKey_ + "\" that is " +
                                     (member_ == Member::hintsOpened ? "not a 32-bit level number" : "no pet"));
                skipNext_ = true;
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw SaveStoreError(std::string("player record: not valid JSON: ") + e.what());
    }
    bool SawMember() const { return sawMember_; }

private:
    // True while the event belongs to an unknown member's value.
    bool Skip(bool opens) {
        if (skipFrom_ != 0) return true;
        if (!skipNext_) return false;
        skipNext_ = false;
        if (opens) skipFrom_ = depth_ + 1;
        return true;
    }
    bool Open(bool object) {
        if (Skip(true)) {
            ++depth_;
            return true;
        }
        if (depth_ == 0 && !object) throw SaveStoreError("player record: expected a JSON object");
        bool fits = depth_ == 0 || (depth_ == 1 && (object ? IsMapMember(*member_) : IsArrayMember(*member_))) ||
                    (depth_ == 2 && !object && (member_ == Member::hintsOpened || member_ == Member::unlockedPets));
        if (!fits) {
            Misplaced();
            skipFrom_ = depth_ + 1;  // the container is passed over
            ++depth_;
            return true;
        }
        if (depth_ == 2) pending_.Clear();
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        if (skipFrom_ != 0 && depth_ < skipFrom_) skipFrom_ = 0;
        return true;
    }
    bool Number(std::optional<int32_t> value) {
        if (Skip(false)) return true;
        if (depth_ == 0) throw SaveStoreError("player record: expected a JSON object");
        if (!value) {
            Problem(Where(), "must hold 32-bit integers");
            return true;
        }
        if (depth_ == 1 && IsIntMember(*member_)) ints_[static_cast<size_t>(*member_)] = *value;
        else if (depth_ == 2 && member_ == Member::completedLevels) data_.completedLevels.Add(*value);
        else if (depth_ == 2 && member_ == Member::selectedPets) data_.selectedPets.Set(*PetKey(), *value);
        else if (depth_ == 3) pending_.Add(*value);
        else Misplaced();
        return true;
    }
    // Map entries of the text replace entries of the same key and leave the others alone.
    void Commit() {
        if (member_ == Member::hintsOpened) data_.hintsOpened.Set(*LevelKey(), std::move(pending_));
        else data_.unlockedPets.Set(*PetKey(), std::move(pending_));
        pending_ = {};
    }
    std::optional<int32_t> LevelKey() const {
        int32_t level = 0;
        auto [end, ec] = std::from_chars(entryKey_.data(), entryKey_.data() + entryKey_.size(), level);
        if (entryKey_.empty() || ec != std::errc{} || end != entryKey_.data() + entryKey_.size()) return std::nullopt;
        return level;
    }
    std::optional<PlayerData::PetType> PetKey() const { return PlayerData::ParsePetType(entryKey_); }
    std::string_view Where() const { return member_ ? kMemberNames[static_cast<size_t>(*member_)] : "record"; }
    // A value out of place: an error, or a problem passed over.
    bool Misplaced() {
        if (depth_ == 0) throw SaveStoreError("player record: expected a JSON object");
        Problem(Where(), "must be " + std::string(KindOf(*member_)));
        return true;
    }
    void Problem(std::string_view where, std::string_view what) {
        if (!problems_) Fail(where, what);
        // fmt, not `"\"" + std::string(...)`: that front insert draws g++ 12's false -Wrestrict.
        problems_->push_back(fmt::format("\"{}\" {}", where, what));
    }

    PlayerData& data_;
    IntMembers& ints_;
    std::vector<std::string>* problems_;
    int depth_ = 0;
    int skipFrom_ = 0;
    bool skipNext_ = false;
    bool sawMember_ = false;
    std::optional<Member> member_;
    std::string entryKey_;
    OrderedSet<int32_t> pending_;
};

// Values that would send the game outside its tables are raised to the least one it can use:
// a level position below 0 (0: never finished a level), a level to resume at below 1, a
// costume below -1 (none chosen). Balances and the action level are not bounded below, as the
// game does not bound them (an unknown action level sends the player home).
void ClampOnRead(int32_t& value, int32_t least, std::string_view name, std::vector<std::string>* problems) {
    if (value >= least) return;
    if (problems)
        problems->push_back(fmt::format("\"{}\" {} is below {}; read as {}", name, value, least, least));
    value = least;
}

// A level past what the game can step on from without overflow is damage: the member keeps its
// default. Values below a level's least usable one are raised by ClampOnRead. Balances are read
// whole: the game's own awards stop at the 32-bit limit, so a balance there is the player's.
void SetAsideOutOfRange(IntMembers& ints, std::vector<std::string>* problems) {
    for (Member member : {Member::lastReachedLevel, Member::lastPlayedLevel, Member::activeActionLevel}) {
        std::optional<int32_t>& value = ints[static_cast<size_t>(member)];
        if (!value || *value <= kMaxLevelNumber) continue;
        const std::string_view name = kMemberNames[static_cast<size_t>(member)];
        const std::string what = fmt::format("{} is past {}, the greatest the game can use", *value, kMaxLevelNumber);
        if (!problems) Fail(name, what);
        problems->push_back(fmt::format("\"{}\" {}; its default is kept", name, what));
        value.reset();
    }
}

// Room for the record's text, so that writing it does not grow the text again and again:
// twelve characters at most per integer with its comma, seventeen per hints entry's level
// with its punctuation, quotes and a comma per flag (escapes aside), a little for the rest.
size_t JsonRoom(const PlayerData& data) {
    size_t size = 400 + 12 * data.completedLevels.Count();
    for (const auto& [level, indexes] : data.hintsOpened) size += 17 + 12 * indexes.Count();
    for (const std::string& flag : data.flags) size += 3 + flag.size();
    for (const auto& [pet, costumes] : data.unlockedPets) size += 12 * costumes.Count();
    return size;
}

}  // namespace

std::string PlayerData::ToJson() const {
    JsonWriter out;
    out.Reserve(JsonRoom(*this));
    out.Raw("{\"coins\":").Int(coins);
    out.Raw(",\"gems\":").Int(gems);
    out.Raw(",\"hammers\":").Int(hammers);
    out.Raw(",\"completedLevels\":").Ints(completedLevels);
    out.Raw(",\"lastReachedLevel\":").Int(lastReachedLevel);
    out.Raw(",\"lastPlayedLevel\":").Int(lastPlayedLevel);
    out.Raw(",\"hintsOpened\":{");
    for (const auto& [level, indexes] : hintsOpened) out.Separator().Raw("\"").Int(level).Raw("\":").Ints(indexes);
    out.Raw("},\"flags\":[");
    for (const std::string& flag : flags) out.Separator().String(flag);
    out.Raw("],\"selectedPets\":{");
    for (const auto& [pet, costume] : selectedPets) out.Separator().Key(PetName(pet)).Int(costume);
    out.Raw("},\"unlockedPets\":{");
    for (const auto& [pet, costumes] : unlockedPets) out.Separator().Key(PetName(pet)).Ints(costumes);
    out.Raw("},\"activeActionLevel\":").Int(activeActionLevel).Raw("}");
    return out.Take();
}

PlayerData PlayerData::FromJson(std::string_view json) { return FromJson(json, nullptr); }

PlayerData PlayerData::FromJson(std::string_view json, std::vector<std::string>* problems) {
    PlayerData data;
    IntMembers ints;
    if (!ReadCompactRecord(json, data, ints)) {
        // Not in the form the game writes: the full reader reads it or says what is wrong.
        data = PlayerData();
        ints = {};
        RecordReader reader(data, ints, problems);
        if (!Json::sax_parse(json, &reader)) throw SaveStoreError("player record: not valid JSON");
        if (!reader.SawMember()) throw SaveStoreError("player record: it holds none of the record's members");
    }
    SetAsideOutOfRange(ints, problems);
    auto apply = [&ints](Member member, int32_t& field) {
        if (auto value = ints[static_cast<size_t>(member)]) field = *value;
    };
    apply(Member::coins, data.coins);
    apply(Member::gems, data.gems);
    apply(Member::hammers, data.hammers);
    apply(Member::lastReachedLevel, data.lastReachedLevel);
    apply(Member::lastPlayedLevel, data.lastPlayedLevel);
    apply(Member::activeActionLevel, data.activeActionLevel);
    ClampOnRead(data.lastReachedLevel, 0, "lastReachedLevel", problems);
    ClampOnRead(data.lastPlayedLevel, 1, "lastPlayedLevel", problems);
    for (PetType pet : AllPets)
        if (const int32_t* costume = data.selectedPets.Find(pet); costume && *costume < -1) {
            int32_t value = *costume;
            ClampOnRead(value, -1, "selectedPets." + std::string(PetName(pet)), problems);
            data.selectedPets.Set(pet, value);
        }
    return data;
}

}  // namespace game
