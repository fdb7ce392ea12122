#include "game/families/wizard/Alchemy_1.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Alchemy_1::Describe(engine::TypeBuilder<Alchemy_1>& t) {
    t.Base<LevelBase>()
        .Field("topCombs", &Alchemy_1::topCombs)
        .Field("botCombs", &Alchemy_1::botCombs)
        .Field("numbers", &Alchemy_1::numbers)
        .Field("places", &Alchemy_1::places);
}
ENGINE_REGISTER_COMPONENT(Alchemy_1);

void Alchemy_1::Start() {
    placeContents.assign(places.size(), -1);
    positions.clear();
    touching_.clear();
    engine::Ref<Alchemy_1> self(this);
    for (size_t i = 0; i < numbers.size(); ++i) {
        int ingredient = static_cast<int>(i);
        numbers[i]->OnTriggerEnter2d.AddListener([self, ingredient](engine::Collider2D* other) {
            if (self) self->Entered(ingredient, other);
        });
        numbers[i]->OnTriggerExit2d.AddListener([self, ingredient](engine::Collider2D* other) {
            if (self) self->Left(ingredient, other);
        });
        if (auto drag = levels::DragOf(numbers[i]))
            drag->DragEndedEvent.AddListener([self, ingredient] {
                if (self) self->Dropped(ingredient);
            });
    }
}

int Alchemy_1::PlaceOf(const engine::Collider2D* other) const {
    if (!other) return -1;
    for (size_t p = 0; p < places.size(); ++p)
        if (places[p].tryGet() == other->transform()) return static_cast<int>(p);
    return -1;
}

engine::Transform* Alchemy_1::RegisteredPlace(int ingredient) const {
    auto it = positions.find(ingredient);
    return it == positions.end() ? nullptr : it->second.tryGet();
}

engine::Transform* Alchemy_1::Picture(int ingredient) const { return numbers.at(ingredient)->transform()->GetChild(0); }

// Dragged straight from one place onto the next, an ingredient enters the new place before it
// leaves the old one: it is taken off every other place in Register, so none is left holding it.
void Alchemy_1::Entered(int ingredient, engine::Collider2D* other) {
    int place = PlaceOf(other);
    if (place < 0) return;
    touching_[ingredient].insert(place);
    if (placeContents[place] == -1) Register(ingredient, place);
}

void Alchemy_1::Register(int ingredient, int place) {
    for (int& content : placeContents)
        if (content == ingredient) content = -1;
    positions[ingredient] = places[place];
    AudioManager::PlaySnap();
    placeContents[place] = ingredient;
    if (!Won()) return;
    for (auto& number : numbers)
        if (auto drag = levels::DragOf(number)) drag->Disable();
    Win(1, nullptr);
}

// Leaving the place it counts on while it still lies over another free one (it touched both,
// and the second took it from the first), the ingredient counts on that one: no new contact
// would come for it.
void Alchemy_1::Left(int ingredient, engine::Collider2D* other) {
    int place = PlaceOf(other);
    if (place < 0) return;
    std::set<int>& touched = touching_[ingredient];
    touched.erase(place);
    if (RegisteredPlace(ingredient) != places[place].tryGet()) return;
    positions.erase(ingredient);
    placeContents[place] = -1;
    Picture(ingredient)->setLocalPosition({});
    for (int under : touched) {
        if (placeContents[under] != -1) continue;
        Register(ingredient, under);
        return;
    }
}

void Alchemy_1::Dropped(int ingredient) {
    engine::Transform* place = RegisteredPlace(ingredient);
    if (!place) return;
    Picture(ingredient)->setLocalPosition({});
    numbers.at(ingredient)->transform()->setPosition(place->position());
}

// While the player still holds an ingredient over its place, its picture already sits there.
void Alchemy_1::LateUpdate() {
    for (auto& [ingredient, place] : positions)
        if (place) Picture(ingredient)->setPosition(place->position());
}

bool Alchemy_1::Holds(const std::vector<Comb>& combs, int a, int b) {
    for (const Comb& c : combs)
        if ((c[0] == a && c[1] == b) || (c[1] == a && c[0] == b)) return true;
    return false;
}

bool Alchemy_1::Won() const {
    if (placeContents.size() < 4) return false;
    return Holds(topCombs, placeContents[0], placeContents[1]) && Holds(botCombs, placeContents[2], placeContents[3]);
}

engine::Task<bool> Alchemy_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
