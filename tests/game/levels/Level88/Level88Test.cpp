/*
 * Plays the level through the real gestures: taps bring out the gems, drags gather them in the
 * shadow, and a swipe drops the cage. Order matters, because the swipe counts only once drac has
 * finished walking to the shadow, and he sets off when all four gems lie there. A second test
 * opens the level once per language and checks which button is shown.
 */
#include "engine/audio/AudioLog.h"
#include "game/core/localization/Strings.h"
#include "game/levels/Level88/Level88.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level88Test : public test::OneLevelTest<Level88> {
protected:
    Level88Test() : OneLevelTest("Level88") {}
    engine::GameObject* Gem(int i) { return Obj("gem" + std::to_string(i)); }
    void SwipeCage() { test::Swipe(Obj("cage"), {0, -200}); }
};

TEST_F(Level88Test, Level88IsWonByLuringDracUnderTheCage) {
    auto* level = Start();
    // The fifth tap still raises the count to 5 but plays no twinkle, as there are four gems.
    // Tapping gems_en needs English to be the current language.
    for (int i = 0; i < 5; ++i) test::Tap(Obj("GemsButtons/gems_en"));
    EXPECT_EQ(level->cnt(), 5);
    EXPECT_EQ(engine::AudioLog::CountPlayed("twinkle"), 4);  // the fifth tap shows nothing

    // A gem let go outside the shadow flies back; one taken out of it loses its place.
    const engine::Vector3 start = Gem(0)->transform()->position();
    test::DragTo(Gem(0), engine::Vector2{540, 1300});
    Seconds(1.1);
    EXPECT_EQ(Gem(0)->transform()->position(), start);
    test::DragTo(Gem(0), Obj("shadow"));
    EXPECT_TRUE(level->gemDone(0));
    test::DragTo(Gem(0), engine::Vector2{540, 1300});
    EXPECT_FALSE(level->gemDone(0));
    // Gem 0 was let go outside the shadow again, so this gives it time to fly back before the loop
    // drags it.
    Seconds(1.1);

    for (int i = 0; i < 4; ++i) test::DragTo(Gem(i), Obj("shadow"));
    EXPECT_TRUE(Shown("drac/dracFace1"));
    SwipeCage();  // Drac is still walking over
    EXPECT_FALSE(level->dracDone());
    Seconds(1);
    ASSERT_TRUE(level->dracDone());
    EXPECT_NEAR(Obj("drac")->transform()->position().x, Obj("shadow")->transform()->position().x, 1);

    SwipeCage();
    Seconds(0.9);
    EXPECT_NEAR(Obj("cage")->transform()->position().y, Obj("drac")->transform()->position().y, 1);
    EXPECT_TRUE(Shown("drac/dracFace0"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Each language shows its own drawing of the button, and that one only.
TEST_F(Level88Test, Level88ShowsTheGemsButtonOfThePlayersLanguage) {
    for (Language language : AllLanguages()) {
        SCOPED_TRACE(LanguageName(language));
        // Set before Start, so that the level opens in this language.
        Strings::setCurLang(language);
        auto* level = Start();
        const std::string mine = "gems_" + std::string(LanguageCode(language));
        int shown = 0;
        for (Language other : AllLanguages()) shown += Shown("GemsButtons/gems_" + std::string(LanguageCode(other)));
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(Shown("GemsButtons/" + mine));
        EXPECT_EQ(level->gemsButton()->gameObject()->name(), mine);
    }
    // The language is set by a static call and outlasts the level, so English is put back for the
    // tests that run after this one.
    Strings::setCurLang(Language::EN);
}

}  // namespace
