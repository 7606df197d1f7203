/*
 * Drives 2D trigger messages and 2D queries through the player loop and checks them against
 * hand-computed positions. Each test places colliders with Make, hangs probes on some of them, and
 * lets RunSteps advance a shared step counter and run one frame per step. The probes write each
 * message they get into a log local to the test, prefixed with that counter, so one string
 * comparison checks step, receiver, kind and partner together. The query test needs no probes and
 * asks about the placed colliders directly.
 */
#include "EngineFixture.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Notes the trigger messages it receives; moves its object by `step` at each FixedUpdate.
class TriggerProbe : public MonoBehaviour {
    ORRIN_OBJECT_TYPE(TriggerProbe)
public:
    // Not owned: it points at a vector local to the test, and a probe left with null records
    // nothing.
    std::vector<std::string>* log = nullptr;
    Vector3 step;
    int steps = 0;

    void FixedUpdate() override {
        ++steps;
        // The move counts in the same step: a ball moved into the zone by step 3 is logged as
        // entering in step 3.
        get_transform()->set_position(get_transform()->get_position() + step);
    }
    void Note(const char* what, const std::shared_ptr<Collider2D>& other) {
        if (log)
            log->push_back(std::to_string(Counter()) + " " + get_name() + " " + what + " " +
                           (other ? other->get_name() : std::string("?")));
    }
    void OnTriggerEnter2D(const std::shared_ptr<Collider2D>& other) override { Note("enter", other); }
    void OnTriggerStay2D(const std::shared_ptr<Collider2D>& other) override { Note("stay", other); }
    void OnTriggerExit2D(const std::shared_ptr<Collider2D>& other) override { Note("exit", other); }

    // One count shared by all probes, handed out by reference so that the fixture can reset and
    // advance it.
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
};

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is static and outlives a test, so without this reset the step numbers would
        // run on from the test before.
        TriggerProbe::Counter() = 0;
        // Equal to the frame time RunSteps passes, so that one frame makes one fixed step.
        Time::set_fixedDeltaTime(0.02f);
    }
    template <class T>
    static std::shared_ptr<T> Make(const char* name, const Vector3& position, int layer = 0) {
        auto go = GameObject::Create(name, {&T::StaticType()});
        go->get_transform()->set_position(position);
        go->set_layer(layer);
        return go->template GetComponent<T>();
    }

    // Runs fixed steps one frame each, numbering them from 1.
    static void RunSteps(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the frame runs, so messages of the first step carry 1.
            ++TriggerProbe::Counter();
            PlayerLoop::RunFrame(0.02f);
        }
    }
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(TriggerProbe, "TriggerProbe", Engine::MonoBehaviour)

TEST_F(Physics2DTest, TriggerEnterStayExitAsAColliderMovesThrough) {
    std::vector<std::string> log;
    auto zone = Make<BoxCollider2D>("Zone", {0, 0, 0});
    zone->set_size({2, 2});
    zone->set_isTrigger(true);
    zone->get_gameObject()->AddComponent<TriggerProbe>()->log = &log;
    auto ball = Make<CircleCollider2D>("Ball", {-4, 0, 0});
    auto probe = ball->get_gameObject()->AddComponent<TriggerProbe>();
    probe->log = &log;
    probe->step = {1, 0, 0};

    // The ball is at -3, -2, ..., 4 after steps 1 to 8; it overlaps the zone (|x| < 1.5) at -1, 0 and 1.
    RunSteps(8);
    // From -4 the ball is at -1 after step 3 and at 2 after step 6, hence enter at 3 and exit at
    // 6. Both sides get a message, the zone's first.
    EXPECT_EQ(log, (std::vector<std::string>{"3 Zone enter Ball", "3 Ball enter Zone", "4 Zone stay Ball",
                                             "4 Ball stay Zone", "5 Zone stay Ball", "5 Ball stay Zone",
                                             "6 Zone exit Ball", "6 Ball exit Zone"}));
    // Confirms that eight frames gave exactly eight fixed steps.
    EXPECT_EQ(probe->steps, 8);
}

TEST_F(Physics2DTest, NoTriggerWithoutATriggerOrAcrossIgnoredLayers) {
    std::vector<std::string> log;
    auto a = Make<BoxCollider2D>("A", {0, 0, 0}, 8);
    // Centres 0.5 apart make the two unit boxes overlap from the start, so only the trigger flag
    // and the layers decide.
    auto b = Make<BoxCollider2D>("B", {0.5f, 0, 0}, 9);
    a->get_gameObject()->AddComponent<TriggerProbe>()->log = &log;
    RunSteps(1);
    EXPECT_TRUE(log.empty());

    Physics2D::IgnoreLayerCollision(8, 9);
    // The pair is symmetric: set as (8, 9), read as (9, 8).
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    b->set_isTrigger(true);
    RunSteps(1);
    EXPECT_TRUE(log.empty());
    Physics2D::IgnoreLayerCollision(8, 9, false);
    RunSteps(1);
    // The overlap is older than this step but was ignored until now, so it starts as an enter. A
    // is no trigger itself and still hears of B.
    EXPECT_EQ(log, std::vector<std::string>{"3 A enter B"});
    // Layers run from 0 to 31.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), Runtime::Exception);
}

TEST_F(Physics2DTest, ADisabledColliderEndsItsContacts) {
    std::vector<std::string> log;
    auto zone = Make<CircleCollider2D>("Zone", {0, 0, 0});
    zone->set_isTrigger(true);
    zone->get_gameObject()->AddComponent<TriggerProbe>()->log = &log;
    auto visitor = Make<BoxCollider2D>("Visitor", {0, 0, 0});
    RunSteps(1);
    visitor->set_enabled(false);
    RunSteps(1);
    // The contact already ended when the collider was disabled, so destroying the object must not
    // add a second exit.
    Object::DestroyImmediate(visitor->get_gameObject());
    RunSteps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 Zone enter Visitor", "2 Zone exit Visitor"}));
}

TEST_F(Physics2DTest, PointAndRayQueriesByLayerAndDepth) {
    auto low = Make<BoxCollider2D>("Low", {0, 0, 1});
    low->set_size({4, 4});
    auto high = Make<CircleCollider2D>("High", {0, 0, -1});
    auto hidden = Make<BoxCollider2D>("Hidden", {0, 0, 0}, 2);
    auto far = Make<BoxCollider2D>("Far", {10, 0, 0});
    far->get_transform()->set_localScale({2, 2, 1});

    // The point lies in Low, High and Hidden, but layer 2 is left out by default. The smaller z
    // comes first: High at -1, then Low at 1.
    auto under = Physics2D::OverlapPointAll({0.1f, 0});
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0], high);
    EXPECT_EQ(under[1], low);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), low);
    // The last two arguments bound the depth; Low at z 1 lies outside 2 to 5.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}, Physics2D::AllLayers, 2, 5), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 2), hidden);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

    // A zero direction asks what lies at the origin.
    RaycastHit2D pick = Physics2D::Raycast({0.1f, 0}, {0, 0});
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick.get_collider(), high);

    RaycastHit2D hit = Physics2D::Raycast({5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.get_collider(), far);
    // Scale 2 gives Far a half width of 1, so its left face is at 10 - 1 = 9, 4 away from the
    // origin at 5.
    EXPECT_NEAR(hit.point.x, 9, 1e-4f);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({5, 0}, {1, 0}, 3.0f));
    EXPECT_FALSE(Physics2D::Raycast({5, 3}, {1, 0}));

    auto all = Physics2D::RaycastAll({-10, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].get_collider(), low);
    EXPECT_EQ(all[1].get_collider(), high);
    EXPECT_EQ(all[2].get_collider(), far);

    // The local pointer still holds the collider, so the hit turns false because of the
    // destruction, not because the last reference went.
    Object::DestroyImmediate(far->get_gameObject());
    EXPECT_FALSE(hit);
}
