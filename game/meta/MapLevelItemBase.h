#pragma once
// What the four kinds of level-map node share: the face button, the number and the completed
// picture; Init shows a state and binds the tap that opens the node's level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/LevelStart.h"

namespace game {

class MapLevelItemBase : public engine::Behaviour {
public:
    // The states every kind shares, by number (bonus nodes add `skipped` 3).
    static constexpr int Locked = 0, Unlocked = 1, Completed = 2, Skipped = 3;

    // Template-set.
    engine::Ref<engine::Button> bg;
    engine::Color completedColor = engine::Color::white();
    engine::Ref<engine::Text> levelNoField;
    engine::Ref<engine::GameObject> lockImage;

    int levelNo() const { return levelNo_; }
    const std::string& levelName() const { return levelName_; }
    int state() const { return state_; }
    // Opens the node's level (what a tap on an open node does).
    void Open();

    static void Describe(engine::TypeBuilder<MapLevelItemBase>& t);

protected:
    // Shows `state` and binds the tap; `completedPicture` is the kind's completed picture,
    // `numberOffOnUnlocked` the index whose unlocked node shows no number, and
    // `showsNumberObject` whether an open node switches its number's object on.
    void InitState(int levelNo, const std::string& levelName, int state, const engine::Sprite& completedPicture,
                   LevelStart::Kind kind, int numberOffOnUnlocked, bool showsNumberObject);
    // Binds the open tap, replacing every earlier code listener.
    void BindTap(bool open);

private:
    int levelNo_ = 0;
    std::string levelName_;
    int state_ = Locked;
    LevelStart::Kind kind_ = LevelStart::Kind::Plain;
};

}  // namespace game
