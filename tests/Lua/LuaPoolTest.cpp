/*
 * Exercises the host-side tables that tie ids to objects, struct holders and types. Objects and
 * struct holders sit in the slot array of LuaUdPool under one range of ids, while LuaSymbol maps
 * types to class ids and back. All of it is static state, so the fixture sets it up before each
 * test and takes it down afterwards, and a test has to remove the objects it added before it ends.
 */
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaObjectPool.h"
#include "Corlib/Lua/Misc/LuaStructPool.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Misc/LuaTypeHelp.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Delegate.h"

#include <gtest/gtest.h>

namespace {

using Core::LuaClassId;
using Core::LuaObjectPool;
using Core::LuaStructPool;
using Core::LuaSymbol;
using Core::LuaTypeHelp;
using Core::LuaUdPool;
using Runtime::Type;
using Runtime::TypeOf;

// Has no class id until a test binds it with LuaSymbol::Add; up to then its lookup gives 0.
class Thing : public Runtime::Object {};

enum class Color { Red };

// The tables alone, without a VM: they are plain host state.
class LuaPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        LuaUdPool::Init();
        LuaSymbol::Init();
    }
    void TearDown() override {
        LuaSymbol::Shutdown();
        // Shutdown raises when objects remain. Turning that into a failure here makes a test that
        // forgets a Remove fail by itself.
        try {
            LuaUdPool::Shutdown();
        } catch (const std::exception&) {
            ADD_FAILURE() << "objects left in the pool";
        }
    }
};

TEST_F(LuaPoolTest, BuiltinKindsArePreset) {
    EXPECT_EQ(LuaSymbol::GetClassId<bool>(), LuaClassId::Bool);
    EXPECT_EQ(LuaSymbol::GetClassId<char16_t>(), LuaClassId::Char);
    EXPECT_EQ(LuaSymbol::GetClassId<uint64_t>(), LuaClassId::UInt64);
    EXPECT_EQ(LuaSymbol::GetClassId<std::string>(), LuaClassId::String);
    EXPECT_EQ(LuaSymbol::GetClassId<Core::LuaFunction>(), LuaClassId::Function);
    EXPECT_EQ(LuaSymbol::GetClassId<Engine::Vector3>(), LuaClassId::Vector3);
    // GetType returns a pointer, which is null for Nil because no host type stands for it.
    EXPECT_EQ(LuaSymbol::GetType(LuaClassId::Matrix4)->Name(), TypeOf<Engine::Matrix4x4>().Name());
    EXPECT_EQ(LuaSymbol::GetType(LuaClassId::Nil), nullptr);
    EXPECT_EQ(LuaSymbol::GetClassId<Thing>(), 0) << "an unbound type";
}

// One registration serves a whole family: a list of any element folds to the list definition, an
// array to the array base and a delegate type to the delegate base. The ids 40 to 42 are therefore
// found for types that were never added themselves.
TEST_F(LuaPoolTest, TypesFoldBeforeTheLookup) {
    LuaSymbol::Add(Type::ListDefinition(), 40);
    LuaSymbol::Add(Type::ArrayBase(), 41);
    LuaSymbol::Add(Runtime::Delegate::StaticType(), 42);
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ListOf(TypeOf<int32_t>())), 40);
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ListOf(TypeOf<std::string>())), 40);
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ArrayOf(TypeOf<double>())), 41);
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ArrayOf(Type::ArrayOf(TypeOf<double>()))), 41) << "array of arrays";
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ArrayOf(Type::ListOf(TypeOf<double>()))), 41) << "generic element";
    static const Type callback("SomeCallback", Runtime::TypeKind::Delegate, &Runtime::Delegate::StaticType());
    // The check holds for types derived from the delegate base, not for the base itself.
    EXPECT_TRUE(LuaTypeHelp::IsDelegate(callback));
    EXPECT_FALSE(LuaTypeHelp::IsDelegate(Runtime::Delegate::StaticType()));
    EXPECT_EQ(LuaSymbol::GetClassId(callback), 42);
    // An enumeration needs no entry of its own and resolves to the Int32 id.
    static const Type mode("Mode", {{"A", 1}});
    EXPECT_EQ(LuaSymbol::GetClassId(mode), LuaClassId::Int32);
}

TEST_F(LuaPoolTest, DuplicateTypeOrIdRaises) {
    LuaSymbol::Add(Type::ListDefinition(), 40);
    EXPECT_THROW(LuaSymbol::Add(Type::ListDefinition(), 41), Runtime::Exception);
    EXPECT_THROW(LuaSymbol::Add(Type::ArrayBase(), 40), Runtime::Exception);
    // The refused Add must leave nothing behind, so the array base is still unbound.
    EXPECT_EQ(LuaSymbol::GetClassId(Type::ArrayBase()), 0);
}

TEST_F(LuaPoolTest, SlotArrayGrowsByHalfOrToTheNeededLength) {
    // id is the slot that must fit, so the needed length is id + 1. If that exceeds the current
    // length, the array grows to one and a half times its size or to the needed length, whichever
    // is larger: id 1024 needs 1025 and gets 1536, while id 5000 needs 5001, more than 1536, and
    // gets exactly 5001.
    struct Case {
        int32_t start;
        int32_t id;
        size_t length;
    } cases[] = {{1024, 1, 1024},    {1024, 1023, 1024}, {1024, 1024, 1536},
                 {1536, 1536, 2304}, {2304, 2304, 3456}, {1024, 5000, 5001}};
    for (const auto& c : cases) {
        LuaUdPool::Init();
        // Init puts the array back to 1024 slots, so the longer starting lengths have to be
        // reached by an Expand first.
        if (c.start > 1024)
            LuaUdPool::Expand(c.start);
        ASSERT_EQ(LuaUdPool::Length(), static_cast<size_t>(c.start));
        LuaUdPool::Expand(c.id + 1);
        EXPECT_EQ(LuaUdPool::Length(), c.length) << c.id;
    }
    EXPECT_THROW(LuaUdPool::Expand(16777214 + 1), Runtime::Exception);
    LuaUdPool::Expand(10);
    EXPECT_EQ(LuaUdPool::Length(), 5001u) << "never shrinks";
}

TEST_F(LuaPoolTest, ObjectPoolMapsBothWaysAndMovesIds) {
    auto thing = std::make_shared<Thing>();
    LuaObjectPool::Add(thing, 7);
    // Null may be added under an id. It reads back like an empty slot and is not counted, since
    // the count below is 0 although id 8 is never removed.
    LuaObjectPool::Add(nullptr, 8);
    EXPECT_EQ(LuaObjectPool::Lookup(7), thing);
    EXPECT_EQ(LuaObjectPool::Lookup(8), nullptr);
    EXPECT_EQ(LuaObjectPool::Lookup(0), nullptr);
    EXPECT_EQ(LuaObjectPool::Lookup(thing.get()), 7);
    EXPECT_THROW(LuaObjectPool::Lookup<Core::LuaFunction>(7), Runtime::Exception);
    LuaSymbol::Add(TypeOf<Thing>(), 50);
    // The new id lies beyond the 1024 slots the pool starts with, so the move has to grow the
    // array as well as update both directions of the map.
    LuaObjectPool::OnObjectIdChanged(50, 7, 2000);
    EXPECT_EQ(LuaObjectPool::Lookup(7), nullptr);
    EXPECT_EQ(LuaObjectPool::Lookup(2000), thing);
    EXPECT_EQ(LuaObjectPool::Lookup(thing.get()), 2000);
    LuaObjectPool::Remove(50, 7);
    EXPECT_EQ(LuaObjectPool::Lookup(thing.get()), 2000) << "the old id's release changes nothing";
    LuaObjectPool::Remove(50, 2000);
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u);
}

TEST_F(LuaPoolTest, LeakAtShutdownCountsObjectsButNotHolders) {
    LuaObjectPool::Add(std::make_shared<Thing>(), 3);
    LuaStructPool::Add(Engine::Vector3(1, 2, 3), 4);
    try {
        LuaUdPool::Shutdown();
        FAIL() << "expected the leak";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "lua udpool object leak. count=1");
    }
    // The slots are released even though Shutdown raised, so the pool can be set up again.
    EXPECT_EQ(LuaUdPool::Length(), 0u);
    LuaUdPool::Init();
    LuaStructPool::Add(Engine::Vector3(1, 2, 3), 4);
    EXPECT_NO_THROW(LuaUdPool::Shutdown());
    // TearDown shuts the pool down once more and needs it set up.
    LuaUdPool::Init();
}

TEST_F(LuaPoolTest, StructHoldersCopyAndCheckTheirType) {
    auto typed = LuaStructPool::Add(Engine::Vector3(1, 2, 3), 5);
    EXPECT_EQ(LuaStructPool::Lookup<Engine::Vector3>(5), typed);
    auto boxed = LuaStructPool::Add(Runtime::Value::From(Engine::Vector3(4, 5, 6)), 6);
    auto holder = LuaStructPool::Lookup<Engine::Vector3>(6);
    ASSERT_NE(holder, nullptr) << "a value boxed by type alone gets the typed holder";
    EXPECT_EQ(holder->Value.x, 4);
    // A holder keeps the type it was made with, so an integer cannot replace the vector inside it.
    EXPECT_THROW(boxed->SetObject(Runtime::Value(1)), Runtime::Exception);
    // An object's slot read as a struct raises instead of giving null. The object is then removed
    // to satisfy TearDown; the two holders may stay, because Shutdown does not count them.
    LuaObjectPool::Add(std::make_shared<Thing>(), 9);
    EXPECT_THROW(LuaStructPool::Lookup(9), Runtime::Exception);
    LuaObjectPool::Remove(0, 9);
}

} // namespace
