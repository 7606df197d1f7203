/*
 * Checks that a singleton component registers itself in Awake, that a second one is refused
 * without disturbing the first, and that destroying the registered one frees the place.
 * StartupWindow counts the Awake calls that got past the base class, which tells an accepted
 * instance from a refused one. The player loop is reset around each test so that objects do not
 * carry over.
 */
#include "Foundation/IOrrinSingleton.h"
#include "Foundation/OrrinObject.h"

#include "Engine/Core/LogCapture.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

class StartupWindow : public Orrin::IOrrinSingleton<StartupWindow> {
    ORRIN_OBJECT_TYPE(StartupWindow)
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base call must come first: it throws for a second instance, so the count below stays
        // at 0 for a refused one.
        IOrrinSingleton::Awake();
        ++awakes;
    }
};

class SingletonTest : public testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
    Engine::LogCapture log;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(StartupWindow, "StartupWindow", Orrin::IOrrinSingleton<StartupWindow>)

TEST_F(SingletonTest, OneLiveInstanceAndARejectedSecondLeavesItRegistered) {
    EXPECT_EQ(StartupWindow::Instance(), nullptr);
    auto first = Engine::GameObject::Create("first")->AddComponent<StartupWindow>();
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(StartupWindow::Instance(), first);

    auto secondObject = Engine::GameObject::Create("second");
    // The engine logs the failing Awake as an exception; the component stays, unregistered.
    auto second = secondObject->AddComponent<StartupWindow>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->awakes, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Assert failed"));
    EXPECT_EQ(StartupWindow::Instance(), first);

    // Destroying the rejected one keeps the live registration.
    Engine::Object::DestroyImmediate(secondObject);
    EXPECT_EQ(StartupWindow::Instance(), first);

    // Destroying the owning object unregisters its component, which lets the third instance below
    // take the place.
    Engine::Object::DestroyImmediate(first->get_gameObject());
    EXPECT_EQ(StartupWindow::Instance(), nullptr);

    auto third = Engine::GameObject::Create("third")->AddComponent<StartupWindow>();
    EXPECT_EQ(StartupWindow::Instance(), third);
    EXPECT_EQ(third->GetType().Base()->Name(), "IOrrinSingleton`1");
}

TEST_F(SingletonTest, OrrinObjectDestroyGoesThroughTheEngine) {
    auto object = Engine::GameObject::Create("doomed");
    Orrin::OrrinObject::Destroy(object);
    // Destroy is deferred: the object lives on until the frame run below has finished.
    EXPECT_FALSE(object->IsDestroyed());
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(object->IsDestroyed());
}
