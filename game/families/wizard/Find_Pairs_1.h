#pragma once
// Card matching with three pairs: every face shows for three seconds, then the cards turn and
// the player turns them two at a time. A matching pair leaves the table; the first wrong pair
// loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/core/level/IHelpableLevel.h"
#include "game/core/level/LevelBase.h"

namespace game {

class Find_Pairs_1 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip flipOn, flipOff, paired;
    // The cards; a card's picture is its button's image.
    std::vector<engine::Ref<engine::Button>> items;
    engine::Sprite itemBack;
    // The face of each card; two cards match when their faces are the same picture.
    std::vector<engine::Sprite> sprites;
    int firstSelection = -1;
    int pairsLeft = 3;

    void Start() override;
    void Click(int i);
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Find_Pairs_1>& t);

private:
    static engine::Task<> Preview(engine::Ref<Find_Pairs_1> self);
    void Compare(int first, int second);
    void Show(int i, const engine::Sprite& face);
    void SetInteractable(bool on);
    void LockItems() { SetInteractable(false); }
    void ReleaseItems() { SetInteractable(true); }
};

}  // namespace game
