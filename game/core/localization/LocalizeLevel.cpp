/*
 * Adapts a level to the current language once, when the component awakes: it shows the objects
 * made for that language, hides those of the others, and moves items to their language's marker.
 * One macro list pairs the fields with the languages and generates both the field registration and
 * the lookup in Of.
 */
#include "game/core/localization/LocalizeLevel.h"

#include "engine/core/Transform.h"
#include "game/core/localization/Strings.h"

namespace game {

// A language left out of this list would get neither a registered field nor a case in Of, and its
// objects would never be switched. The field for IN is `ind`.
#define GAME_LANGUAGE_OBJECTS(X) \
    X(en, EN) X(tr, TR) X(es, ES) X(ru, RU) X(it, IT) X(fr, FR) X(de, DE) X(pt, PT) X(vn, VN) X(pl, PL) X(th, TH) \
    X(ind, IN) X(cz, CZ) X(hu, HU) X(jp, JP) X(kr, KR) X(ar, AR) X(cnt, CNT) X(ro, RO)

void LocalizeLevel::ActivateItem::Describe(engine::TypeBuilder<ActivateItem>& t) {
#define GAME_LANGUAGE_FIELD(field, language) t.Field(#field, &ActivateItem::field);
    GAME_LANGUAGE_OBJECTS(GAME_LANGUAGE_FIELD)
#undef GAME_LANGUAGE_FIELD
}

engine::GameObject* LocalizeLevel::ActivateItem::Of(Language language) const {
    switch (language) {
#define GAME_LANGUAGE_CASE(field, lang) \
    case Language::lang: return field.tryGet();
        GAME_LANGUAGE_OBJECTS(GAME_LANGUAGE_CASE)
#undef GAME_LANGUAGE_CASE
    }
    return nullptr;
}

void LocalizeLevel::MoveItem::Describe(engine::TypeBuilder<MoveItem>& t) {
    t.Field("item", &MoveItem::item).Field("posEN", &MoveItem::posEN).Field("posTR", &MoveItem::posTR);
}

void LocalizeLevel::Describe(engine::TypeBuilder<LocalizeLevel>& t) {
    t.Field("activateItems", &LocalizeLevel::activateItems).Field("moveItems", &LocalizeLevel::moveItems);
}
ENGINE_REGISTER_COMPONENT(LocalizeLevel);

void LocalizeLevel::Awake() {
    const Language current = Strings::curLang();
    for (const ActivateItem& entry : activateItems) {
        // Hidden first, so that an object shared by several languages ends shown when one of
        // them is the current one.
        for (Language language : AllLanguages())
            if (engine::GameObject* go = entry.Of(language); go && language != current) go->SetActive(false);
        // If en and tr share an object and TR is current, the loop hides it through en and this
        // shows it again.
        if (engine::GameObject* go = entry.Of(current)) go->SetActive(true);
    }

    for (const MoveItem& entry : moveItems) {
        // Only EN and TR have markers; in other languages items stay where the scene put them.
        const engine::Ref<engine::GameObject>* target = current == Language::EN   ? &entry.posEN
                                                        : current == Language::TR ? &entry.posTR
                                                                                  : nullptr;
        // Tests the pointer first, for a language without a marker, then the reference behind it,
        // for a marker left unset.
        if (!target || !*target || !entry.item) continue;
        entry.item->transform()->setPosition((*target)->transform()->position());
    }
}

#undef GAME_LANGUAGE_OBJECTS

}  // namespace game
