#include "engine/core/GameObject.h"
#include "game/levels/frame/LanguageFields.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class LanguageFieldsTest : public test::GameTest {};

// Each field's suffix puts it into its language's place, whatever order the fields come in.
TEST_F(LanguageFieldsTest, EveryFieldLandsInItsLanguagesPlace) {
    levels::LanguageObjects objects;
#define PUT_FIELD(code) levels::PutLanguageObject(objects, #code, engine::GameObject::Create(#code));
    LEVEL_LANGUAGE_FIELDS(PUT_FIELD)
#undef PUT_FIELD
    for (Language language : AllLanguages()) {
        ASSERT_TRUE(objects[static_cast<size_t>(language)]) << LanguageName(language);
        EXPECT_EQ(objects[static_cast<size_t>(language)]->name(), LanguageCode(language));
    }
    levels::PutLanguageObject(objects, "xx", engine::GameObject::Create("xx"));  // no such language: nothing
    EXPECT_EQ(objects[0]->name(), "en");
}

}  // namespace
