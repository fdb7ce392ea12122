#pragma once
// What the card-matching puzzles share: three pairs among the cards, turned two at a time. A
// face-up card cannot be turned again, and every card is locked while a pair is compared, one
// second after the second card was turned. A matching pair leaves the table; the puzzles differ
// in their start and in what a wrong pair does.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class FindPairsPuzzle : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip flipOn, flipOff, paired;
    // The cards; a card's picture is its button's image.
    std::vector<engine::Ref<engine::Button>> items;
    engine::Sprite itemBack;
    // The face of each card; two cards match when their faces are the same picture.
    std::vector<engine::Sprite> sprites;
    int firstSelection = -1;
    int pairsLeft = 3;

    void Click(int i);
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<FindPairsPuzzle>& t);

protected:
    // Gives every card its click handler.
    void DealHandlers();
    void Show(int i, const engine::Sprite& face);
    // After a wrong pair; true lets the player go on turning cards.
    virtual bool Mismatched(int first, int second) = 0;

private:
    void Compare(int first, int second);
    void SetInteractable(bool on);
    void LockItems() { SetInteractable(false); }
    void ReleaseItems() { SetInteractable(true); }
};

}  // namespace game
