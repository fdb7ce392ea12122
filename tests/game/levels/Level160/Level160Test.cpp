#include <algorithm>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/levels/Level160/Level160.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level160Test : public test::OneLevelTest<Level160> {
protected:
    Level160Test() : OneLevelTest("Level160") {}
    void TearDown() override {
        Strings::setCurLang(Language::EN);
        OneLevelTest::TearDown();
    }
    std::string Letter(Language language, size_t n) {
        return "letters/" + std::string(LanguageCode(language)) + "/tile" + std::to_string(n);
    }
    std::string Place(Language language, size_t n) {
        return "bubble/" + std::string(LanguageCode(language)) + "/place" + std::to_string(n);
    }
    void Spell(Language language, size_t n) { DropOn(Obj(Letter(language, n)), Obj(Place(language, n))); }
    bool LabelShown(Language language, size_t n) { return Obj(Place(language, n))->GetComponent<engine::Text>()->enabled(); }
};

// Every language's word is spelled by its own letters, dragged one by one onto their places;
// the other languages' words stay hidden. The Arabic places lay their text out anew as each
// letter arrives.
TEST_F(Level160Test, Level160IsWonInEveryLanguageBySpellingItsWord) {
    for (Language language : AllLanguages()) {
        SCOPED_TRACE(LanguageName(language));
        Strings::setCurLang(language);
        auto* level = Start();
        const size_t places = level->speechPlaces.size();
        ASSERT_GE(places, 2u);
        EXPECT_TRUE(Shown(Place(language, 1)));
        EXPECT_EQ(Shown(Place(Language::EN, 1)), language == Language::EN);
        // Filled from the last place back: any order will do.
        for (size_t n = places; n >= 1; --n) {
            Spell(language, n);
            EXPECT_FALSE(Shown(Letter(language, n)));
            EXPECT_TRUE(LabelShown(language, n));
            EXPECT_TRUE(Shown(Place(language, n)));
            EXPECT_EQ(level->IsEnding(), n == 1);
        }
        EXPECT_TRUE(Shown("liora/faceHappy"));
        EXPECT_TRUE(WinScreenWithin(3));
    }
    ExpectCleanLog();
}

// Letters 10 and 11 carry the digits of place 1 but not its number.
TEST_F(Level160Test, Level160FitsALetterOnlyToThePlaceOfItsWholeNumber) {
    auto* level = Start();
    ASSERT_EQ(level->speechPlaces.size(), 11u);
    for (size_t wrong : {10, 11}) {
        DropOn(Obj(Letter(Language::EN, wrong)), Obj(Place(Language::EN, 1)));
        Seconds(0.5);
        EXPECT_TRUE(Shown(Letter(Language::EN, wrong)));
    }
    EXPECT_FALSE(level->done[0]);
    EXPECT_EQ(Level160::NumberOf("tile12"), 12);
    EXPECT_EQ(Level160::NumberOf("tile"), -1);
}

// The help skips the letters the player placed (they are gone) and fills the rest.
TEST_F(Level160Test, Level160HelpFillsTheRemainingPlaces) {
    auto* level = Start();
    for (size_t n : {1, 4, 11}) Spell(Language::EN, n);
    EXPECT_EQ(std::count(level->done.begin(), level->done.end(), true), 3);
    Skip();
    EXPECT_TRUE(WinScreenWithin(20));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

}  // namespace
