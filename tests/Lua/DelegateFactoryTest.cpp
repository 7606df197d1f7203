/*
 * Checks the table that turns a script function into a typed callback. A creator is added for one
 * exact callback type together with an adapter method of LuaFunction. Create finds it by type and
 * returns a callback whose target is the function, so Invoke runs the script through the adapter.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"
#include "Engine/UI/UnityEvent.h"
#include "Runtime/Callback.h"

namespace {

using Core::DelegateFactory;
using Core::Lua;
using LuaTest::LuaFixture;

// Two callback kinds of one shape, which the factory must keep apart.
using SliderListener = Runtime::Callback<"Listener", void(float)>;
using OtherFloat = Runtime::Callback<"OtherFloat", void(float)>;
using Validator = Runtime::Callback<"OnValidateInput", char16_t(const std::string&, int32_t, char16_t)>;

class DelegateFactoryTest : public LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        // OtherFloat is left out on purpose: it has the same signature as SliderListener, so its
        // failed lookup shows that the signature alone is not enough.
        DelegateFactory::Add<SliderListener, &Core::LuaFunction::OnUSliderEventListener>();
        DelegateFactory::Add<Validator, &Core::LuaFunction::InputField_OnValidateInput>();
    }
};

TEST_F(DelegateFactoryTest, CreatorsMatchTheExactTypeAndCallThroughTheAdapter) {
    Lua::ExecuteContent("received = nil", "setup");
    auto function = Function("return function(v) received = v end");
    auto listener = DelegateFactory::Create<SliderListener>(function);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(&listener->GetType(), &SliderListener::StaticType());
    listener->Invoke(0.25f);
    // 0.25 is exact in binary, so it passes from float to the script's number and compares equal
    // without a tolerance.
    EXPECT_EQ(Lua::GetGlobalTable()->LookupNumber("received"), 0.25);
    EXPECT_EQ(listener->GetInvocationList().front().target, function) << "the function is the target";

    try {
        DelegateFactory::Create(OtherFloat::StaticType(), function);
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot find factory creator, T=OtherFloat");
    }
}

TEST_F(DelegateFactoryTest, TwoCallbacksOfOneFunctionAreEqualAndRemoveEachOther) {
    auto function = Function("return function() end");
    auto a = DelegateFactory::Create<SliderListener>(function);
    auto b = DelegateFactory::Create<SliderListener>(function);
    EXPECT_NE(a, b) << "a new callback on every call";
    EXPECT_TRUE(a->Equals(b.get()));
    // Both callbacks have the same target, so removing b empties a, and an empty callback is null.
    EXPECT_EQ(SliderListener::Remove(a, b), nullptr);
}

TEST_F(DelegateFactoryTest, ValidatorCallbackReturnsTheScriptsCharacter) {
    auto function = Function("return function(text, index, added) return added + 1 end");
    auto validator = DelegateFactory::InputField_OnValidateInput<Validator>(function);
    // The character crosses as a number: u'A' is 65, the script adds 1, and 66 comes back as u'B'.
    EXPECT_EQ(validator->Invoke("abc", 1, u'A'), u'B');
}

TEST_F(DelegateFactoryTest, TheEnginesUiActionIsInTheTable) {
    Lua::ExecuteContent("clicks = 0", "setup");
    auto function = Function("return function() clicks = clicks + 1 end");
    // The fixture adds no creator for this type, so the table must already hold one.
    auto action = DelegateFactory::Create<Engine::UnityAction>(function);
    action->Invoke();
    action->Invoke();
    EXPECT_EQ(Lua::GetGlobalTable()->LookupNumber("clicks"), 2);
}

TEST_F(DelegateFactoryTest, ShutdownDropsTheCreators) {
    auto function = Function("return function() end");
    DelegateFactory::Shutdown();
    // SetUp added this creator, so the throw shows that Shutdown removed it.
    EXPECT_THROW(DelegateFactory::Create<SliderListener>(function), Runtime::Exception);
}

} // namespace
