#pragma once
// Per-language scene objects of a level: when created, it shows each language's objects only
// in that language and moves objects to the places set for English or Turkish.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/localization/Language.h"

namespace game {

class LocalizeLevel : public engine::Behaviour {
public:
    // One optional object per language; `ind` is Indonesian's.
    struct ActivateItem {
        engine::Ref<engine::GameObject> en, tr, es, ru, it, fr, de, pt, vn, pl, th, ind, cz, hu, jp, kr, ar, cnt, ro;
        // The object of `language`; null when unset.
        engine::GameObject* Of(Language language) const;
        static void Describe(engine::TypeBuilder<ActivateItem>& t);
    };
    struct MoveItem {
        engine::Ref<engine::GameObject> item;
        // Objects whose world positions are the targets; unset: left where it is.
        engine::Ref<engine::GameObject> posEN, posTR;
        static void Describe(engine::TypeBuilder<MoveItem>& t);
    };

    std::vector<ActivateItem> activateItems;
    std::vector<MoveItem> moveItems;

    void Awake() override;

    static void Describe(engine::TypeBuilder<LocalizeLevel>& t);
};

}  // namespace game
