#pragma once
// Level 238: four heads (Liora's, Zizur's and two copies of Dorvin's that pop up in the speech
// bubbles) can be dragged onto each other; two heads swap places as soon as the held one
// touches the other. With Liora's head in Zizur's place and Zizur's in Liora's, both are happy
// and the level is won. Cannot be lost.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level238 : public LevelBase, public IHelpableLevel {
public:
    // The place a head occupies, named after the head that sits there at the start.
    enum class Socket { zizurSpeech = 0, lioraSpeech = 1, dorvinSpeech = 2 };

    // One draggable head: where it sits now, and the glide back there when it is let go.
    class Head {
    public:
        engine::Ref<DraggableItem> dragger;
        engine::Ref<TriggerEmitter> trigger;
        Socket socket = Socket::dorvinSpeech;
        CanvasPlace lastPos;

        explicit Head(engine::Ref<DraggableItem> _drag);
    };

    engine::Ref<DraggableItem> lioraHead, zizurHead, dorvinHeadL, dorvinHeadR;
    bool lioraHeadOk = false, zizurHeadOK = false;
    bool lioraSpeechEnabled = false, zizurSpeechEnabled = false;
    engine::Ref<ButtonExtended> lioraHeadButton, zizurHeadButton;
    engine::Ref<engine::GameObject> lioraSpeechBubble, zizurSpeechBubble;
    engine::Ref<engine::GameObject> lioraSadFace, lioraHappyface, zizurSadFace, zizurHappyFace, dorvinSad, dorvinHappy;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level238>& t);

    Socket SocketOf(const engine::Ref<DraggableItem>& item) const;

private:
    void SetTrigger(size_t head);
    void ShowBubble(bool& shown, const engine::Ref<ButtonExtended>& button, const engine::Ref<engine::GameObject>& bubble,
                    const engine::Ref<DraggableItem>& dorvinHead);
    void OnContact(size_t head, const engine::Collider2D* other);
    static engine::Task<> Swap(engine::Ref<Level238> self, size_t h, size_t o);
    void UpdateFaces();
    Head* FirstIn(Socket socket);
    static engine::Task<bool> Help(engine::Ref<Level238> self);
    static engine::Task<> MoveOnto(engine::Ref<Level238> self, engine::Ref<DraggableItem> item, Socket place);

    std::vector<Head> heads;
    engine::Ref<DraggableItem> autoMovingItem, autoMovingOther;
    bool autoHelp = false;
    int swaps_ = 0;
};

}  // namespace game
