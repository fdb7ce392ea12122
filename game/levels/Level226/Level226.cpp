/*
 * Collects two dragged items in a speech bubble and wins once both are in. Start connects the two
 * buttons, the bubble's trigger and, through Follow, the drags of both items. BubbleReached alone
 * sets batDragged_ and mouthDragged_, for a player's drag as for the solution's, and Help reads
 * these flags to see which steps are left. The TV's state is isTvON_ together with channelIndex_,
 * which both forms of ChangeTVChannel share.
 */
#include "game/levels/Level226/Level226.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void Level226::Describe(engine::TypeBuilder<Level226>& t) {
    t.Base<LevelBase>()
        .Field("dovirButton", &Level226::dovirButton)
        .Field("tvButton", &Level226::tvButton)
        .Field("batOnSpeech", &Level226::batOnSpeech)
        .Field("mouthOnSpeech", &Level226::mouthOnSpeech)
        .Field("vampireOnSpeech", &Level226::vampireOnSpeech)
        .Field("draggingParent", &Level226::draggingParent)
        .Field("bat", &Level226::bat)
        .Field("mouth", &Level226::mouth)
        .Field("channels", &Level226::channels)
        .Field("speechBubbleTrigger", &Level226::speechBubbleTrigger);
}
ENGINE_REGISTER_COMPONENT(Level226);

void Level226::Start() {
    engine::Ref<Level226> self(this);
    dovirButton->onPress.AddListener([self] {
        if (self) self->DovirPressed();
    });
    tvButton->onPress.AddListener([self] {
        if (self) self->ChangeTVChannel();
    });
    speechBubbleTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(BubbleReached(self, engine::Ref<engine::Collider2D>(other)), "Level226 bubble");
    });
    Follow(bat);
    Follow(mouth);
}

// While held, the item hangs under draggingParent, and on release it goes back to the parent it
// had. Both items share tempDraggingParent_, so this counts on one drag at a time. A release with
// no remembered parent changes nothing.
void Level226::Follow(const engine::Ref<DraggableItem>& item) {
    engine::Ref<Level226> self(this);
    engine::Ref<DraggableItem> it = item;
    item->DragStartedEvent.AddListener([self, it] {
        if (!self || !it) return;
        self->tempDraggingParent_ = engine::Ref<engine::Transform>(it->transform()->parent());
        it->transform()->SetParent(self->draggingParent->transform(), true);
    });
    item->DragEndedEvent.AddListener([self, it] {
        if (!self || !it || !self->tempDraggingParent_) return;
        it->transform()->SetParent(self->tempDraggingParent_.get(), true);
        self->tempDraggingParent_ = nullptr;
    });
}

// Works once: dovirSpeechEnabled_ turns later presses away and tells Help that this step is done.
void Level226::DovirPressed() {
    if (dovirSpeechEnabled_) return;
    speechBubbleTrigger->gameObject()->SetActive(true);
    dovirButton->setEnabled(false);
    dovirSpeechEnabled_ = true;
}

void Level226::ChangeTVChannel() {
    if (channels.empty()) return;
    // The first press only switches the set on and shows the current channel without moving on, so
    // channel 0 isn't skipped.
    if (!isTvON_) {
        channels[static_cast<size_t>(channelIndex_)]->SetActive(true);
        isTvON_ = true;
        return;
    }
    channels[static_cast<size_t>(channelIndex_)]->SetActive(false);
    // Wraps at the end: with four channels, index 3 becomes 4 and then 0.
    if (++channelIndex_ >= static_cast<int>(channels.size())) channelIndex_ = 0;
    channels[static_cast<size_t>(channelIndex_)]->SetActive(true);
}

// Leaves isTvON_ alone, so the set should be on already, as Place sees to; otherwise the next
// plain press would show this same channel again instead of moving on. An index outside the list
// makes at() throw.
void Level226::ChangeTVChannel(int newChannelIdx) {
    channels.at(static_cast<size_t>(channelIndex_))->SetActive(false);
    channelIndex_ = newChannelIdx;
    channels.at(static_cast<size_t>(channelIndex_))->SetActive(true);
}

// Every entry while both are in asks for the win again; the level base keeps the first.
engine::Task<> Level226::BubbleReached(engine::Ref<Level226> self, engine::Ref<engine::Collider2D> other) {
    if (!other) co_return;
    engine::GameObject* thing = other->gameObject();
    if (thing == self->bat->gameObject() && !self->batDragged_) {
        self->batDragged_ = true;
        thing->SetActive(false);
        self->batOnSpeech->SetActive(true);
    } else if (thing == self->mouth->gameObject() && !self->mouthDragged_) {
        self->mouthDragged_ = true;
        thing->SetActive(false);
        self->mouthOnSpeech->SetActive(true);
    }
    // The first item stops here and the second goes on. With the bat in and the mouth out, for
    // example, nothing more happens until the mouth enters.
    if (!self->batDragged_ || !self->mouthDragged_) co_return;
    // Both pictures stay in view for a second before the vampire replaces them; the level may be
    // gone by then.
    co_await engine::Delay(1000);
    if (!self) co_return;
    self->batOnSpeech->SetActive(false);
    self->mouthOnSpeech->SetActive(false);
    self->vampireOnSpeech->SetActive(true);
    self->Win(1, nullptr);
}

engine::Task<> Level226::Place(engine::Ref<Level226> self, engine::Ref<DraggableItem> item, int itemChannel) {
    if (!self->isTvON_) {
        self->ChangeTVChannel();
        co_await engine::Delay(1000);
        if (!self) co_return;
    }
    self->ChangeTVChannel(itemChannel);
    co_await engine::Delay(500);
    if (!self) co_return;
    // Only moves the item. The bubble's trigger notices the arrival and sets the item's flag.
    co_await engine::DOMove(item->transform(), self->speechBubbleTrigger->transform()->position(), 1);
}

engine::Task<bool> Level226::GetHelp() { return Help(this); }

// Each item's step is skipped only once that item is in the bubble, whatever the TV shows.
engine::Task<bool> Level226::Help(engine::Ref<Level226> self) {
    if (!self->dovirSpeechEnabled_) {
        self->dovirButton->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->batDragged_) {
        // The bat is on channel index 1 and the mouth, below, on 3, so Help needs at least four
        // channels in the list.
        auto placed = Place(self, self->bat, 1);
        co_await placed;
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->mouthDragged_) {
        auto placed = Place(self, self->mouth, 3);
        co_await placed;
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
