// A text still marked for localization says so each time it is shown.
#include "support/EngineTest.h"

namespace {

class DummyLocalizerTest : public test::EngineTest {};

TEST_F(DummyLocalizerTest, EveryEnableOfAMarkedTextIsLogged) {
    ASSERT_TRUE(LoadText("Marked", R"({ "scene": "Marked", "objects": [
        { "name": "Label", "components": [ { "type": "DummyLocalizer" } ] } ] })"));
    EXPECT_EQ(logs().Count(engine::LogType::Error), 1);
    engine::GameObject* label = Find("Label");
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(logs().Count(engine::LogType::Error), 2);
    EXPECT_TRUE(logs().Contains("==> Localize Me!", engine::LogType::Error));
    logs().Clear();
}

}  // namespace
