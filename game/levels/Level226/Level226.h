#pragma once
// Level 226: a picture puzzle in Dovir's speech bubble. Tapped, Dovir opens his bubble; the TV
// zaps through its channels, two of which hold a bat and a mouth. Both dropped into the bubble
// make a vampire, and the level is won. Cannot be lost.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level226 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> dovirButton, tvButton;
    engine::Ref<engine::GameObject> batOnSpeech, mouthOnSpeech, vampireOnSpeech, draggingParent;
    engine::Ref<DraggableItem> bat, mouth;
    std::vector<engine::Ref<engine::GameObject>> channels;
    engine::Ref<TriggerEmitter> speechBubbleTrigger;

    engine::Task<bool> GetHelp() override;
    // Switches the TV on, or on to the next channel.
    void ChangeTVChannel();
    void ChangeTVChannel(int newChannelIdx);

    void Start() override;
    static void Describe(engine::TypeBuilder<Level226>& t);

    int channel() const { return channelIndex_; }
    bool tvOn() const { return isTvON_; }

private:
    void DovirPressed();
    void Follow(const engine::Ref<DraggableItem>& item);
    static engine::Task<> BubbleReached(engine::Ref<Level226> self, engine::Ref<engine::Collider2D> other);
    // Shows the item's channel and carries the item into the bubble.
    static engine::Task<> Place(engine::Ref<Level226> self, engine::Ref<DraggableItem> item, int itemChannel);
    static engine::Task<bool> Help(engine::Ref<Level226> self);

    bool dovirSpeechEnabled_ = false;
    bool batDragged_ = false;
    bool mouthDragged_ = false;
    bool isTvON_ = false;
    engine::Ref<engine::Transform> tempDraggingParent_;
    int channelIndex_ = 0;
};

}  // namespace game
