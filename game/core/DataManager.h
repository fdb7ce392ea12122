#pragma once
// The persistent owner of the game's data: the player record and when it is loaded and
// saved, the position in the level order, the level tables, and the shared assets the
// editor puts on it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/core/save/OrderedMap.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/StoredFlag.h"

namespace game {

// A font of the rich-text renderer for one language.
struct LanguageFont {
    int language = 0;
    std::string font;
    static void Describe(engine::TypeBuilder<LanguageFont>& t);
};

// A replacement font and material for a font.
struct FontMaterial {
    std::string from;
    std::string font;
    std::string material;
    static void Describe(engine::TypeBuilder<FontMaterial>& t);
};

// The pictures of a pet, indexed by costume.
struct PetSprites {
    int pet = 0;
    std::vector<std::string> sprites;
    static void Describe(engine::TypeBuilder<PetSprites>& t);
};

class DataManager : public engine::Behaviour {
public:
    static constexpr std::string_view NOTIFICATION_PERMISSION_SAVE_KEY = "att_notif_fcm";

    // Editor-set assets.
    engine::Ref<engine::GameObject> correctIconTemplate, wrongIconTemplate;
    engine::Ref<engine::GameObject> bonusCorrectIconTemplate, bonusWrongIconTemplate;
    std::vector<LanguageFont> fontsBold, fontsregular;
    std::vector<FontMaterial> fontMaps;
    std::vector<PetSprites> petSprites;
    // A full level-reward bar waits for its reward on the home screen; kept in the
    // preferences, so that a reward pending when the game ends is still paid.
    StoredFlag ShouldGiveProgressBarReward{"rewarded_bar_reward_pending"};

    static void Describe(engine::TypeBuilder<DataManager>& t);

    static DataManager* instance();

    // The live player record, loaded from storage on first read.
    static PlayerData& playerData();
    static void LoadPlayerData();
    static void SavePlayerData();
    static void ResetPlayerData();

    // The position in the level order; -1 stored stands for the player's LastReachedLevel.
    static int currentLevel();
    static void setCurrentLevel(int value);
    static int GetLevelOrderCount();
    // The scene name at index; also sets the router's main level number for a "Level<N>"
    // name. Out of range throws std::out_of_range.
    static std::string GetLevelNameByIndex(int index);
    // The scene name at index, or "" out of range; no side effect.
    static std::string PeekLevelNameByIndex(int index);
    static int GetLevelOrderIndexOf(std::string_view levelName);
    static const OrderedMap<std::string, int>& logicPlaces();
    static const OrderedMap<std::string, int>& actionOrder();
    static const std::vector<std::string>& levelOrder();

    static bool IsTemp50Sale();
    static bool IsTemp25Sale();
    static bool IsTemp20Sale();
    static bool IsTemp10Sale();

    // Calls into the floors above, which install them where they are linked in: what the first
    // frame starts (the notifications, the ads, the achievements, the shop's return), in the
    // order installed, and the scene router, told the main level number of a "Level<N>" name
    // resolved from the level order.
    struct Hooks {
        static std::vector<std::function<void()>>& firstFrame();
        static std::function<void(int)>& mainLevelResolved();
    };

    static inline bool playingActionLevels = false;

    // Forgets the static state, as at the start of a run.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine FirstFrame();
    static bool IsSaleUntil(std::string_view key);
};

}  // namespace game
