// The cached cast must answer exactly what dynamic_cast answers, also through a second base
// that sits at a non-zero offset, and for each complete type separately.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

struct Marker {
    virtual ~Marker() = default;
    int payload = 7;
};
struct Plain : engine::Behaviour {};
struct Marked : engine::Behaviour, Marker {};
struct MarkedMore : Marked {
    double extra = 1;
};

class ComponentCastTest : public test::EngineTest {};

TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryCompleteType) {
    engine::GameObject* go = engine::GameObject::Create("x");
    engine::Component* all[] = {go->AddComponent<Plain>(), go->AddComponent<Marked>(), go->AddComponent<MarkedMore>()};
    for (int round = 0; round < 2; ++round) {  // the second round is served from the cache
        for (engine::Component* c : all) {
            EXPECT_EQ(engine::ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(engine::ComponentCast<Marked>(c), dynamic_cast<Marked*>(c));
            EXPECT_EQ(engine::ComponentCast<engine::Behaviour>(c), dynamic_cast<engine::Behaviour*>(c));
        }
    }
    EXPECT_EQ(engine::ComponentCast<Marker>(all[2])->payload, 7);
    EXPECT_EQ(go->GetComponent<Marker>(), dynamic_cast<Marker*>(all[1]));
    EXPECT_EQ(engine::ComponentCast<Marker>(static_cast<engine::Component*>(nullptr)), nullptr);
}

}  // namespace
