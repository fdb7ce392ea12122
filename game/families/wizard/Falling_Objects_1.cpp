#include "game/families/wizard/Falling_Objects_1.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Falling_Objects_1::Describe(engine::TypeBuilder<Falling_Objects_1>& t) {
    t.Base<LevelBase>()
        .Field("healthAudio", &Falling_Objects_1::healthAudio)
        .Field("fallSpeed", &Falling_Objects_1::fallSpeed)
        .Field("guy", &Falling_Objects_1::guy)
        .Field("places", &Falling_Objects_1::places)
        .Field("targetPlace", &Falling_Objects_1::targetPlace)
        .Field("count", &Falling_Objects_1::count)
        .Field("maxCount", &Falling_Objects_1::maxCount)
        .Field("delay", &Falling_Objects_1::delay)
        .Field("itemPrefab", &Falling_Objects_1::itemPrefab)
        .Field("badSprites", &Falling_Objects_1::badSprites)
        .Field("goodSprites", &Falling_Objects_1::goodSprites);
}
ENGINE_REGISTER_COMPONENT(Falling_Objects_1);

void Falling_Objects_1::Start() {
    engine::Ref<Falling_Objects_1> self(this);
    guy->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGuyContact(other);
    });
    for (int wave = 1; wave <= maxCount / 3; ++wave)
        ExtensionMethods::WaitAndDo(self, wave * delay, [self, wave] {
            if (!self->over) self->Drop(wave - 1);
        });
}

// The first two items of a wave are bad and the third good, each in a column of its own.
void Falling_Objects_1::Drop(int index) {
    std::vector<int> columns{0, 1, 2};
    engine::Ref<Falling_Objects_1> self(this);
    for (int i = index * 3; i < index * 3 + 3; ++i) {
        size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(columns.size())));
        int column = columns[pick];
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(pick));
        bool bad = !columns.empty();
        const auto& pictures = bad ? badSprites : goodSprites;
        engine::GameObject* item = engine::Instantiate(itemPrefab->gameObject(), transform());
        item->setName(bad ? "bad" : "good");
        ExtensionMethods::SetSpriteNativeSize(engine::Ref<engine::Image>(item->GetComponent<engine::Image>()),
                                              pictures.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pictures.size())))));
        auto* rect = item->GetComponent<engine::RectTransform>();
        rect->setAnchoredPosition(places.at(static_cast<size_t>(column))->anchoredPosition());
        item->SetActive(true);
        engine::DOAnchorPosY(rect, targetPlace->anchoredPosition().y, fallSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetId(this)
            .OnComplete([self] {
                if (self) self->Landed();
            });
    }
}

// A vanished item keeps its fall, so it still counts here.
void Falling_Objects_1::Landed() {
    if (++count != maxCount) return;
    Stop();
    Win(nullptr);
}

void Falling_Objects_1::OnGuyContact(engine::Collider2D* other) {
    if (over || !other) return;
    other->setEnabled(false);
    engine::GameObject* item = other->gameObject();
    item->SetActive(false);
    if (item->name().find("bad") != std::string::npos) {
        Stop();
        Lose(nullptr);
        return;
    }
    Sfx(healthAudio);
}

void Falling_Objects_1::Stop() {
    over = true;
    engine::Tweens::Kill(this);
}

engine::Task<bool> Falling_Objects_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
