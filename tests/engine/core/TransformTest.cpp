/*
 * Tests positions, rotations and scales through chains of parents, the layout of rectangles by
 * anchors, and the change stamps that tell readers when a pose may have moved. The tests build
 * small hierarchies in code and compare with values worked out by hand, mostly without running a
 * frame, as transforms answer right after a write. Results combine the values of every parent
 * above, so the order of SetParent and the setters matters, as does whether SetParent keeps the
 * world pose or the local values.
 */
#include <cstdint>
#include <functional>

#include "engine/core/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, WorldAndLocalPointsThroughRotatedScaledParents) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 1});
    // With false the local values stay as they are, so the child takes on the parent's position,
    // turn and scale.
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by
    // the parent's (10, 0, 0).
    EXPECT_EQ(child->transform()->position(), Vector3(10, 2, 0));
    EXPECT_EQ(parent->transform()->InverseTransformPoint({10, 2, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(2, 2, 1));

    // Keeping the world position while moving back to the root.
    child->transform()->SetParent(nullptr, true);
    // With true the pose stays and the local values are rewritten: the quarter turn and the scale
    // of 2 that came from the parent are now the child's own.
    EXPECT_EQ(child->transform()->position(), Vector3(10, 2, 0));
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(TransformTest, SiblingOrderAndCycles) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetParent(p->transform());
    b->transform()->SetParent(p->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    // b has moved in front, which pushes a from index 0 to 1.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Would make p a child of its own child. The call is refused with an error and p stays a root.
    p->transform()->SetParent(a->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(logs().Contains("descendant", LogType::Error));
}

TEST_F(TransformTest, RectTransformsLayOutInTheirParentsRectangle) {
    GameObject* canvas = GameObject::Create("Canvas", true);
    auto* c = canvas->rectTransform();
    c->setSizeDelta({1080, 1920});
    GameObject* item = GameObject::Create("item", true);
    auto* r = item->rectTransform();
    r->SetParent(c, false);
    r->setAnchorMin({1, 1});
    r->setAnchorMax({1, 1});
    r->setAnchoredPosition({-100, -50});
    // The parent's top-right corner lies at (540, 960) from its centre; adding the anchored (-100,
    // -50) gives (440, 910).
    EXPECT_EQ(r->localPosition(), Vector3(440, 910, 0));
    // The anchors now span the parent's bottom edge. On x the size is added to the parent's width,
    // 1080 - 40 = 1040, leaving 20 on either side; on y the anchors coincide, so 100 is the height
    // itself.
    r->setAnchorMin({0, 0});
    r->setAnchorMax({1, 0});
    r->setSizeDelta({-40, 100});
    r->setAnchoredPosition({0, 50});
    EXPECT_EQ(r->rect().size(), Vector2(1040, 100));
    EXPECT_EQ(r->offsetMin(), Vector2(20, 0));
    r->setLocalPosition({0, 0, 0});
    // The parent's centre is 960 above its bottom edge, where the anchors are, so a local position
    // of 0 reads as an anchored y of 960.
    EXPECT_EQ(r->anchoredPosition(), Vector2(0, 960));
    auto corners = r->GetWorldCorners();
    // Corner 0 is the bottom left one: half of 1040 and half of 100 away from the centre.
    EXPECT_EQ(corners[0], Vector3(-520, -50, 0));
}

// Each rectangle is pinned by its top-right corner to its parent's, 10 units smaller, so every
// level's pivot sits on the same world point. Chains beyond a few dozen levels take another path.
TEST_F(TransformTest, PointsThroughLongChainsOfRectangles) {
    // One depth for each path; both must meet the same expectations.
    for (int depth : {3, 70}) {
        SCOPED_TRACE(depth);
        GameObject* top = GameObject::Create("top");
        top->transform()->setPosition({100, 0, 0});
        top->transform()->setLocalScale({2, 2, 1});
        GameObject* root = GameObject::Create("root", true);
        root->transform()->SetParent(top->transform(), false);
        root->rectTransform()->setSizeDelta({1000, 1000});
        RectTransform* last = root->rectTransform();
        for (int i = 1; i <= depth; ++i) {
            RectTransform* r = GameObject::Create("level", true)->rectTransform();
            r->SetParent(last, false);
            r->setAnchorMin({1, 1});
            r->setAnchorMax({1, 1});
            r->setPivot({1, 1});
            // Sizes fall from 990 at the first level to 300 at the seventieth, so they stay
            // positive at both depths.
            r->setSizeDelta({1000.0f - 10 * i, 1000.0f - 10 * i});
            last = r;
        }
        float size = 1000.0f - 10 * depth;
        // The root's corner is 500 units from its centre on each axis. Doubled by the top's scale
        // and moved by 100 on x, it lands on (1100, 1000).
        EXPECT_EQ(last->position(), Vector3(1100, 1000, 0));
        EXPECT_EQ(last->InverseTransformPoint({1100, 1000, 0}), Vector3(0, 0, 0));
        // The corner opposite the pivot. At depth 3 the size is 970, which is 1940 in world units,
        // so x is 1100 - 1940 = -840.
        EXPECT_EQ(last->TransformPoint({-size, -size, 0}), Vector3(1100 - 2 * size, 1000 - 2 * size, 0));
        EXPECT_EQ(last->GetWorldCorners()[0], Vector3(1100 - 2 * size, 1000 - 2 * size, 0));
        last->setPosition({1000, 900, 0});
        EXPECT_EQ(last->anchoredPosition(), Vector2(-50, -50)) << "world units are twice the local ones";
        EXPECT_EQ(last->position(), Vector3(1000, 900, 0));
    }
}

// Every write that can move a transform or what hangs below it stamps it, later than any mark
// read before; reads stamp nothing. A write that forgets its stamp leaves readers of world
// poses (the physics) with a stale pose.
TEST_F(TransformTest, EveryWriteStampsTheTransformAndReadsDoNot) {
    GameObject* rootObject = GameObject::Create("root", true);
    GameObject* other = GameObject::Create("other", true);
    GameObject* leaf = GameObject::Create("leaf");
    RectTransform* root = rootObject->rectTransform();
    leaf->transform()->SetParent(root);
    Transform* t = leaf->transform();
    struct Write {
        const char* what;
        std::function<void()> write;
    };
    // The entries run in this order on the same objects, each starting from what the one before
    // left. "SetParent keeping local" puts the leaf back under the root; without that, the root
    // entries after it would not reach the leaf. An entry that moves the leaf elsewhere must
    // restore this.
    const Write writes[] = {
        {"setLocalPosition", [&] { t->setLocalPosition({1, 2, 3}); }},
        {"setPosition", [&] { t->setPosition({4, 5, 6}); }},
        {"Translate", [&] { t->Translate({1, 0, 0}); }},
        {"setLocalRotation", [&] { t->setLocalRotation(Quaternion::Euler(0, 0, 10)); }},
        {"setRotation", [&] { t->setRotation(Quaternion::Euler(0, 0, 20)); }},
        {"setLocalEulerAngles", [&] { t->setLocalEulerAngles({0, 0, 30}); }},
        {"setEulerAngles", [&] { t->setEulerAngles({0, 0, 40}); }},
        {"Rotate", [&] { t->Rotate({0, 0, 5}); }},
        {"setLocalScale", [&] { t->setLocalScale({2, 2, 1}); }},
        {"SetParent keeping world", [&] { t->SetParent(other->transform(), true); }},
        {"SetParent keeping local", [&] { t->SetParent(root, false); }},
        {"root setAnchorMin", [&] { root->setAnchorMin({0, 0}); }},
        {"root setAnchorMax", [&] { root->setAnchorMax({1, 1}); }},
        {"root setPivot", [&] { root->setPivot({0, 0}); }},
        {"root setAnchoredPosition", [&] { root->setAnchoredPosition({7, 8}); }},
        {"root setAnchoredPosition3D", [&] { root->setAnchoredPosition3D({7, 8, 9}); }},
        {"root setSizeDelta", [&] { root->setSizeDelta({50, 60}); }},
        {"root setOffsetMin", [&] { root->setOffsetMin({-5, -5}); }},
        {"root setOffsetMax", [&] { root->setOffsetMax({5, 5}); }},
        {"root Stretch", [&] { root->Stretch(); }},
        {"root SetSizeWithCurrentAnchors", [&] { root->SetSizeWithCurrentAnchors(0, 80); }},
        {"root setLocalPosition", [&] { root->setLocalPosition({1, 1, 1}); }},
    };
    for (const Write& w : writes) {
        // Taken after the previous entry's write, so that one no longer counts and only the reads
        // below could make the first check fail.
        std::uint64_t mark = Transform::ChangeClock();
        (void)t->position(), (void)t->rotation(), (void)t->lossyScale(), (void)root->rect();
        EXPECT_FALSE(t->ChangedSince(mark)) << "read before " << w.what;
        w.write();
        EXPECT_TRUE(t->ChangedSince(mark)) << w.what;
        // A mark taken after the write must not see it as new; otherwise a reader that keeps its
        // last mark would find a change each time it asks.
        EXPECT_FALSE(t->ChangedSince(Transform::ChangeClock())) << w.what;
    }
    // Off the chain: a write to another branch leaves this one unstamped.
    std::uint64_t mark = Transform::ChangeClock();
    // The leaf hangs under the root by now, so "other" is no longer above it.
    other->transform()->setLocalPosition({9, 9, 9});
    EXPECT_FALSE(t->ChangedSince(mark));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3(0, 0, 30), Vector3(0, 0, 350), Vector3(20, 0, 0), Vector3(10, 40, 70)}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Compared as rotations, because different sets of angles can describe the same turn.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.x << "," << e.y << "," << e.z;
        // Also fixes the range: 350 and -10 are the same turn, but 350 has to come back as 350.
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

}  // namespace
