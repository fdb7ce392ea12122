/*
 * Checks that a level shows the objects meant for the current language and moves an item to that
 * language's place. One scene is loaded again for each language, and the visible signs and the box
 * position are compared with a table of cases.
 */
#include "game/core/localization/LocalizeLevel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/localization/Strings.h"
#include "support/GameTest.h"

namespace game {
namespace {

// signAsia serves both jp and kr, so it must stay on when either language matches. The box has a
// place only for English.
constexpr const char* kScene = R"({ "objects": [
    { "name": "signEN" }, { "name": "signTR" }, { "name": "signAsia" },
    { "name": "box", "position": [10, 10] }, { "name": "spotEN", "position": [300, 400] },
    { "name": "Level", "components": [ { "type": "LocalizeLevel",
        "activateItems": [ { "en": "signEN", "tr": "signTR", "jp": "signAsia", "kr": "signAsia" } ],
        "moveItems": [ { "item": "box", "posEN": "spotEN" } ] } ] } ] })";

class LocalizeLevelTest : public test::GameTest {
protected:
    bool Shown(const char* name) {
        // Walks the engine's whole object list, so objects that have been switched off can be
        // asked about too. A name that is not found fails the test instead of passing as hidden.
        for (auto& [go, owned] : engine().objects())
            if (go->name() == name) return go->activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    engine::Vector3 Box() { return Find("box")->transform()->position(); }
};

TEST_F(LocalizeLevelTest, ShowsTheLanguagesObjectsAndMovesToItsPlace) {
    struct Case {
        Language language;
        bool en, tr, asia;
        engine::Vector3 box;
    };
    const Case cases[] = {
        {Language::EN, true, false, false, {300, 400, 0}},
        {Language::TR, false, true, false, {10, 10, 0}},  // no Turkish place: the box stays
        {Language::KR, false, false, true, {10, 10, 0}},  // an object shared by two languages
        {Language::JP, false, false, true, {10, 10, 0}},
        {Language::DE, false, false, false, {10, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        // The language must be set before the load, as nothing afterwards asks the level to
        // localize again. Loading afresh also puts the box back: English moves it to (300, 400),
        // and the Turkish case then expects (10, 10).
        Strings::setCurLang(c.language);
        ASSERT_TRUE(LoadText("Signs", kScene));
        EXPECT_EQ(Shown("signEN"), c.en);
        EXPECT_EQ(Shown("signTR"), c.tr);
        EXPECT_EQ(Shown("signAsia"), c.asia);
        EXPECT_EQ(Box(), c.box);
    }
    ExpectCleanLog();
}

}  // namespace
}  // namespace game
