#include "engine/core/GameObject.h"
#include "game/levels/frame/LanguageFields.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class LanguageFieldsTest : public test::GameTest {};

// A language without its own object, or a value outside the list, takes the English one.
TEST_F(LanguageFieldsTest, ALanguageWithoutItsOwnObjectTakesTheEnglishOne) {
    levels::LanguageTable<engine::Transform> table;
    engine::Ref<engine::Transform> en(engine::GameObject::Create("en")->transform());
    engine::Ref<engine::Transform> jp(engine::GameObject::Create("jp")->transform());
    levels::PutLanguageField(table, "en", en);
    levels::PutLanguageField(table, "jp", jp);
    EXPECT_EQ(levels::ForLanguage(table, Language::JP), jp);
    EXPECT_EQ(levels::ForLanguage(table, Language::DE), en);
    EXPECT_EQ(levels::ForLanguage(table, static_cast<Language>(42)), en);
    EXPECT_EQ(levels::ForLanguage(table, static_cast<Language>(-1)), en);

    Strings::setCurLang(Language::JP);
    EXPECT_EQ(levels::ShowOnlyCurrentLanguage(table), jp);
    EXPECT_TRUE(jp->gameObject()->activeSelf());
    EXPECT_FALSE(en->gameObject()->activeSelf());
}

}  // namespace
