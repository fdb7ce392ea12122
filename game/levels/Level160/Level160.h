#pragma once
// Level 160: the wedding. Liora's bubble shows empty letter places of her answer in the
// player's language; each loose letter dragged onto the place of its number fills it, and the
// last one brings the ceremony: won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/localization/Language.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/frame/LanguageFields.h"

namespace game {

class Level160 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, ceremony, oldmanLaugh, lioraGiggle, note2;
    // Per language, the places in word order; each carries a text label, off until its letter
    // arrives.
    LEVEL_DECLARE_LANGUAGE_LISTS(TriggerEmitter, speechPlaces_)
    // Per language, the letters the help moves, in the order of the places. A letter fits the
    // place whose number (counted from 1) its name carries.
    LEVEL_DECLARE_LANGUAGE_LISTS(engine::GameObject, letters4help_)
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, fatherFaces, dorvinFaces;
    std::vector<engine::Ref<DraggableItem>> allLetters;
    std::vector<engine::Ref<engine::Transform>> guests;

    // The current language's, chosen when the level starts.
    std::vector<engine::Ref<TriggerEmitter>> speechPlaces;
    std::vector<engine::Ref<engine::GameObject>> letters4help;
    std::vector<bool> done;

    // The number a letter's name carries (its first run of digits); -1 for none.
    static int NumberOf(const std::string& letterName);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level160>& t);

private:
    void ShowOnly();
    void Place(size_t i, engine::Collider2D* other);
    void Celebrate();
    engine::Task<bool> Help();

    Language language_ = Language::EN;
};

}  // namespace game
