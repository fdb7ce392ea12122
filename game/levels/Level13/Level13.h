#pragma once
// Level 13: a room three screens wide. Green, blue and red pieces (red in a drawer that opens)
// are taken into the inventory bar and dragged into the three slots of a code panel; a piece
// in a slot can be tapped back into the bar. Blue, green, red in slots 0, 1, 2 wins. Cannot be
// lost; helped one step per call.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level13 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    static constexpr float kText2Seconds = 4;

    engine::AudioClip openDrawer, doorCode;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // The background's anchored x on screens 0, 1 and 2.
    std::vector<int> poses{1000, 0, -1000};
    int curPos = 0;
    engine::Ref<engine::RectTransform> bg;
    // The pieces lying in the room.
    engine::Ref<ButtonExtended> red, green, blue;
    // The pieces as inventory items; a DraggableItem sits beside each.
    engine::Ref<TriggerEmitter> redDraggable, greenDraggable, blueDraggable;
    // The pieces as shown in a slot.
    engine::Ref<ButtonExtended> blueSnapped, redSnapped, greenSnapped;
    engine::Ref<ButtonExtended> drawer1;
    engine::Ref<engine::GameObject> drawer2;
    // The slots, numbered by their place in the list.
    std::vector<engine::Ref<engine::Collider2D>> places;
    engine::Ref<engine::Image> shine;
    // text2 has been shown.
    bool flag = false;
    // The slot each colour ("red", "green", "blue") is in, -1 for none.
    std::map<std::string, int> snappedPlaces;
    bool isCamMoving = false;
    bool greenTaken = false, redTaken = false, blueTaken = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level13>& t);

private:
    struct Piece {
        const char* colour;
        engine::Ref<ButtonExtended> inRoom;
        engine::Ref<TriggerEmitter> item;
        engine::Ref<ButtonExtended> snapped;
        bool Level13::*taken;
    };
    Piece PieceOf(const std::string& colour) const;
    std::vector<Piece> Pieces() const;

    static engine::Routine RightArrow(engine::Ref<Level13> self);
    static engine::Routine LeftArrow(engine::Ref<Level13> self);
    static engine::Task<> HelpMove(engine::Ref<Level13> self, int screen);
    static engine::Task<bool> Help(engine::Ref<Level13> self);
    void HideTextsAndArrows();
    void ShowArrows();
    void Take(const Piece& piece);
    void OpenDrawer();
    void OnPieceContact(const Piece& piece, engine::Collider2D* other);
    void TakeBack(const Piece& piece);
    void Flash();
    void CheckAndWin();
    void Finish();
};

}  // namespace game
