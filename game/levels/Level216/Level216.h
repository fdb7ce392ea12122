#pragma once
// Level 216: a dark room of two parts. Tapped slimes go into the inventory; the red one lights
// the torch (the darkness lifts and the way right opens), the yellow and the blue one mixed
// give a green one, and the green one opens the door's lock, which wins. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level216 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oppakkenGeluid;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2, fireJumpPos;
    engine::Ref<ButtonExtended> roodSlijm, blauwSlijm, geelSlijm;
    // The yellow item carries a TriggerEmitter: the blue one mixes with it.
    engine::Ref<DraggableItem> roodSlijmSleuren, blauwSlijmSleuren, geelSlijmSleuren, groenSlijmSleuren;
    engine::Ref<TriggerEmitter> fakkel, wachtwoordObject;
    engine::Ref<engine::GameObject> brandendeFakkel, groenObject, geslotenDeur, geopendeDeur, duisternis;
    engine::AudioClip belirme, ates, pickUp, doorOpen;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<Level216>& t);

    bool torchBurns() const { return fakkelVerbrand_; }
    bool greenMade() const { return groenSlijmGegenereerd_; }
    bool inRightPart() const { return inRechterSectie_; }

private:
    static engine::Task<> GoRight(engine::Ref<Level216> self);
    static engine::Task<> GoLeft(engine::Ref<Level216> self);
    void Take(const engine::Ref<ButtonExtended>& slime, const engine::Ref<DraggableItem>& item, bool& taken);
    void Torch(engine::Collider2D* other);
    void Mix(engine::Collider2D* other);
    void Lock(engine::Collider2D* other);
    void Bounce(engine::Transform* tr);
    static engine::Task<bool> Help(engine::Ref<Level216> self);

    engine::Vector2 initiaalSectiePositie_{};
    int pos_ = 0;
    bool blauwSlijmGeplukt_ = false;
    bool roodSlijmGeplukt_ = false;
    bool geelSlijmGeplukt_ = false;
    bool groenSlijmGegenereerd_ = false;
    bool inRechterSectie_ = false;
    bool fakkelVerbrand_ = false;
    bool wachtwoordOK_ = false;
    engine::Vector3 bounceHeight_{};
};

}  // namespace game
