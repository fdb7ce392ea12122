/*
 * Drives the language panel in a small scene built from text: its hidden start, the slide in and
 * out, and the choice of the same or another language. The panel reports through static state, the
 * stored preference, the log and the active scene, and the tests read all of these. Time has to be
 * run forward for a slide to finish.
 */
#include "game/meta/SelectLanguagePanel.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/localization/Strings.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace game {
namespace {

class SelectLanguagePanelTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Choosing another language loads Settings, so an empty scene of that name must exist.
        RegisterEmptyScenes({"Settings"});
        // The panel finds its parts by path, so the names here must match those in its fields.
        // Only EN and TR have buttons, and the popup's height of 1200 enters the hidden position
        // checked below.
        ASSERT_TRUE(LoadText("LanguageSettings", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Languages", "rect": [0, 0, 500, 500],
              "components": [ { "type": "SelectLanguagePanel", "bg": "Canvas/Languages/Bg", "popUp": "Canvas/Languages/Pop",
                                "buttons": [ { "language": "EN", "button": "Canvas/Languages/Pop/EN" },
                                             { "language": "TR", "button": "Canvas/Languages/Pop/TR" } ] } ],
              "children": [ { "name": "Bg", "active": false, "stretch": true, "components": [ { "type": "Image" } ] },
                            { "name": "Pop", "rect": [0, 0, 900, 1200], "children": [
                              { "name": "EN", "rect": [0, 200, 300, 100], "components": [ { "type": "Image" }, { "type": "Button" } ] },
                              { "name": "TR", "rect": [0, 0, 300, 100], "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] } ] } ] })"));
        panel_ = Get<SelectLanguagePanel>("Canvas/Languages");
    }
    engine::RectTransform* Pop() { return panel_->popUp.get(); }
    engine::GameObject* Bg() { return panel_->bg.get(); }
    engine::Button* ButtonOf(const char* name) { return Get<engine::Button>(std::string("Canvas/Languages/Pop/") + name); }

    SelectLanguagePanel* panel_ = nullptr;
};

TEST_F(SelectLanguagePanelTest, StartsHiddenBelowTheScreenWithTheCurrentLanguageMarked) {
    EXPECT_FALSE(SelectLanguagePanel::isOpened);
    // This comes to -960 - 700 = -1660: half the screen's height down, then half the popup's
    // height and 100 more.
    EXPECT_FLOAT_EQ(panel_->hiddenY(), -1920.0f / 2 - (1200.0f / 2 + 100));
    EXPECT_EQ(Pop()->anchoredPosition(), engine::Vector2(0, panel_->hiddenY()));
    // The scene gives the panel a 500 by 500 rect, so anchors spanning the whole parent are the
    // panel's own work.
    engine::RectTransform* own = panel_->gameObject()->rectTransform();
    EXPECT_EQ(own->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(own->anchorMax(), engine::Vector2(1, 1));
    // The mark is the button's image, enabled for the current language alone.
    EXPECT_TRUE(ButtonOf("EN")->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(ButtonOf("TR")->GetComponent<engine::Image>()->enabled());
}

TEST_F(SelectLanguagePanelTest, OpensAndClosesWithTheBackKey) {
    panel_->Open();
    EXPECT_TRUE(SelectLanguagePanel::isOpened);
    EXPECT_TRUE(Bg()->activeSelf());
    Seconds(0.35);
    EXPECT_NEAR(Pop()->anchoredPosition().y, 0, 0.01f);

    test::Back();
    EXPECT_TRUE(SelectLanguagePanel::isOpened) << "closing takes the slide's time";
    Seconds(0.35);
    EXPECT_FALSE(SelectLanguagePanel::isOpened);
    EXPECT_FALSE(Bg()->activeSelf());
    EXPECT_NEAR(Pop()->anchoredPosition().y, panel_->hiddenY(), 0.01f);
}

TEST_F(SelectLanguagePanelTest, ChoosingTheCurrentLanguageOnlyLogs) {
    panel_->Open();
    // Press acts on the button directly, so the test need not wait for the slide to bring it on
    // screen.
    ButtonOf("EN")->Press();
    Frames(1);
    EXPECT_TRUE(logs().Contains("lang:    EN"));
    EXPECT_TRUE(SelectLanguagePanel::isOpened);
    EXPECT_EQ(ActiveScene(), "LanguageSettings");
    EXPECT_EQ(AnalyticsEvents("c_settings"), 0);
    // Not even the unchanged language is written, so the key stays absent.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lang"));
}

TEST_F(SelectLanguagePanelTest, ChoosingAnotherLanguageStoresItAndReopensSettings) {
    int changes = 0;
    // The listener holds a reference to a local counter while the event is static, so it must be
    // removed before the test ends.
    auto id = Strings::OnLanguageChanged.AddListener([&] { ++changes; });
    panel_->Open();
    ButtonOf("TR")->Press();
    Frames(1);
    Strings::OnLanguageChanged.RemoveListener(id);

    EXPECT_EQ(Strings::curLang(), Language::TR);
    // The default of -1 keeps a missing key from being read as 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lang", -1), static_cast<int>(Language::TR));
    EXPECT_EQ(changes, 1);
    // One frame is enough here, unlike the back key, which waits for the slide. From here only
    // static state is read, since panel_ belonged to the scene that was replaced.
    EXPECT_FALSE(SelectLanguagePanel::isOpened);
    EXPECT_EQ(AnalyticsEvents("c_settings"), 1);
    EXPECT_EQ(ActiveScene(), "Settings");
}

}  // namespace
}  // namespace game
