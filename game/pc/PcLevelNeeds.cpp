// The level needs table: one line per level scene, keyed by the scene's name exactly as the
// level order (or the logic puzzles' places) names it.
//
// Adding a level: add one line {"SceneName", Need::X} at the end of the first block, in the
// order the level stands in level_order.json (a level already listed in the second block, which
// holds numbered levels that need something before they join the order, keeps that one line:
// check its need). Need::None when the level plays with one finger and no device
// motion; otherwise what its code waits for:
//   Shake       it reads a shake (the accelerometer's jolt, the shake detector);
//   TurnRight   it waits for the phone tilted or turned to the right (acceleration x > 0,
//               LandscapeRight); TurnLeft to the left; UpsideDown for PortraitUpsideDown;
//   ByHand      it follows a free tilt angle (acceleration x as a speed or an angle);
//   Pinch       a PinchableItem (two fingers spreading) is part of its solution;
//   Together    two or more things must be touched at the same time (two hands, two buttons).
// Tests check that every scene of assets/Resources/level_order.json has a line here and that
// no scene has two.
#include "game/pc/PcLevelNeeds.h"

#include <utility>

namespace game {
namespace {

using Need = PcLevelNeeds::Need;

constexpr std::pair<const char*, Need> kTable[] = {
    // --- the level order, in its order ---
    {"Intro", Need::None},
    {"Level1", Need::None},
    {"Level2", Need::None},
    {"LevelTricky1", Need::TurnRight},
    {"Level3", Need::None},
    {"Level4", Need::None},
    {"LevelTricky2", Need::None},
    {"Level5", Need::None},
    {"LevelTricky3", Need::None},
    {"Level6", Need::None},
    {"Level7", Need::None},
    {"LevelTricky4", Need::None},
    {"Level8", Need::None},
    {"LevelTricky5", Need::TurnRight},
    {"Level9", Need::None},
    {"Level2_new", Need::None},
    {"LevelTricky6", Need::None},
    {"Level11", Need::None},
    {"Level12", Need::None},
    {"Level13", Need::None},
    {"LevelTricky7", Need::None},
    {"Level14", Need::None},
    {"Level3_new", Need::TurnRight},
    {"Level16", Need::None},
    {"LevelTricky8", Need::None},
    {"Level9_New", Need::None},
    {"Level18", Need::None},
    {"LevelTricky9", Need::None},
    {"Level19", Need::None},
    {"Level20", Need::None},
    {"Level21", Need::None},
    {"LevelTricky10", Need::None},
    {"Level1_new", Need::None},
    {"Level23", Need::None},
    {"LevelTricky11", Need::UpsideDown},
    {"Level24", Need::None},
    {"Level7_nonInv", Need::None},
    {"Level26", Need::None},
    {"LevelTricky12", Need::Pinch},
    {"Level27", Need::None},
    {"LevelTricky13", Need::None},
    {"Bonus1", Need::None},
    {"Level28", Need::None},
    {"LevelTricky14", Need::None},
    {"Bonus2", Need::None},
    {"Level29", Need::None},
    {"Level30", Need::None},
    {"LevelTricky15", Need::None},
    {"Bonus3", Need::None},
    {"Bonus4", Need::None},
    {"Bonus5", Need::None},
    {"Bonus6", Need::None},
    {"Bonus7", Need::None},
    {"Bonus8", Need::None},
    {"Bonus9", Need::None},
    {"Bonus10", Need::None},
    {"Find_Pairs_1", Need::None},
    {"TapInOrder_1", Need::None},
    {"Borrick_2", Need::None},
    {"Borrick_3", Need::None},
    {"Borrick_4", Need::Shake},
    {"Borrick_5", Need::None},
    {"Borrick_6", Need::None},
    {"Falling_Objects_1", Need::None},
    {"Falling_Objects_2", Need::None},
    {"Falling_Objects_3", Need::None},
    {"Find_Pairs_2", Need::None},
    {"Catch_Bats_1", Need::None},
    {"Make_Potion_1", Need::None},
    {"Shape_Pieces_1", Need::None},
    {"Shape_Pieces_4", Need::None},
    {"Alchemy_1", Need::None},
    {"Radial_1", Need::None},
    {"CleanUp_1", Need::None},
    {"Level32", Need::None},
    {"Level33", Need::None},
    {"Level34", Need::None},
    {"Level35", Need::None},
    {"Level37", Need::None},
    {"Level39", Need::None},
    {"Level40", Need::None},
    {"Level41", Need::None},
    {"Level42", Need::None},
    {"Level43", Need::None},
    {"Level44", Need::None},
    {"Level46", Need::None},
    {"Level48", Need::None},
    {"Level49", Need::None},
    {"Level50", Need::None},
    {"Level52", Need::None},
    {"Level53", Need::None},
    {"Level54", Need::None},
    {"Level55", Need::None},
    {"Level56", Need::None},
    {"Level57", Need::None},
    {"Level59", Need::None},
    {"Level60", Need::None},
    {"Level61", Need::None},
    {"Level62", Need::None},
    {"Level64", Need::None},
    {"Level65", Need::None},
    {"Level66", Need::None},
    {"Level67", Need::None},
    {"Level68", Need::None},
    {"Level69", Need::None},
    {"Level70", Need::None},
    {"Level71", Need::None},
    {"Level72", Need::None},
    {"Level73", Need::None},
    {"Level74", Need::None},
    {"Level75", Need::None},
    {"Level76", Need::None},
    {"Level77", Need::None},
    {"Level78", Need::None},
    {"Level79", Need::None},
    {"Level80", Need::None},
    {"Level81", Need::None},
    {"Level82", Need::None},
    {"Level83", Need::None},
    {"Level84", Need::None},
    {"Level85", Need::None},
    {"Level86", Need::None},
    {"Level87", Need::None},
    {"Level88", Need::None},
    {"Level90", Need::None},
    {"Level91", Need::None},
    {"Level92", Need::None},
    {"Level93", Need::None},
    {"Level94", Need::None},
    {"Level95", Need::None},
    {"Level96", Need::None},
    {"Level97", Need::None},
    {"Level98", Need::None},
    {"Level99", Need::None},
    {"Level100", Need::None},
    {"Level101", Need::None},
    {"Level102", Need::None},
    {"Level103", Need::None},
    {"Level104", Need::None},
    {"Level105", Need::None},
    {"Level106", Need::None},
    {"Level107", Need::None},
    {"Level108", Need::None},
    {"Level109", Need::None},
    {"Level110", Need::None},
    {"Level111", Need::None},
    {"Level113", Need::None},
    {"Level114", Need::None},
    {"Level115", Need::None},
    {"Level116", Need::None},
    {"Level117", Need::None},
    {"Level118", Need::None},
    {"Level119", Need::None},
    {"Level120", Need::None},
    {"Level121", Need::None},
    {"Level122", Need::None},
    {"Level123", Need::None},
    {"Level124", Need::None},
    {"Level125", Need::None},
    {"Level126", Need::None},
    {"Level127", Need::None},
    {"Level146", Need::None},
    {"Level147", Need::None},
    {"Level149", Need::None},
    {"Level150", Need::None},
    {"Level151", Need::None},
    {"Level168", Need::None},
    {"Level169", Need::None},
    {"Level170", Need::None},
    {"Level191", Need::None},
    {"Level192", Need::None},
    {"Level194", Need::None},

    // --- numbered levels that need something, listed before they join the order ---
    {"Level63", Need::UpsideDown},
    {"Level89", Need::Shake},
    {"Level112", Need::Pinch},
    {"Level128", Need::TurnRight},
    {"Level133", Need::Together},
    {"Level148", Need::Pinch},
    {"Level157", Need::Shake},
    {"Level162", Need::TurnRight},
    {"Level172", Need::Pinch},
    {"Level189", Need::Shake},
    {"Level193", Need::UpsideDown},
    {"Level199", Need::TurnLeft},
    {"Level229", Need::Together},
    {"Level239", Need::Pinch},
    {"Level3333", Need::TurnRight},

    // --- the logic puzzles (placed on the map by logic_places) ---
    {"LogicPuzzle1", Need::None},
    {"LogicPuzzle2", Need::None},
    {"LogicPuzzle3", Need::None},
    {"LogicPuzzle4", Need::None},
    {"LogicPuzzle5", Need::UpsideDown},
    {"LogicPuzzle6", Need::Pinch},
    {"LogicPuzzle7", Need::None},
    {"LogicPuzzle8", Need::Pinch},
    {"LogicPuzzle9", Need::None},
    {"LogicPuzzle10", Need::UpsideDown},
    {"LogicPuzzle11", Need::None},
    {"LogicPuzzle12", Need::None},
    {"LogicPuzzle13", Need::Pinch},
    {"LogicPuzzle14", Need::ByHand},
};

}  // namespace

const std::unordered_map<std::string, Need>& PcLevelNeeds::ByScene() {
    static const std::unordered_map<std::string, Need> table = [] {
        std::unordered_map<std::string, Need> t;
        for (const auto& [scene, need] : kTable) t.emplace(scene, need);
        return t;
    }();
    return table;
}

Need PcLevelNeeds::Of(std::string_view sceneName) {
    const auto& table = ByScene();
    auto it = table.find(std::string(sceneName));
    return it == table.end() ? Need::None : it->second;
}

}  // namespace game
