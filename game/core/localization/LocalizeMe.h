#pragma once
// Fills one text field from the current language's table when its scene starts: by a fixed
// key, by a key with one argument, or by a key made from the level being played (a hint, the
// level's title, its question). It works once; a change of language reopens the scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizeMe : public engine::Behaviour {
public:
    enum class LocalizationType { normal, argument1, hint, levelTitle, question };

    LocalizationType localizationType = LocalizationType::normal;
    std::string keyName;
    std::string argument1;
    int hintIndex = 0;
    bool upperCase = false;
    // Left out in the scene file: the label on the component's own object.
    engine::Ref<engine::Text> textField;
    // A panel behind the text, shown only while the text has something to show.
    engine::Ref<engine::GameObject> backdrop;

    // The keys made from the scene router's state.
    static std::string HintKey(int hintIndex);
    static std::string ActionHintKey(int hintIndex);
    static std::string QuestionKey();
    // The title text itself (a key the table lacks is logged and shows as the key).
    static std::string LevelTitle();

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<LocalizeMe>& t);

private:
    void Localize();
    void LocalizeByKey(bool withArgument);
    void LocalizeHint();
    void LocalizeIfPresent(const std::string& key);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LocalizeMe::LocalizationType, {"normal", game::LocalizeMe::LocalizationType::normal},
                  {"argument1", game::LocalizeMe::LocalizationType::argument1},
                  {"hint", game::LocalizeMe::LocalizationType::hint},
                  {"levelTitle", game::LocalizeMe::LocalizationType::levelTitle},
                  {"question", game::LocalizeMe::LocalizationType::question});
