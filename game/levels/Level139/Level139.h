#pragma once
// Level 139: a room three screens wide, scrolled by two arrows between marked positions. Items
// tapped go to the inventory bar and are used by dragging them onto a hidden placeholder of the
// same name: the eyepatch on the painting slides the cabinet aside, two coins in the scale's
// pockets balance it and open the cabin, the gem from the cabin dipped in the paints turns red,
// and the red gem in its place brings out the horn and wins. Cannot be lost; the help plays
// what is left from the present state.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level139 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, openDrawer, wetBrush, dugmeyeBasma;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // The room; bgPos2 and bgPos3 mark its anchored positions for screens 2 and 3.
    engine::Ref<engine::RectTransform> bg, bgPos2, bgPos3;
    engine::Ref<ButtonExtended> eyepatch;
    // The bar copies; each object also carries a drag component.
    engine::Ref<TriggerEmitter> eyepatchDraggable;
    engine::Ref<engine::Transform> cabinet, cabinetPos;
    engine::Ref<ButtonExtended> coin1, coin2;
    engine::Ref<TriggerEmitter> coin1Draggable, coin2Draggable;
    engine::Ref<engine::Transform> scaleArm, pocket1, pocket2;
    engine::Ref<engine::GameObject> cabinOpen;
    engine::Ref<ButtonExtended> gem;
    // Its object also carries an image.
    engine::Ref<TriggerEmitter> gemDraggable;
    engine::Sprite redGemSprite;
    engine::Ref<engine::GameObject> zelvoHorn;
    // Where the help takes the items.
    engine::Ref<engine::Transform> paintingEyepatchPos, coin1Pos, coin2Pos, paintsPos, gemPos;

    engine::Vector2 bgPos;
    int pos = 0;
    bool coin1Done = false, coin2Done = false;
    bool gemDone = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level139>& t);

private:
    static engine::Task<> Right(engine::Ref<Level139> self);
    static engine::Task<> Left(engine::Ref<Level139> self);
    static engine::Task<> ScrollTo(engine::Ref<Level139> self, engine::Vector2 anchored);
    void Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<TriggerEmitter>& copy);
    void EyepatchAt(engine::Collider2D* other);
    static engine::Task<> CoinAt(engine::Ref<Level139> self, int coin, engine::Ref<engine::Collider2D> other);
    static engine::Task<> Tip(engine::Ref<Level139> self, bool balanced);
    static engine::Task<> GemAt(engine::Ref<Level139> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> Carry(engine::Ref<TriggerEmitter> item, engine::Ref<engine::Transform> to);
    static engine::Task<bool> Help(engine::Ref<Level139> self);
};

}  // namespace game
