#include "engine/core/GameObject.h"
#include "game/levels/frame/LanguageFields.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class LanguageFieldsTest : public test::GameTest {};

// Each field's suffix puts it into its language's place, whatever order the fields come in.
TEST_F(LanguageFieldsTest, EveryFieldLandsInItsLanguagesPlace) {
    LEVEL_DECLARE_LANGUAGE_FIELDS(engine::Transform, sign_)
#define MAKE_SIGN(unused, prefix, code) prefix##code = engine::GameObject::Create(#code)->transform();
    LEVEL_LANGUAGE_FIELDS(MAKE_SIGN, _, sign_)
#undef MAKE_SIGN
    const levels::LanguageObjects objects = LEVEL_LANGUAGE_OBJECTS(sign_);
    for (Language language : AllLanguages()) {
        ASSERT_TRUE(objects[static_cast<size_t>(language)]) << LanguageName(language);
        EXPECT_EQ(objects[static_cast<size_t>(language)]->name(), LanguageCode(language));
    }
    levels::LanguageObjects copy = objects;
    levels::PutLanguageObject(copy, "xx", engine::GameObject::Create("xx"));  // no such language: nothing
    EXPECT_EQ(copy, objects);
}

}  // namespace
