/*
 * A press advances one dial by a picture and then compares all dials with the combination. No
 * separate state is kept: which child of a dial is active is its value, so ButtonPress, Check and
 * the help all read or write the scene itself. Each dial therefore needs exactly one active child
 * for its picture and its value to agree.
 */
#include "game/levels/Level85/Level85.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The first child, in child order, that is active itself; 0 when none is.
int ShownChild(const engine::Transform& dial) {
    for (int k = 0; k < dial.childCount(); ++k)
        if (dial.GetChild(k)->gameObject()->activeSelf()) return k;
    return 0;
}

}  // namespace

void Level85::Describe(engine::TypeBuilder<Level85>& t) {
    t.Base<LevelBase>()
        .Field("buton", &Level85::buton)
        .Field("btns", &Level85::btns)
        .Field("portal", &Level85::portal)
        .Field("correctOrder", &Level85::correctOrder);
}
ENGINE_REGISTER_COMPONENT(Level85);

void Level85::Start() {
    engine::Ref<Level85> self(this);
    for (const auto& btn : btns) {
        // The dial is held by a reference of its own, so the handler can test that it still
        // exists.
        engine::Ref<engine::Transform> dial(btn->transform());
        btn->onPress.AddListener([self, dial] {
            if (self && dial) self->ButtonPress(dial.get());
        });
    }
}

void Level85::ButtonPress(engine::Transform* btn) {
    const int k = ShownChild(*btn);
    const int count = btn->childCount();
    if (count > 0) {
        btn->GetChild(k)->gameObject()->SetActive(false);
        // With three pictures the shown index runs 0, 1, 2 and back to 0. A dial with a single
        // picture hides it and shows it again.
        btn->GetChild(k < count - 1 ? k + 1 : 0)->gameObject()->SetActive(true);
    }
    // Must come after the pictures have changed, as Check looks at what the dials show now.
    if (Check()) {
        for (const auto& b : btns) b->setEnabled(false);
        levels::Show(portal, true);
        Win(1.5f, nullptr);
    }
    levels::Sfx(buton);
}

// Stops at the first wrong dial; with no dials at all it returns true.
bool Level85::Check() const {
    for (size_t i = 0; i < btns.size(); ++i) {
        const engine::Transform* dial = btns[i]->transform();
        // The combination needs an entry for every dial: at() throws when it is shorter than the
        // list of buttons.
        const int want = correctOrder.at(i);
        // An index beyond the dial's pictures counts as a wrong dial instead of reading past the
        // last child.
        if (want >= dial->childCount() || !dial->GetChild(want)->gameObject()->activeSelf()) return false;
    }
    return true;
}

// Sets every dial at once; the dials stay on, and the base ends the level only once.
engine::Task<bool> Level85::GetHelp() {
    for (size_t i = 0; i < btns.size(); ++i) {
        engine::Transform* dial = btns[i]->transform();
        // Hiding every picture first leaves the wanted one as the only active child, whatever the
        // player had set.
        for (engine::Transform* child : dial->children()) child->gameObject()->SetActive(false);
        const int want = correctOrder.at(i);
        if (want < dial->childCount()) dial->GetChild(want)->gameObject()->SetActive(true);
    }
    levels::Sfx(buton);
    levels::Show(portal, true);
    Win(1.5f, nullptr);
    co_return true;
}

}  // namespace game
