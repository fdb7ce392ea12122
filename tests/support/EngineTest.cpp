#include "support/EngineTest.h"

#include "engine/io/Application.h"
#include "engine/math/Random.h"

#include <stdexcept>

namespace test {
namespace {

// Test binaries print no warning or error line: a test that raises one on purpose reads it from
// a capture, and a failing test shows what it expected.
const bool kProblemsQuiet = [] {
    engine::Log::SetProblemOutputEnabled(false);
    return true;
}();

}  // namespace

void EngineTest::SetUp() {
    // Tests raise errors on purpose and read them from the capture.
    engine::Log::SetOutputEnabled(false);
    engine::Log::SetProblemOutputEnabled(false);
    logs_ = std::make_unique<engine::LogCapture>();
    engine::Application::ResetForTests();
    engine::Random::InitState(12345);
    engine_ = std::make_unique<engine::Engine>();
}

void EngineTest::TearDown() {
    engine_.reset();
    logs_.reset();
    engine::Log::SetOutputEnabled(true);
    engine::Log::SetProblemOutputEnabled(!kProblemsQuiet);
}

bool EngineTest::Load(const std::string& scene) {
    bool ok = engine::SceneManager::LoadSceneNow(scene);
    if (ok) Frames(1);
    return ok;
}

bool EngineTest::LoadText(const std::string& name, const std::string& json) {
    engine::SceneManager::RegisterSceneText(name, json);
    return Load(name);
}

std::string EngineTest::ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

engine::GameObject* EngineTest::Find(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    // Thrown rather than returned: a test that went on with null would crash its whole binary.
    // The failure is recorded first, for a lookup inside an engine callback that catches it.
    if (!go) {
        ADD_FAILURE() << "no active object " << path;
        throw std::runtime_error("no active object " + path);
    }
    return go;
}

void EngineTest::ExpectCleanLog() {
    for (auto& e : logs_->Entries())
        EXPECT_TRUE(e.type == engine::LogType::Log || e.type == engine::LogType::Warning) << e.message;
}

}  // namespace test
