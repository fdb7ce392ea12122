/*
 * Runs an arcade wave in which each mummy's walk ends either at Liora or under the gem. Opening
 * plays the text and then connects the gem; Take schedules one Walk per mummy; a finished walk
 * calls Reach, and a touch by the gem calls Hit. Reach, Hit and GetHelp share the flag over, and
 * whichever sets it first decides the level.
 */
#include "game/levels/Level27/Level27.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level27::Describe(engine::TypeBuilder<Level27>& t) {
    t.Base<LevelBase>()
        .Field("blip", &Level27::blip)
        .Field("text1", &Level27::text1)
        .Field("mummies", &Level27::mummies)
        .Field("gem", &Level27::gem)
        .Field("gemD", &Level27::gemD)
        .Field("liora", &Level27::liora)
        .Field("count", &Level27::count)
        .Field("mummySpeed", &Level27::mummySpeed)
        .Field("wait", &Level27::wait);
}
ENGINE_REGISTER_COMPONENT(Level27);

void Level27::Start() { engine::Forget(Opening(this), "Level27 opening"); }

engine::Task<> Level27::Opening(engine::Ref<Level27> self) {
    LioraAnim::Talk();
    // The listeners are added only after the text has played, so the gem can't be taken or used
    // before that.
    co_await self->text1->Play();
    if (!self) co_return;
    LioraAnim::StopTalking();
    self->gem->onPress.AddListener([self] {
        if (self) self->Take();
    });
    ExtensionMethods::PlayActionWhileHolding(engine::Ref<DraggableItem>(self->gemD->GetComponent<DraggableItem>()));
    self->gemD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Mummies are recognised by a case-sensitive part of the object's name: "mummy3" counts,
        // "Mummy3" does not.
        if (!self || !other || other->gameObject()->name().find("mummy") == std::string::npos) return;
        engine::Forget(Hit(self, engine::Ref<engine::Collider2D>(other)), "Level27 hit");
    });
}

void Level27::Take() {
    // The gem hides at its press; a second press cannot come, but the bar must not get it twice.
    if (gemTaken_) return;
    gemTaken_ = true;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    text1->gameObject()->SetActive(false);
    gem->gameObject()->SetActive(false);
    if (Inventory::cur) Inventory::cur->EnableItem(gemD->gameObject());
    engine::Ref<Level27> self(this);
    // The delays all run from the pickup. With wait at 1 the first mummy sets out after 1 second
    // and the sixth after 6.
    for (size_t k = 0; k < mummies.size(); ++k) {
        engine::Ref<engine::RectTransform> mummy = mummies[k];
        ExtensionMethods::WaitAndDo(this, static_cast<float>(k + 1) * wait, [self, mummy] {
            if (self && mummy) self->Walk(mummy);
        });
    }
}

void Level27::Walk(const engine::Ref<engine::RectTransform>& mummy) {
    mummy->gameObject()->SetActive(true);
    engine::Ref<Level27> self(this);
    // Speed-based, so mummySpeed is a rate and not a duration: 500 units at 100 take 5 seconds.
    // The goal is Liora's position as the walk starts. The id is the mummy's own object, which
    // lets Hit stop this walk alone.
    engine::DOMove(mummy.get(), liora->position(), mummySpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(mummy->gameObject())
        .OnComplete([self] {
            if (self) self->Reach();
        });
}

void Level27::Reach() {
    // Later arrivals change nothing once the level is decided.
    if (over) return;
    over = true;
    Lose(nullptr);
}

// Counts even after a loss, but only the sixth stop of a level still going wins.
engine::Task<> Level27::Hit(engine::Ref<Level27> self, engine::Ref<engine::Collider2D> mummy) {
    engine::GameObject* body = mummy->gameObject();
    // The walk is stopped before the fade, or the mummy could still reach Liora while vanishing.
    engine::Tweens::Kill(body);
    // With the collider off, another touch during the one-second fade can't count the same mummy
    // twice.
    mummy->setEnabled(false);
    levels::Sfx(self->blip);
    engine::Ref<engine::GameObject> mummyObject(body);
    if (auto* image = body->GetComponent<engine::Image>())
        co_await engine::DOColor(image, engine::Color(1, 0, 0, 0), 1);
    // Level and mummy may both have gone during the fade, so both are tested again.
    if (!self || !mummyObject) co_return;
    mummyObject->SetActive(false);
    self->count += 1;
    if (self->count == kMummiesToStop && !self->over) {
        self->over = true;
        self->Win(nullptr);
    }
}

engine::Task<bool> Level27::GetHelp() {
    if (over) co_return false;
    // Set before the win screen opens, so that a mummy still walking can't turn the result into a
    // loss.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
