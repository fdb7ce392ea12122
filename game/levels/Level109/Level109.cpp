/*
 * Connects the draggable headphones to the level and runs the consequences of a contact as
 * detached tasks. Start mutes the music, binds the drag and trigger events and sets the speech
 * bubbles going. A trigger event reaches Contact, which sorts the touched object by name, and then
 * PutOn, which seats the headphones and either wins or gives them back to the player. The help
 * merely moves the headphones, so its win comes through the same contact path.
 */
#include "game/levels/Level109/Level109.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

engine::Ref<engine::GameObject> ChildNamed(const engine::GameObject& parent, const char* name) {
    // A missing child gives an empty Ref, which lets PutOn leave the headphones where they are
    // when a head has no seat.
    engine::Transform* child = parent.transform()->Find(name);
    return engine::Ref<engine::GameObject>(child ? child->gameObject() : nullptr);
}

}  // namespace

void Level109::Describe(engine::TypeBuilder<Level109>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level109::pickup)
        .Field("hulkRoar", &Level109::hulkRoar)
        .Field("speechs", &Level109::speechs)
        .Field("headphone", &Level109::headphone)
        .Field("man2", &Level109::man2)
        .Field("bulk", &Level109::bulk)
        .Field("balloon", &Level109::balloon);
}
ENGINE_REGISTER_COMPONENT(Level109);

void Level109::Start() {
    if (AudioManager::MusicOn() && AudioManager::instance()) {
        AudioManager::instance()->MuteMusic(true);
        mutedMusic_ = true;
    }
    // Fetched before the listeners are added, because the drag-end handler and PutOn both work
    // through it.
    headphoneDI_ = levels::DragOf(headphone);
    engine::Ref<Level109> self(this);
    headphoneDI_->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    headphoneDI_->DragEndedEvent.AddListener([self] {
        if (self) self->headphoneDI_->ResetPosition();
    });
    headphone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Contact(other);
    });
    engine::Forget(ShowSpeeches(self), "Level109 speeches");
}

// Undoes the level's own mute only: a music setting changed meanwhile is not overruled.
void Level109::OnDestroy() {
    if (mutedMusic_ && AudioManager::instance()) AudioManager::instance()->MuteMusic(false);
}

engine::Task<> Level109::ShowSpeeches(engine::Ref<Level109> self) {
    for (size_t i = 0; i < self->speechs.size(); ++i) {
        // The wait comes before the bubble: bubble 0 shows after 1.5 s, bubble 1 after 3 s, bubble
        // 2 after 4.5 s.
        co_await engine::Delay(1500);
        levels::Show(self->speechs[i], true);
    }
}

void Level109::Contact(engine::Collider2D* other) {
    levels::Show(balloon, false);
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    // The giant needs the exact name, while "man" anywhere in a name is enough for the rest, so
    // "man2" counts as an ordinary man.
    const bool giant = name == "bulk";
    if (!giant && name.find("man") == std::string::npos) return;
    engine::Forget(PutOn(this, engine::Ref<engine::GameObject>(other->gameObject()), giant), "Level109 headphones");
}

engine::Task<> Level109::PutOn(engine::Ref<Level109> self, engine::Ref<engine::GameObject> head, bool giant) {
    AudioManager::PlaySnap();
    // Dragging stays off during the wait below; the ordinary branch turns it on again at the end,
    // the giant's branch does not.
    self->headphoneDI_->dragging = false;
    self->headphoneDI_->setEnabled(false);
    if (auto seat = ChildNamed(*head, "headphone"))
        self->headphone->transform()->setPosition(seat->transform()->position());
    co_await engine::Delay(giant ? 2000 : 1000);
    if (giant) {
        self->headphone->gameObject()->SetActive(false);
        ExtensionMethods::ReplaceWith(self->man2, self->bulk);
        levels::Sfx(self->hulkRoar);
        self->Win(1, nullptr);
        co_return;
    }
    ExtensionMethods::ReplaceWith(ChildNamed(*head, "mouth"), ChildNamed(*head, "mouth1"));
    self->headphoneDI_->setEnabled(true);
}

engine::Task<bool> Level109::GetHelp() { return Help(this); }

engine::Task<bool> Level109::Help(engine::Ref<Level109> self) {
    levels::Show(self->balloon, false);
    engine::DOMove(self->headphone->transform(), self->man2->transform()->position(), 1);
    // Covers the 1 s flight plus the 2000 ms PutOn waits before the giant's win.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
