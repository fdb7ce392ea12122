/*
 * Holds the game's data in one static state that fills on demand: the player record through
 * PlayerDataLoader, the level tables from JSON text resources. The static methods work on that
 * state without needing a component, while the single surviving component runs the first-frame
 * hooks and saves when the application pauses. A table that is missing or malformed throws, and
 * nothing is cached for it, so the next call reads it again.
 */
#include "game/core/DataManager.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "game/core/LevelNames.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/core/save/PreferenceHelpers.h"

namespace game {
namespace {

// An empty optional means not loaded yet, which differs from a table that was loaded and has no
// entries.
struct DataManagerState {
    engine::Ref<DataManager> instance;
    std::optional<PlayerData> playerData;
    int currentLevel = -1;
    std::optional<std::vector<std::string>> levelOrder;
    std::optional<OrderedMap<std::string, int>> logicPlaces;
    std::optional<OrderedMap<std::string, int>> actionOrder;
    bool languageListener = false;
};

// Built on the first call, so it is ready whatever the order in which other static objects are
// initialised.
DataManagerState& dataManagerState() {
    static DataManagerState s;
    return s;
}

// ordered_json keeps the keys in the order of the file; the plain json type would sort them by
// name.
nlohmann::ordered_json ReadTable(std::string_view name) {
    auto text = engine::Resources::LoadText(name);
    if (!text) throw std::runtime_error("the level table \"" + std::string(name) + ".json\" is missing");
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("the level table \"" + std::string(name) + ".json\" is not valid JSON: " + e.what());
    }
}

OrderedMap<std::string, int> ReadIntMap(std::string_view name) {
    auto j = ReadTable(name);
    if (!j.is_object()) throw std::runtime_error("the level table \"" + std::string(name) + ".json\" must be an object");
    OrderedMap<std::string, int> out;
    for (auto& [k, v] : j.items()) {
        // Only whole numbers pass: 3 is accepted, while 3.0 is parsed as a floating-point value
        // and refused like text.
        if (!v.is_number_integer())
            throw std::runtime_error("the level table \"" + std::string(name) + ".json\": \"" + k + "\" is not a number");
        out[k] = v.get<int>();
    }
    return out;
}

}  // namespace

void LanguageFont::Describe(engine::TypeBuilder<LanguageFont>& t) {
    t.Field("language", &LanguageFont::language).Field("font", &LanguageFont::font);
}
void FontMaterial::Describe(engine::TypeBuilder<FontMaterial>& t) {
    t.Field("from", &FontMaterial::from).Field("font", &FontMaterial::font).Field("material", &FontMaterial::material);
}
void PetSprites::Describe(engine::TypeBuilder<PetSprites>& t) {
    t.Field("pet", &PetSprites::pet).Field("sprites", &PetSprites::sprites);
}

void DataManager::Describe(engine::TypeBuilder<DataManager>& t) {
    t.Field("correctIconTemplate", &DataManager::correctIconTemplate)
        .Field("wrongIconTemplate", &DataManager::wrongIconTemplate)
        .Field("bonusCorrectIconTemplate", &DataManager::bonusCorrectIconTemplate)
        .Field("bonusWrongIconTemplate", &DataManager::bonusWrongIconTemplate)
        .Field("fontsBold", &DataManager::fontsBold)
        .Field("fontsregular", &DataManager::fontsregular)
        .Field("fontMaps", &DataManager::fontMaps)
        .Field("petSprites", &DataManager::petSprites);
}
ENGINE_REGISTER_COMPONENT(DataManager);

DataManager* DataManager::instance() { return dataManagerState().instance.tryGet(); }

// The reference points into the static state. ResetPlayerData destroys the record it refers to, so
// fetch it again after a reset instead of keeping it.
PlayerData& DataManager::playerData() {
    if (!dataManagerState().playerData) LoadPlayerData();
    return *dataManagerState().playerData;
}

void DataManager::LoadPlayerData() { dataManagerState().playerData = PlayerDataLoader::Load(); }

// Goes through playerData(), so a save before the first read loads the record and then writes it.
void DataManager::SavePlayerData() { PlayerDataLoader::Save(playerData()); }

// Drops only the copy in memory, unsaved changes included; the next playerData() call loads from
// storage again.
void DataManager::ResetPlayerData() { dataManagerState().playerData.reset(); }

// While -1 is stored the record is asked on each call, so the result follows the player's progress
// until setCurrentLevel fixes another value.
int DataManager::currentLevel() {
    return dataManagerState().currentLevel == -1 ? playerData().LastReachedLevel() : dataManagerState().currentLevel;
}

void DataManager::setCurrentLevel(int value) { dataManagerState().currentLevel = value; }

const std::vector<std::string>& DataManager::levelOrder() {
    if (!dataManagerState().levelOrder) {
        auto j = ReadTable("level_order");
        if (!j.is_array()) throw std::runtime_error("the level table \"level_order.json\" must be an array");
        std::vector<std::string> names;
        for (auto& v : j) {
            if (!v.is_string()) throw std::runtime_error("the level table \"level_order.json\" holds a non-text entry");
            names.push_back(v.get<std::string>());
        }
        // Stored only after every entry has passed the check, so a bad entry cannot leave a partly
        // filled order behind.
        dataManagerState().levelOrder = std::move(names);
    }
    return *dataManagerState().levelOrder;
}

int DataManager::GetLevelOrderCount() { return static_cast<int>(levelOrder().size()); }

std::string DataManager::GetLevelNameByIndex(int index) {
    const auto& order = levelOrder();
    if (index < 0 || index >= static_cast<int>(order.size()))
        throw std::out_of_range("level index " + std::to_string(index) + " is outside the level order of " +
                                std::to_string(order.size()));
    const std::string& name = order[static_cast<size_t>(index)];
    // "Level12" reports 12 to the hook, a name without the "Level" prefix reports nothing, and one
    // with the prefix but no readable number reports 0. With no hook installed the name is still
    // returned.
    if (auto n = LevelNames::MainLevelNumberOrZero(name))
        if (const auto& resolved = Hooks::mainLevelResolved()) resolved(*n);
    return name;
}

std::string DataManager::PeekLevelNameByIndex(int index) {
    const auto& order = levelOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return order[static_cast<size_t>(index)];
}

// Exact, case-sensitive match; a name listed twice gives its first position. Check for -1 before
// passing the result to setCurrentLevel, where -1 selects the last reached level.
int DataManager::GetLevelOrderIndexOf(std::string_view levelName) {
    const auto& order = levelOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == levelName) return static_cast<int>(i);
    return -1;
}

const OrderedMap<std::string, int>& DataManager::logicPlaces() {
    if (!dataManagerState().logicPlaces) dataManagerState().logicPlaces = ReadIntMap("logic_places");
    return *dataManagerState().logicPlaces;
}

const OrderedMap<std::string, int>& DataManager::actionOrder() {
    if (!dataManagerState().actionOrder) dataManagerState().actionOrder = ReadIntMap("action_order");
    return *dataManagerState().actionOrder;
}

// The minimum date is the fallback, so a key without a stored date compares as long past and means
// no sale. The comparison is strict: a sale is over at the very moment it names.
bool DataManager::IsSaleUntil(std::string_view key) {
    try {
        engine::DateTime until = PreferenceHelpers::GetDateTime(key, engine::DateTime::MinValue());
        return until > engine::DateTime::Now();
    } catch (const std::exception& e) {
        // A damaged sale date counts as no sale; hint purchases go on at the full price.
        engine::Log::WarningF("The hint sale date \"{}\" cannot be read ({}); no sale", key, e.what());
        return false;
    }
}

bool DataManager::IsTemp50Sale() { return IsSaleUntil("hint_sale50_until"); }
bool DataManager::IsTemp25Sale() { return IsSaleUntil("hint_sale25_until"); }
bool DataManager::IsTemp20Sale() { return IsSaleUntil("hint_sale20_until"); }
bool DataManager::IsTemp10Sale() { return IsSaleUntil("hint_sale10_until"); }

std::vector<std::function<void()>>& DataManager::Hooks::firstFrame() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::function<void(int)>& DataManager::Hooks::mainLevelResolved() {
    static std::function<void(int)> hook;
    return hook;
}

// The hooks live in statics of their own, outside the state, and so stay installed.
void DataManager::ResetForTests() {
    dataManagerState() = DataManagerState{};
    playingActionLevels = false;
}

// The first instance wins: a later one destroys its own game object and returns before it touches
// the shared state or the frame rate.
void DataManager::Awake() {
    if (dataManagerState().instance && dataManagerState().instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    dataManagerState().instance = engine::Ref<DataManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::setTargetFrameRate(engine::Screen::refreshRate());
}

// A duplicate is not the registered instance, so it cannot run the first-frame hooks a second
// time.
void DataManager::Start() {
    if (dataManagerState().instance.tryGet() == this) StartCoroutine(FirstFrame());
}

// Runs the hooks one after another without waiting between them; co_return is what makes this a
// coroutine. A hook that throws keeps the later ones from running.
engine::Routine DataManager::FirstFrame() {
    for (const auto& hook : Hooks::firstFrame()) hook();
    co_return;
}

// Resuming does nothing; only going into the pause writes the record.
void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    SavePlayerData();
    engine::Log::Info("Data saved");
}

}  // namespace game
