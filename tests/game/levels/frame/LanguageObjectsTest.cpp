/*
 * Checks that of a set of per-language objects only the current language's one stays active, and
 * that the English one stands in when that place is empty.
 */
#include "game/levels/frame/LanguageObjects.h"

#include "game/core/localization/Strings.h"
#include "support/GameTest.h"

namespace {

using game::Language;

class LanguageObjectsTest : public test::GameTest {
protected:
    game::levels::LanguageObjects Make() {
        game::levels::LanguageObjects objects;
        for (Language l : game::AllLanguages())
            objects[static_cast<int>(l)] = engine::GameObject::Create(std::string(game::LanguageCode(l)));
        return objects;
    }
    static int ShownCount(const game::levels::LanguageObjects& objects) {
        int n = 0;
        // An empty place counts as zero; it is tested before activeSelf is read.
        for (const auto& go : objects) n += go && go->activeSelf();
        return n;
    }
};

TEST_F(LanguageObjectsTest, ShowsOnlyTheCurrentLanguagesObjectAndEnglishWhenItHasNone) {
    auto objects = Make();
    game::Strings::setCurLang(Language::TR);
    game::levels::ShowCurrentLanguageOnly(objects);
    EXPECT_TRUE(objects[static_cast<int>(Language::TR)]->activeSelf());
    EXPECT_EQ(ShownCount(objects), 1);

    // TR stays the current language, so the second call must bring back the EN object the first
    // one hid.
    objects[static_cast<int>(Language::TR)] = nullptr;
    game::levels::ShowCurrentLanguageOnly(objects);
    EXPECT_TRUE(objects[static_cast<int>(Language::EN)]->activeSelf());
    EXPECT_EQ(ShownCount(objects), 1);
}

}  // namespace
