// The JSON form of PlayerData: compact, members in a fixed order, sets and maps in the order
// their elements were added. Reading fills a fresh record and is lenient about names
// (letter case, unknown members) but strict about values, so that damage is not mistaken
// for data.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/core/save/PlayerData.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

enum class Member {
    coins, gems, hammers, completedLevels, lastReachedLevel, lastPlayedLevel,
    hintsOpened, flags, selectedPets, unlockedPets, activeActionLevel,
};

constexpr std::array<std::string_view, 11> kMemberNames{
    "coins", "gems", "hammers", "completedLevels", "lastReachedLevel", "lastPlayedLevel",
    "hintsOpened", "flags", "selectedPets", "unlockedPets", "activeActionLevel",
};

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw SaveStoreError("player record: \"" + std::string(where) + "\" " + std::string(what));
}

Json IntArray(const OrderedSet<int32_t>& items) {
    Json array = Json::array();
    for (int32_t item : items) array.push_back(item);
    return array;
}

Json PetObject(const OrderedMap<PlayerData::PetType, Json>& values) {
    Json object = Json::object();
    for (const auto& [pet, value] : values) object[std::string(PlayerData::PetName(pet))] = value;
    return object;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<Member> MatchMember(std::string_view name) {
    for (size_t i = 0; i < kMemberNames.size(); ++i)
        if (name == kMemberNames[i]) return static_cast<Member>(i);
    for (size_t i = 0; i < kMemberNames.size(); ++i)
        if (EqualsIgnoreCase(name, kMemberNames[i])) return static_cast<Member>(i);
    return std::nullopt;
}

int32_t ReadInt(const Json& value, std::string_view where) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (n >= kMin && n <= kMax) return static_cast<int32_t>(n);
    } else if (value.is_number_float()) {
        auto n = value.get<double>();
        if (std::trunc(n) == n && n >= kMin && n <= kMax) return static_cast<int32_t>(n);
    }
    Fail(where, "must hold 32-bit integers, found " + value.dump());
}

int32_t ParseIntKey(const std::string& key, std::string_view where) {
    int32_t number = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty())
        Fail(where, "has a member \"" + key + "\" that is not a 32-bit level number");
    return number;
}

PlayerData::PetType ParsePetKey(const std::string& key, std::string_view where) {
    std::optional<PlayerData::PetType> pet = PlayerData::ParsePetType(key);
    if (!pet) Fail(where, "has a member \"" + key + "\" that is no pet");
    return *pet;
}

const Json& Expect(const Json& value, bool ok, std::string_view where, std::string_view kind) {
    if (!ok) Fail(where, "must be " + std::string(kind));
    return value;
}

void AddInts(OrderedSet<int32_t>& set, const Json& value, std::string_view where) {
    for (const Json& item : Expect(value, value.is_array(), where, "an array").get_ref<const Json::array_t&>())
        set.Add(ReadInt(item, where));
}

OrderedSet<int32_t> ReadIntSet(const Json& value, std::string_view where) {
    OrderedSet<int32_t> set;
    AddInts(set, value, where);
    return set;
}

void AddStrings(OrderedSet<std::string>& set, const Json& value, std::string_view where) {
    for (const Json& item : Expect(value, value.is_array(), where, "an array").get_ref<const Json::array_t&>())
        set.Add(Expect(item, item.is_string(), where, "an array of strings").get<std::string>());
}

// Map entries of the text replace entries of the same key and leave the others alone.
template <class K, class ParseKey, class ReadValue, class V>
void MergeObject(OrderedMap<K, V>& map, const Json& value, std::string_view where, ParseKey parseKey,
                 ReadValue readValue) {
    Expect(value, value.is_object(), where, "an object");
    for (const auto& [key, entry] : value.items()) map.Set(parseKey(key, where), readValue(entry, where));
}

void ReadMember(PlayerData& data, int32_t& coins, int32_t& gems, int32_t& hammers, int32_t& lastReached,
                Member member, const Json& value) {
    std::string_view where = kMemberNames[static_cast<size_t>(member)];
    switch (member) {
        case Member::coins: coins = ReadInt(value, where); break;
        case Member::gems: gems = ReadInt(value, where); break;
        case Member::hammers: hammers = ReadInt(value, where); break;
        case Member::completedLevels: AddInts(data.completedLevels, value, where); break;
        case Member::lastReachedLevel: lastReached = ReadInt(value, where); break;
        case Member::lastPlayedLevel: data.lastPlayedLevel = ReadInt(value, where); break;
        case Member::hintsOpened: MergeObject(data.hintsOpened, value, where, ParseIntKey, ReadIntSet); break;
        case Member::flags: AddStrings(data.flags, value, where); break;
        case Member::selectedPets: MergeObject(data.selectedPets, value, where, ParsePetKey, ReadInt); break;
        case Member::unlockedPets: MergeObject(data.unlockedPets, value, where, ParsePetKey, ReadIntSet); break;
        case Member::activeActionLevel: data.activeActionLevel = ReadInt(value, where); break;
    }
}

}  // namespace

std::string PlayerData::ToJson() const {
    Json hints = Json::object();
    for (const auto& [level, indexes] : hintsOpened) hints[std::to_string(level)] = IntArray(indexes);
    OrderedMap<PetType, Json> selected, unlocked;
    for (const auto& [pet, costume] : selectedPets) selected.Set(pet, costume);
    for (const auto& [pet, costumes] : unlockedPets) unlocked.Set(pet, IntArray(costumes));
    Json flagArray = Json::array();
    for (const std::string& flag : flags) flagArray.push_back(flag);

    Json record = Json::object();
    record["coins"] = coins;
    record["gems"] = gems;
    record["hammers"] = hammers;
    record["completedLevels"] = IntArray(completedLevels);
    record["lastReachedLevel"] = lastReachedLevel;
    record["lastPlayedLevel"] = lastPlayedLevel;
    record["hintsOpened"] = std::move(hints);
    record["flags"] = std::move(flagArray);
    record["selectedPets"] = PetObject(selected);
    record["unlockedPets"] = PetObject(unlocked);
    record["activeActionLevel"] = activeActionLevel;
    try {
        return record.dump();
    } catch (const Json::exception& e) {
        throw SaveStoreError(std::string("player record cannot be written (a flag is not UTF-8?): ") + e.what());
    }
}

PlayerData PlayerData::FromJson(std::string_view json) {
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) throw SaveStoreError("player record: not valid JSON");
    if (!root.is_object()) throw SaveStoreError("player record: expected a JSON object");
    PlayerData data;
    for (const auto& [name, value] : root.items()) {
        std::optional<Member> member = MatchMember(name);
        if (!member || value.is_null()) continue;  // unknown members are ignored, null keeps the default
        ReadMember(data, data.coins, data.gems, data.hammers, data.lastReachedLevel, *member, value);
    }
    return data;
}

}  // namespace game
