/*
 * Checks how transforms keep world pose, local pose and hierarchy in step with one another. The
 * tests build small hierarchies, change them through one setter, and read them back through other
 * accessors, so a conversion is covered in both directions. Sibling order gets the widest
 * coverage, because removals, moves and insertions all shift the indices that GetChild and
 * GetSiblingIndex report. DestroyImmediate takes its object out of the order at once, while
 * objects passed to Destroy are counted after PlayerLoop::RunFrame has run. The last test carries
 * the same idea over to rectangles, whose size comes from anchors in the parent.
 */
#include "Engine/Scene/Transform.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Compares component by component within eps, because poses that pass through rotations pick up
// rounding errors. Euler angles are compared as plain numbers too, so 360 would not match 0.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, eps) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z, b.z, eps) << a.ToString() << " vs " << b.ToString();
}

class TransformTest : public EngineTest {
protected:
    // Under this parent a local (x, y, z) lands at world (10 + 2z, 2y, -2x): the yaw of 90 turns
    // +z to +x and +x to -z, and the scale doubles the result. The expected values in the tests
    // that use it follow from this formula.
    std::shared_ptr<Transform> MakeParent() {
        auto parent = GameObject::Create("parent")->get_transform();
        parent->set_position({10, 0, 0});
        parent->set_rotation(Quaternion::Euler(0, 90, 0));
        parent->set_localScale({2, 2, 2});
        return parent;
    }
};

} // namespace

TEST_F(TransformTest, WorldAndLocalRoundTripUnderARotatedScaledParent) {
    auto parent = MakeParent();
    auto child = GameObject::Create("child")->get_transform();
    child->SetParent(parent, false);
    child->set_localPosition({0, 0, 1});
    // Parent forward turned to +x and doubled: one local unit forward is two world units along +x.
    ExpectNear(child->get_position(), {12, 0, 0});
    // The target lies 4 above the parent's origin, and dividing by the parent's scale of 2 gives a
    // local y of 2.
    child->set_position({10, 4, 0});
    ExpectNear(child->get_localPosition(), {0, 2, 0});
    ExpectNear(child->get_lossyScale(), {2, 2, 2});

    // A world yaw of 180 under a parent already at 90 leaves 90 for the local rotation. The angle
    // check has a wider tolerance than the position checks.
    child->set_rotation(Quaternion::Euler(0, 180, 0));
    ExpectNear(child->get_localEulerAngles(), {0, 90, 0}, 1e-3f);
    ExpectNear(child->get_forward(), {0, 0, -1});

    Vector3 p(1, 2, 3);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
    // A direction is rotated and keeps its length of 1, while a vector is also scaled, so the same
    // input comes out twice as long.
    ExpectNear(child->TransformDirection({0, 0, 1}), {0, 0, -1});
    ExpectNear(child->TransformVector({0, 0, 1}), {0, 0, -2});
    ExpectNear(child->get_worldToLocalMatrix().MultiplyPoint3x4(child->get_position()), {0, 0, 0});

    // A change at the top reaches the world pose below.
    parent->set_position({0, 0, 0});
    // The child's local (0, 2, 0) has not changed, so it now sits twice that above the parent's
    // new origin.
    ExpectNear(child->get_position(), {0, 4, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    auto parent = MakeParent();
    struct Case {
        bool worldPositionStays;
        Vector3 position;
        Vector3 localPosition;
    };
    // From world = (10 + 2z, 2y, -2x): keeping the world position (1, 2, 3) needs z = (1 - 10) / 2
    // = -4.5, y = 1 and x = -1.5. Keeping (1, 2, 3) as the local position instead moves the child
    // to (16, 4, -2).
    const Case cases[] = {
        {true, {1, 2, 3}, {-1.5f, 1, -4.5f}},
        {false, {16, 4, -2}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldPositionStays);
        auto child = GameObject::Create("child")->get_transform();
        child->set_position({1, 2, 3});
        child->SetParent(parent, c.worldPositionStays);
        ExpectNear(child->get_position(), c.position);
        ExpectNear(child->get_localPosition(), c.localPosition);
        EXPECT_EQ(child->get_parent(), parent);
        // Detaching keeps the world position in both rows, however the child was attached, and
        // leaves the shared parent without children for the next row.
        child->SetParent(nullptr, true);
        ExpectNear(child->get_position(), c.position);
        EXPECT_EQ(child->get_parent(), nullptr);
    }
}

TEST_F(TransformTest, HierarchyIsGuardedAndOrdered) {
    auto a = GameObject::Create("a")->get_transform();
    auto b = GameObject::Create("b")->get_transform();
    auto c = GameObject::Create("c")->get_transform();
    b->SetParent(a);
    c->SetParent(b);
    // Here c is a grandchild of a, so this would close a loop; a under itself is the shortest such
    // loop. The checks that follow also show that the refused calls left the hierarchy as it was.
    EXPECT_THROW(a->SetParent(c), Runtime::Exception);
    EXPECT_THROW(a->SetParent(a), Runtime::Exception);
    EXPECT_EQ(c->get_root(), a);
    EXPECT_TRUE(c->IsChildOf(a.get()));
    EXPECT_FALSE(a->IsChildOf(c.get()));
    // The count includes the transform itself: a, b and c.
    EXPECT_EQ(a->get_hierarchyCount(), 3);
    // A path is followed one child name per step. A bare name is looked up among the direct
    // children, so the grandchild c is not found by its name alone.
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(a->Find("c"), nullptr);
    // The one child b has index 0, which makes 1 the first index out of range.
    EXPECT_THROW(a->GetChild(1), Runtime::Exception);
    EXPECT_THROW(a->LookAt(static_cast<const Transform*>(nullptr)), Runtime::Exception);

    auto d = GameObject::Create("d")->get_transform();
    d->SetParent(a);
    // SetParent put d after b; moving d to the front pushes b to index 1.
    d->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), d);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // A negative index is clamped to the front instead of being refused.
    b->SetSiblingIndex(-5);
    EXPECT_EQ(a->GetChild(0), b);
    a->DetachChildren();
    EXPECT_EQ(a->get_childCount(), 0);
    EXPECT_EQ(b->get_parent(), nullptr);
}

namespace {

// Names the objects c0, c1 and so on, so a name tells the creation order. A null parent leaves
// them at the top level. The returned pointers let a test still refer to an object after it has
// been destroyed.
std::vector<std::shared_ptr<GameObject>> MakeChildren(const std::shared_ptr<Transform>& parent, int count) {
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < count; ++i) {
        auto go = GameObject::Create("c" + std::to_string(i));
        if (parent)
            go->get_transform()->SetParent(parent);
        children.push_back(go);
    }
    return children;
}

// Reads through GetChild, so the list shows the order as index lookup sees it.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.get_childCount(); ++i)
        names.push_back(parent.GetChild(i)->get_name());
    return names;
}

} // namespace

TEST_F(TransformTest, DestroyedSiblingsInTheMiddleLeaveTheOthersInOrder) {
    auto parent = GameObject::Create("parent")->get_transform();
    auto c = MakeChildren(parent, 10);
    Object::DestroyImmediate(c[2]);
    Object::DestroyImmediate(c[5]);
    Object::DestroyImmediate(c[6]);
    // This removal waits for the frame below, while the three before it are immediate. Together
    // they leave 10 - 4 = 6 children.
    Object::Destroy(c[9]);
    PlayerLoop::RunFrame(0.0f);
    EXPECT_EQ(parent->get_childCount(), 6);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"c0", "c1", "c3", "c4", "c7", "c8"}));
    // Four survivors stand before it: c0, c1, c3 and c4.
    EXPECT_EQ(c[7]->get_transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(parent->GetChildren().size(), 6u);
    for (const auto& child : parent->GetChildren())
        EXPECT_FALSE(child->IsDestroyed());
    EXPECT_THROW(parent->GetChild(6), Runtime::Exception);

    // Moving a sibling while a removal is still open.
    Object::DestroyImmediate(c[1]);
    // With c1 gone the order is c0, c3, c4, c7, c8, so index 1 puts c8 between c0 and c3.
    c[8]->get_transform()->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"c0", "c8", "c3", "c4", "c7"}));
    auto added = GameObject::Create("added")->get_transform();
    Object::DestroyImmediate(c[3]);
    added->SetParent(parent);
    // The new child comes after c0, c8, c4 and c7; the slot of the c3 just destroyed must not be
    // counted.
    EXPECT_EQ(added->GetSiblingIndex(), 4);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"c0", "c8", "c4", "c7", "added"}));
}

TEST_F(TransformTest, SiblingsDestroyedOneByOneKeepTheRestInOrder) {
    auto parent = GameObject::Create("parent")->get_transform();
    auto c = MakeChildren(parent, 1000);
    // Keeps the indices 1, 4, 7 up to 997, which are 333 objects, so 667 leave in a single frame.
    // The survivor at place k is 3k + 1.
    for (int i = 0; i < 1000; ++i)
        if (i % 3 != 1)
            Object::Destroy(c[static_cast<size_t>(i)]);
    PlayerLoop::RunFrame(0.0f);
    ASSERT_EQ(parent->get_childCount(), 333);
    for (int k = 0; k < 333; ++k) {
        EXPECT_EQ(parent->GetChild(k)->get_name(), "c" + std::to_string(3 * k + 1));
        EXPECT_EQ(c[static_cast<size_t>(3 * k + 1)]->get_transform()->GetSiblingIndex(), k);
    }
}

TEST_F(TransformTest, AChildReparentedAfterManyRemovalsMovesWhole) {
    auto from = GameObject::Create("from")->get_transform();
    auto to = GameObject::Create("to")->get_transform();
    MakeChildren(to, 3);
    auto c = MakeChildren(from, 100);
    for (int i = 0; i < 100; ++i)
        if (i != 50)
            Object::DestroyImmediate(c[static_cast<size_t>(i)]);
    auto moved = c[50]->get_transform();
    // Its 50 earlier siblings are gone, so the index has dropped from 50 to 0 before the move.
    EXPECT_EQ(moved->GetSiblingIndex(), 0);
    moved->SetParent(to);
    EXPECT_EQ(from->get_childCount(), 0);
    // The new parent already holds three children, at 0 to 2.
    EXPECT_EQ(moved->GetSiblingIndex(), 3);
    EXPECT_EQ(to->GetChild(3), moved);
    auto fresh = GameObject::Create("fresh")->get_transform();
    fresh->SetParent(from);
    // A parent that has lost its last child numbers from 0 again, with nothing left over from the
    // hundred it once had.
    EXPECT_EQ(fresh->GetSiblingIndex(), 0);
    EXPECT_EQ(from->GetChild(0), fresh);
}

TEST_F(TransformTest, DestroyedTopLevelObjectsLeaveTheSceneOrder) {
    // Without a parent the sibling index counts among the scene's top-level objects, so the
    // numbers below rely on no other such object standing ahead of these five.
    auto c = MakeChildren(nullptr, 5);
    Object::DestroyImmediate(c[1]);
    Object::Destroy(c[3]);
    PlayerLoop::RunFrame(0.0f);
    EXPECT_EQ(c[4]->get_transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(GameObject::Find("c4"), c[4]);
    EXPECT_EQ(GameObject::Find("c3"), nullptr);
    c[0]->get_transform()->SetAsLastSibling();
    // The order was c0, c2, c4 and is now c2, c4, c0.
    EXPECT_EQ(c[0]->get_transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(c[2]->get_transform()->GetSiblingIndex(), 0);
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
    auto t = GameObject::Create("t")->get_transform();
    t->set_rotation(Quaternion::Euler(0, 90, 0));
    // By default the step is along the transform's own axes, and its forward points to +x here.
    t->Translate({0, 0, 1});
    ExpectNear(t->get_position(), {1, 0, 0});
    // With a null reference transform the step follows the world axes, so z grows although the
    // transform faces +x.
    t->Translate({0, 0, 1}, nullptr);
    ExpectNear(t->get_position(), {1, 0, 1});
    t->Rotate(0, 90, 0);
    ExpectNear(t->get_forward(), {0, 0, -1});
    // A quarter turn about the world's vertical axis takes (x, z) to (z, -x), so (1, 0, 1) goes to
    // (1, 0, -1).
    t->RotateAround({0, 0, 0}, Vector3::get_up(), 90);
    ExpectNear(t->get_position(), {1, 0, -1});
    // The target is straight overhead, so the view direction is parallel to world up and up cannot
    // settle the roll. The check is therefore on forward alone.
    t->LookAt(Vector3(1, 5, -1));
    ExpectNear(t->get_forward(), {0, 1, 0});
}

// A top transform moves without building its world matrix: its children and its changed flag must still
// follow each step, including steps taken while nothing read the pose in between.
TEST_F(TransformTest, TranslatingATopTransformMovesItsChildrenAndMarksItChanged) {
    auto top = GameObject::Create("top")->get_transform();
    auto child = GameObject::Create("child")->get_transform();
    child->SetParent(top, false);
    child->set_localPosition({0, 1, 0});
    top->set_rotation(Quaternion::Euler(0, 90, 0));
    // The child lies on the turning axis and stays put. Reading it here brings its world pose up
    // to date before the move, so a step that did not reach the child would show as this old
    // position.
    ExpectNear(child->get_position(), {0, 1, 0});
    // Clears the mark left by the setup, so a true flag below comes from the two steps.
    top->set_hasChanged(false);
    top->Translate({0, 0, 2});
    top->Translate({0, 0, 1});
    EXPECT_TRUE(top->get_hasChanged());
    ExpectNear(top->get_position(), {3, 0, 0});
    ExpectNear(child->get_position(), {3, 1, 0});
    // The child inherits the parent's yaw, so its own forward is +x as well.
    child->Translate({0, 0, 1});
    ExpectNear(child->get_position(), {4, 1, 0});
    Object::DestroyImmediate(top->get_gameObject());
    // The shared pointer outlives the destroyed object, and using it throws instead of moving
    // anything.
    EXPECT_THROW(top->Translate({1, 0, 0}), Runtime::Exception);
}

TEST_F(TransformTest, LayoutRectanglesFollowTheirParentRectangle) {
    auto canvas = GameObject::Create("canvas", {&RectTransform::StaticType()});
    auto root = std::dynamic_pointer_cast<RectTransform>(canvas->get_transform());
    ASSERT_NE(root, nullptr);
    root->set_sizeDelta({800, 600});
    // A rectangle is measured from its pivot, here the centre, which is why it starts at minus
    // half its size.
    EXPECT_EQ(root->get_rect(), Rect(-400, -300, 800, 600));

    auto panel = GameObject::Create("panel", {&RectTransform::StaticType()});
    auto rt = std::dynamic_pointer_cast<RectTransform>(panel->get_transform());
    rt->SetParent(root, false);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    // With the anchors on the parent's corners, sizeDelta is added to the parent's size: 800 - 20
    // = 780 by 600 - 20 = 580.
    rt->set_sizeDelta({-20, -20});
    rt->set_anchoredPosition({0, 0});
    EXPECT_EQ(rt->get_rect(), Rect(-390, -290, 780, 580));
    EXPECT_EQ(rt->get_offsetMin(), Vector2(10, 10));
    EXPECT_EQ(rt->get_offsetMax(), Vector2(-10, -10));
    // Moving the left edge from 10 to 20 inside the parent takes 10 off the width, 780 to 770, and
    // must leave the right and top edges where they were.
    rt->set_offsetMin({20, 10});
    EXPECT_EQ(rt->get_rect().width, 770.0f);
    EXPECT_EQ(rt->get_offsetMin(), Vector2(20, 10));
    EXPECT_EQ(rt->get_offsetMax(), Vector2(-10, -10));

    auto icon = GameObject::Create("icon", {&RectTransform::StaticType()});
    auto it = std::dynamic_pointer_cast<RectTransform>(icon->get_transform());
    it->SetParent(rt, false);
    // Both anchors on one point make sizeDelta the size itself, whatever size the parent has.
    it->set_anchorMin({1, 1});
    it->set_anchorMax({1, 1});
    it->set_sizeDelta({10, 10});
    it->set_anchoredPosition({-5, -5});
    // Growing the parent keeps the icon at the same place relative to its top-right anchor.
    root->set_sizeDelta({1000, 600});
    EXPECT_EQ(it->get_anchoredPosition(), Vector2(-5, -5));
    auto corners = it->GetWorldCorners();
    // The root's right edge is now at 500 and the panel's, 10 further in, at 490, with its top at
    // 290. The icon's centre is 5 inside that corner, so it spans 480..490 by 280..290. Corner 0
    // is the bottom left and corner 2 the top right.
    ExpectNear(corners[2], {490, 290, 0});
    ExpectNear(corners[0], {480, 280, 0});
    // A rectangle has four corners, so a span of three is refused.
    Vector3 tooFew[3];
    EXPECT_THROW(it->GetLocalCorners(std::span<Vector3>(tooFew)), Runtime::Exception);
}
