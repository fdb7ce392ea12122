// The option tables a debug panel reads, and the options that erase: only builds with the
// development option have them.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/services/DebugOptions.h"
#include "game/services/GameDebugOptions.h"
#include "game/services/ServicesStartup.h"
#include "game/services/debug/GameDebugPanels.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "kit/debug/QaPairingDebugOptions.h"
#include "kit/debug/ZelvoDebugOptions.h"

namespace game {
namespace {

using Kind = DebugOption::Kind;
using Name = DebugOptions::DisplayNameAttribute;
using Sort = DebugOptions::SortAttribute;

// The services' start-up puts the options into the debug panel's registry.
[[maybe_unused]] const bool debugPanelsRegisteredAtStart = [] {
    // The constant exists so that this runs during static initialization. It only queues Register;
    // the registry itself is not touched until the start-up runs its hooks.
    ServicesStartup::beforeFirstSceneHooks().push_back(&GameDebugPanels::Register);
    return true;
}();

// The helpers are marked maybe_unused because the tables that call them are compiled in
// development builds alone. The kind is left at DebugOption's default, and an option without a
// sort is listed after the sorted ones of its category.
[[maybe_unused]] DebugOption Action(const char* category, const char* member, void (*run)(), std::optional<Name> name = {},
                                    std::optional<Sort> sort = {}) {
    DebugOption o;
    o.category = category;
    o.member = member;
    o.displayName = std::move(name);
    o.sort = sort;
    o.run = run;
    return o;
}

// Builds a True/False field. The getter and setter are plain function pointers, so only static
// functions or lambdas without captures fit.
[[maybe_unused]] DebugOption Switch(const char* category, const char* member, bool (*get)(), void (*set)(bool), Name name, Sort sort) {
    DebugOption o;
    o.category = category;
    o.member = member;
    o.displayName = std::move(name);
    o.sort = sort;
    o.kind = Kind::Bool;
    o.read = [get] { return std::string(get() ? "True" : "False"); };
    // The lambda keeps the pointer to the member name, not a copy of its text, so the name must
    // outlive the option; the tables pass string literals.
    o.write = [set, member](const std::string& text) {
        std::string t = text;
        // The unsigned char parameter matters because tolower is undefined for negative values.
        // "ON" becomes "on" and switches on, while " on" with a space matches nothing, so the
        // setter is not called and the warning quotes the text as typed.
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (t == "true" || t == "1" || t == "on") return set(true);
        if (t == "false" || t == "0" || t == "off") return set(false);
        engine::Log::WarningF("[DebugOptions] {}: \"{}\" is not True or False", member, text);
    };
    return o;
}

// Builds a whole-number field. The accessors are template parameters so that they can be lambdas
// holding an instance, which the function pointers of Switch cannot do.
template <class Get, class Set>
[[maybe_unused]] DebugOption Number(const char* category, const char* member, Get get, Set set, Name name) {
    DebugOption o;
    o.category = category;
    o.member = member;
    o.displayName = std::move(name);
    o.kind = Kind::Int;
    o.read = [get] { return std::to_string(get()); };
    o.write = [set, member](const std::string& text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both checks are needed: "12a" parses as 12 without an error and is caught only because
        // the end stops at the "a". An empty text, "+5" or a number too large for int reports an
        // error. In each case the setter is not called.
        if (error != std::errc() || end != text.data() + text.size())
            return engine::Log::WarningF("[DebugOptions] {}: \"{}\" is not a whole number", member, text);
        set(value);
    };
    return o;
}

}  // namespace

#ifdef PUZZLE_DEVELOPMENT_BUILD

// Stored preferences are erased and saved first, then the player data is reset, and the scene load
// comes last so that the boot scene is requested after both are cleared. DeleteAll is not limited
// to progress keys, so other preferences go as well.
void DebugOptions::ResetProgress() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    DataManager::ResetPlayerData();
    engine::Log::Info("Progress reset (fresh install). Reloading boot scene...");
    engine::SceneManager::LoadScene("StartingScene");
}

std::vector<DebugOption> DebugOptions::Options() {
    using D = DebugOptions;
    // The position of a category's first entry decides its place in the panel; the digits in names
    // such as "1. Currency" are not used for sorting, so "Admob" comes before it. Entries without
    // a sort keep the order written here.
    std::vector<DebugOption> all = {
        Action("Notification Test", "Local_Notification_Test", &D::Local_Notification_Test),
        Action("Notification Test", "List_Notifications", &D::List_Notifications),
        Action("Mini Games Test", "OpenSlotMachine", &D::OpenSlotMachine),
        Action("Mini Games Test", "OpenKickTheChest", &D::OpenKickTheChest),
        Action("Mini Games Test", "OpenLuckyBall", &D::OpenLuckyBall),
        Action("Mini Games Test", "OpenShakeTheTree", &D::OpenShakeTheTree),
        Action("Mini Games Test", "OpenTrickyClown", &D::OpenTrickyClown),
        Action("Mini Games Test", "OpenWheelScreen", &D::OpenWheelScreen),
        Action("Mini Games Test", "OpenWizardHats", &D::OpenWizardHats),
        Action("Mini Games Test", "PassRewardedAdsForMinigames", &D::PassRewardedAdsForMinigames),
        Action("Admob", "EnableAdmobAdInspector", &D::EnableAdmobAdInspector),
        Action("1. Currency", "Get5KBulbs", &D::Get5KBulbs, Name{"Get 5K Bulbs"}, Sort{0}),
        Action("1. Currency", "Get5KGems", &D::Get5KGems, Name{"Get 5K Gems"}, Sort{1}),
        Action("2. Progression", "UnlockAllLevels", &D::UnlockAllLevels, Name{"Unlock All Levels"}, Sort{0}),
        Action("2. Progression", "UnlockAllHints", &D::UnlockAllHints, Name{"Unlock All Hints"}, Sort{1}),
        Action("2. Progression", "ResetProgress", &D::ResetProgress, Name{"Reset Progress (Fresh Install)"}, Sort{2}),
        Action("3. Pets", "UnlockAllPets", &D::UnlockAllPets, Name{"Unlock All Pets"}, Sort{0}),
        Action("3. Pets", "LockAllPets", &D::LockAllPets, Name{"Lock All Pets"}, Sort{1}),
        Action("4. Achievements", "ShowAchievements", &D::ShowAchievements, Name{"Show Achievements"}),
        Switch("5. Ads", "InterstitialAdsEnabled", &D::InterstitialAdsEnabled, &D::SetInterstitialAdsEnabled,
               Name{"Interstitial Ads Enabled"}, Sort{0}),
        Switch("5. Ads", "RewardedAdsEnabled", &D::RewardedAdsEnabled, &D::SetRewardedAdsEnabled, Name{"Rewarded Ads Enabled"},
               Sort{1}),
        Switch("5. Ads", "InterstitialModeB", &D::InterstitialModeB, &D::SetInterstitialModeB, Name{"Mode B Interstitial"}, Sort{2}),
        Switch("5. Ads", "TallBannerLayout", &D::TallBannerLayout, &D::SetTallBannerLayout, Name{"Tall Banner Layout"}, Sort{2}),
        Switch("5. Ads", "RewardedShortcut", &D::RewardedShortcut, &D::SetRewardedShortcut, Name{"Rewarded Shortcut"}, Sort{2}),
        Action("5. Ads", "SetRewardedBar19", &D::SetRewardedBar19, Name{"Set Rewarded Bar = 19"}, Sort{5}),
        Action("5. Ads", "ShowMaxMediationDebugger", &D::ShowMaxMediationDebugger, Name{"MAX Mediation Debugger"}, Sort{6}),
        Action("Social Login", "GoogleSignIn", &D::GoogleSignIn),
        Action("Social Login", "FacebookSignIn", &D::FacebookSignIn),
        Action("Social Login", "AppleSignIn", &D::AppleSignIn),
        Action("Social Login", "PrintSocialLoginState", &D::PrintSocialLoginState),
        Action("Social Login", "PrintAuthTokenState", &D::PrintAuthTokenState),
        Action("Social Login", "PrintProgressSnapshot", &D::PrintProgressSnapshot),
        Action("Social Login", "PrintUnlockState", &D::PrintUnlockState),
        Action("Social Login", "VerifyUnlockRoundTrip", &D::VerifyUnlockRoundTrip),
        Action("Social Login", "ForceProgressUpload", &D::ForceProgressUpload),
        Action("ZelvoClient", "EnableChangeTagPanel", &D::EnableChangeTagPanel),
    };
    // Matched by the member name, not the shown name: rewording the label keeps the mark, but
    // renaming the member in the table loses it.
    for (DebugOption& o : all) o.destructive = o.member == "ResetProgress";
    return all;
}

// These options act on an instance, so their callbacks hold a raw pointer to this object, which
// must live as long as the debug panel can call them.
std::vector<DebugOption> GameDebugOptions::Options() {
    const char* c = GameCategory;
    GameDebugOptions* self = this;
    auto action = [&](const char* member, const char* name, void (GameDebugOptions::*run)()) {
        DebugOption o;
        o.category = c;
        o.member = member;
        o.displayName = Name{name};
        // The pointer and the method are captured by value because the callback runs after Options
        // has returned, when the locals that the outer lambda refers to are gone.
        o.run = [self, run] { (self->*run)(); };
        return o;
    };
    return {
        Number(c, "SelectedLevel", [self] { return self->SelectedLevel(); }, [self](int v) { self->SetSelectedLevel(v); },
               Name{"Selected Level"}),
        Number(c, "CoinAmount", [self] { return self->CoinAmount(); }, [self](int v) { self->SetCoinAmount(v); }, Name{"Coin Amount"}),
        Number(c, "BoosterAmount", [self] { return self->BoosterAmount(); }, [self](int v) { self->SetBoosterAmount(v); },
               Name{"Booster Amount"}),
        action("NextLevel", "Next Level", &GameDebugOptions::NextLevel),
        action("PreviousLevel", "Previous Level", &GameDebugOptions::PreviousLevel),
        action("SelectLevel", "Select Level", &GameDebugOptions::SelectLevel),
        action("AddCoin", "Add Coin", &GameDebugOptions::AddCoin),
        action("AddBoosters", "Add Boosters", &GameDebugOptions::AddBoosters),
    };
}

#else

// Other builds still need both functions, since Register calls them in every build; the empty
// lists make its loops add nothing.
std::vector<DebugOption> DebugOptions::Options() { return {}; }
std::vector<DebugOption> GameDebugOptions::Options() { return {}; }

#endif

// Works in two passes: the first collects the categories in order of appearance, the second sorts
// by a rank that looks them up. The list must be complete before the sort, so that every option
// finds its category.
std::vector<DebugOption> GameDebugPanels::InPanelOrder(std::vector<DebugOption> options) {
    std::vector<std::string> categories;
    for (const DebugOption& o : options)
        if (std::find(categories.begin(), categories.end(), o.category) == categories.end()) categories.push_back(o.category);
    auto rank = [&](const DebugOption& o) {
        const auto category = std::find(categories.begin(), categories.end(), o.category) - categories.begin();
        // False sorts before true, so options with a sort precede those without. In the
        // DebugOptions table "5. Ads" is the eighth category, so "Tall Banner Layout" ranks (7,
        // false, 2), and "List Notifications", having no sort, ranks (0, true, 0).
        return std::tuple(category, !o.sort.has_value(), o.sort ? o.sort->priority : 0);
    };
    // The sort must be stable: three entries of "5. Ads" share priority 2, and only their
    // declaration order tells them apart.
    std::stable_sort(options.begin(), options.end(), [&](const DebugOption& a, const DebugOption& b) { return rank(a) < rank(b); });
    return options;
}

// Runs as a start-up hook and hands over the kit's options first, then the game's two tables.
void GameDebugPanels::Register() {
    if (!kit::DebugOptionRegistry::Available()) return;
    kit::QaPairingDebugOptions::Register();
    kit::ZelvoDebugOptions::Register();
    auto add = [](std::vector<DebugOption> options) {
        // The ordered list is a temporary that the loop keeps alive until its end, so the
        // references into it stay valid throughout.
        for (DebugOption& o : InPanelOrder(std::move(options))) {
            // Only a button carries the destructive mark; a field has a reader and a writer
            // instead of an action.
            if (o.kind == DebugOption::Kind::Action)
                kit::DebugOptionRegistry::AddButton(o.category, kit::DebugButton{o.ShownName(), o.run, o.destructive});
            else
                kit::DebugOptionRegistry::AddField(o.category, kit::DebugField{o.ShownName(), o.read, o.write});
        }
    };
    // Each table is ordered on its own, so priorities in one never compete with those in the
    // other.
    add(DebugOptions::Options());
    add(GameDebugOptions::Instance().Options());
}

}  // namespace game
