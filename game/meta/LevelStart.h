#pragma once
// How the meta screens start a level: the scene router's level-kind flags set from the
// level-order name, the current level name and index, the level-start logs, then the scene
// (the bonus entry screen for a bonus level).
#include <string>

namespace game {

class LevelStart {
public:
    enum class Kind { Plain, Tricky, Bonus, Borrick };

    // A level-order name by its prefix: "LevelTricky", any other "Level", "Bonus", the rest.
    static Kind KindOf(const std::string& name);
    // All four level-kind flags false.
    static void ClearLevelKindFlags();
    // The flag of `kind` alone (none for a plain level).
    static void SetLevelKindFlags(Kind kind);
    // The continue rule: the level at `index` of the level order, its flags from its name,
    // the current level name and index, the logs, then "BonusMain" or the level's scene.
    static void OpenLevelAt(int index);
    // The same with a known name and kind, as a map node opens its level.
    static void OpenLevel(int index, const std::string& name, Kind kind);
    // A level scene about to be opened directly (the program's first scene), not through a
    // meta screen: the router takes it as the current level as OpenLevel would (its flags, name
    // and index; an action level marks the action run at its own number), so that its hints,
    // its win screen and its restart are its own. A logic puzzle becomes the puzzle of a logic
    // turn, its last. The bonus entry screen takes the bonus level a player meets next. Any
    // other scene changes nothing.
    static void TakeDirectlyOpened(const std::string& scene);

private:
    static void TakeBonusEntry();
};

}  // namespace game
