/*
 * Tests operations and component types that are reached by name instead of through C++ types. A
 * component lists its callable operations in Describe; SendMessage calls them at once on the
 * components of an object, and Invoke and InvokeRepeating call them later as frames run. The
 * operations note themselves in a shared list, which the fixture empties before each test, and
 * failures are looked for in the captured log.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> heard;

class Answering : public Behaviour {
public:
    std::string label = "answering";
    // These two names are all that can be called from outside. "Pong", used in the tests below, is
    // left out, so asking for it must fail.
    static void Describe(TypeBuilder<Answering>& t) { t.Method("Ping", &Answering::Ping).Method("Fail", &Answering::Fail); }
    void Ping() { heard.push_back(label + ".Ping"); }
    void Fail() {
        // Noted before the throw, so the list proves the call was made even though it failed.
        heard.push_back(label + ".Fail");
        throw std::runtime_error("failed on purpose");
    }
};
ENGINE_REGISTER_COMPONENT(Answering);

// Registered, but with no operation of its own.
class WithoutOperations : public Behaviour {
public:
    static void Describe(TypeBuilder<WithoutOperations>&) {}
};
ENGINE_REGISTER_COMPONENT(WithoutOperations);

// Can still be added through its C++ type, but its typeName is empty.
class NotRegistered : public Behaviour {};

class NamedOperationsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
};

TEST_F(NamedOperationsTest, ComponentsAreAddedAndNamedByTheirRegisteredName) {
    GameObject* go = GameObject::Create("holder");
    Component* added = go->AddComponent("Answering");
    ASSERT_NE(added, nullptr);
    EXPECT_NE(dynamic_cast<Answering*>(added), nullptr);
    EXPECT_EQ(added->typeName(), "Answering");
    EXPECT_EQ(go->GetComponent("Answering"), added);
    EXPECT_EQ(go->AddComponent<WithoutOperations>()->typeName(), "WithoutOperations");
    EXPECT_EQ(go->AddComponent<NotRegistered>()->typeName(), "");

    // An unknown name adds nothing: the result is null and the error quotes the name as it was
    // given.
    EXPECT_EQ(go->AddComponent("Answerin"), nullptr);
    EXPECT_TRUE(logs().Contains("unknown component type 'Answerin'", LogType::Error));
}

TEST_F(NamedOperationsTest, AMessageReachesEveryComponentThatDeclaresItAndAFailureStopsNoOther) {
    GameObject* go = GameObject::Create("holder");
    // The two answering components stand on either side of two that cannot answer, so the message
    // has to pass over those and reach b.
    go->AddComponent<Answering>()->label = "a";
    go->AddComponent<WithoutOperations>();
    go->AddComponent<NotRegistered>();
    go->AddComponent<Answering>()->label = "b";

    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_TRUE(go->SendMessage("Fail")) << "a failing operation was still found";
    // The result tells whether some component declares the name, not whether the call succeeded.
    EXPECT_FALSE(go->SendMessage("Pong"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a.Ping", "b.Ping", "a.Fail", "b.Fail"}));
    EXPECT_EQ(logs().Count(LogType::Exception), 2);
    EXPECT_TRUE(logs().Contains("named operation: failed on purpose", LogType::Exception));
}

TEST_F(NamedOperationsTest, DelayedCallsRunOnlyDeclaredOperationsAndAFailureEndsOnlyItsCall) {
    auto* answering = GameObject::Create("holder")->AddComponent<Answering>();
    // An undeclared name is refused when it is scheduled, so nothing is left pending.
    answering->Invoke("Pong", 0);
    EXPECT_TRUE(logs().Contains("Answering.Pong couldn't be called", LogType::Error));
    EXPECT_FALSE(answering->IsInvoking("Pong"));
    // Fail is due at once and again every 0.5 s, Ping once after 0.25 s. One frame and half a
    // second therefore give Fail, Ping, Fail.
    answering->InvokeRepeating("Fail", 0, 0.5f);
    answering->Invoke("Ping", 0.25f);

    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"answering.Fail"}));
    EXPECT_TRUE(logs().Contains("invoked operation: failed on purpose", LogType::Exception));
    EXPECT_TRUE(answering->IsInvoking("Fail")) << "a repeated call that failed stays due";
    Seconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"answering.Fail", "answering.Ping", "answering.Fail"}));
    EXPECT_FALSE(answering->IsInvoking("Ping"));
}

}  // namespace
