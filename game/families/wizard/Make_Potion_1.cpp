/*
 * Scrolls the items each frame and acts on the contacts that the bottle's TriggerEmitter reports.
 * The name of the touched object decides what happens: the cork ends the puzzle by the current
 * count, while anything else is poured, hidden and counted. Objects in snappeds neither scroll nor
 * act again, and over stops the scrolling altogether.
 */
#include "game/families/wizard/Make_Potion_1.h"

#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Make_Potion_1::Describe(engine::TypeBuilder<Make_Potion_1>& t) {
    t.Base<LevelBase>()
        .Field("yellowLiq", &Make_Potion_1::yellowLiq)
        .Field("blueLiq", &Make_Potion_1::blueLiq)
        .Field("blackLiq", &Make_Potion_1::blackLiq)
        .Field("greenLiq", &Make_Potion_1::greenLiq)
        .Field("corkIn", &Make_Potion_1::corkIn)
        .Field("allItems", &Make_Potion_1::allItems)
        .Field("bot", &Make_Potion_1::bot)
        .Field("canvas", &Make_Potion_1::canvas)
        .Field("speed", &Make_Potion_1::speed)
        .Field("count", &Make_Potion_1::count);
}
ENGINE_REGISTER_COMPONENT(Make_Potion_1);

void Make_Potion_1::Start() {
    // Kept so that Update can tell the bottle from the other entries of allItems by its pointer.
    botRT = bot->gameObject()->rectTransform();
    engine::Ref<Make_Potion_1> self(this);
    if (auto* contacts = levels::Need<TriggerEmitter>(*this, bot, "bot"))
        contacts->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnBottleContact(other);
        });
}

// The bottle holds still while it is held; taken items have left the flow.
void Make_Potion_1::Update() {
    if (over) return;
    float visibleHeight = canvas->rect().height;
    for (auto& ref : allItems) {
        engine::RectTransform* item = ref.tryGet();
        if (!item || snappeds.contains(item->gameObject())) continue;
        if (item == botRT.tryGet() && bot->dragging) continue;
        Scroll(*item, visibleHeight);
    }
}

// Fully below the bottom edge, an item comes back in from the top, at the same x.
void Make_Potion_1::Scroll(engine::RectTransform& item, float visibleHeight) {
    engine::Vector2 at = item.anchoredPosition();
    // Scaled by the frame time, so the pace does not depend on the frame rate: at speed 200 a
    // frame of 0.02 seconds moves an item 4 units.
    at.y -= speed * engine::Time::deltaTime();
    float height = item.rect().height;
    // With a visible height of 1000 and an item 100 high the limit is -550. An item at -553 moves
    // up by 1100 to 547, so the 3 units of overshoot are kept and the spacing between items does
    // not drift.
    if (at.y < -visibleHeight / 2 - height / 2) at.y += visibleHeight + height;
    item.setAnchoredPosition(at);
}

void Make_Potion_1::OnBottleContact(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* item = other->gameObject();
    // An item already taken must not be poured and counted a second time.
    if (snappeds.contains(item)) return;
    if (item->name() == "cork") return Cork(*item);
    Pour(item->name());
    item->SetActive(false);
    ++count;
    snappeds.insert(item);
    AudioManager::PlaySnap();
}

void Make_Potion_1::Cork(engine::GameObject& cork) {
    // Set for both outcomes: Update stops scrolling and GetHelp answers false from here on.
    over = true;
    if (count != 3) {
        count = 0;
        bot->Disable();
        Lose(nullptr);
        return;
    }
    AudioManager::PlaySnap();
    cork.SetActive(false);
    levels::Show(corkIn, true);
    snappeds.insert(&cork);
    Win(nullptr);
}

// Yellow and blue may come in either order, since the second one replaces the layer already shown
// with green: yellow after blue finds blueLiq visible and swaps it for greenLiq. Black adds its
// own layer and mixes with nothing; any other name leaves the layers as they are.
void Make_Potion_1::Pour(const std::string& ingredient) {
    if (ingredient == "yellow") {
        if (levels::Shown(blueLiq)) ExtensionMethods::ReplaceWith(blueLiq, greenLiq);
        else levels::Show(yellowLiq, true);
    } else if (ingredient == "blue") {
        if (levels::Shown(yellowLiq)) ExtensionMethods::ReplaceWith(yellowLiq, greenLiq);
        else levels::Show(blueLiq, true);
    } else if (ingredient == "black") {
        levels::Show(blackLiq, true);
    }
}

engine::Task<bool> Make_Potion_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
