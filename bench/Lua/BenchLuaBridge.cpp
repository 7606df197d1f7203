// A script loop calling a host function that takes an object and a Vector3 and returns a float: through
// the whole bridge (pool lookup, math read, push), and the same work as a plain lua_CFunction on a bare
// lua_State. Then the object pool under a stream of distinct objects that scripts drop at once.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Misc/LuaUdPool.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

class Thing : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Thing)
public:
    float scale = 0.5f;
};

ORRIN_DEFINE_OBJECT_TYPE(Thing, "Thing", Runtime::Object)

} // namespace Bench

namespace {

using Bench::Thing;
using Core::Lua;

constexpr int CALLS = 100000;
const char* const LOOP = "local thing, v = ... local work = Bench.Work local s = 0 for i = 1, 100000 do s = "
                         "s + work(thing, v) end "
                         "return s";

int32_t thingId = -1;

float Work(const Thing& thing, float x, float y, float z) {
    return thing.scale * (x + y + z);
}

// As a bound function does it: read the object from the pool and the vector, call, push the result.
int32_t BridgeWork(void*) {
    try {
        auto thing = Lua::GetObject<Thing>(1);
        Runtime::CheckNotNull(thing);
        auto v = Lua::GetVector3(2);
        Lua::Push(Work(*thing, v.x, v.y, v.z));
        return 1;
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
        return 0;
    }
}

int32_t ThingGc(void*) {
    try {
        Lua::DeleteObject(1, thingId);
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
    }
    return 0;
}

class Framework {
public:
    Framework() {
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        thingId = Lua::RegisterClass("Thing", nullptr);
        Core::LuaSymbol::Add<Thing>(thingId);
        Lua::BeginObjectMethod(thingId);
        Lua::RegisterFunction("__event_gc", &ThingGc);
        Lua::EndObjectMethod();
        Lua::BeginModule("Bench");
        Lua::RegisterFunction("Work", &BridgeWork);
        Lua::EndModule();
    }
    ~Framework() {
        Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }
};

void BridgeCall(benchmark::State& state) {
    Framework framework;
    std::shared_ptr<Core::LuaFunction> loop;
    {
        int32_t mark = Lua::BeginExecute();
        Lua::ExecuteTextInternal(std::string("return function(...) ") + LOOP + " end", "=loop");
        loop = Lua::GetFunction(-1);
        Lua::EndExecute(mark);
    }
    auto thing = std::make_shared<Thing>();
    for (auto _ : state) {
        loop->BeginCall();
        Lua::PushObject(thing);
        Lua::Push(Engine::Vector3(1, 2, 3));
        loop->Call(2, 1);
        benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
        loop->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    loop.reset();
}

// The baseline: the same loop on Lua's own API, with the object as a full userdata holding its pointer
// and the vector as a full userdata of three floats.
struct RawVector3 {
    float x, y, z;
};

int RawWork(lua_State* L) {
    auto* thing = *static_cast<Thing**>(luaL_checkudata(L, 1, "Thing"));
    auto* v = static_cast<RawVector3*>(luaL_checkudata(L, 2, "Vector3"));
    lua_pushnumber(L, Work(*thing, v->x, v->y, v->z));
    return 1;
}

void RawCall(benchmark::State& state) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_newmetatable(L, "Thing");
    luaL_newmetatable(L, "Vector3");
    lua_pop(L, 2);
    lua_newtable(L);
    lua_pushcfunction(L, &RawWork);
    lua_setfield(L, -2, "Work");
    lua_setglobal(L, "Bench");
    luaL_loadstring(L, LOOP);
    int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    Thing thing;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        *static_cast<Thing**>(lua_newuserdatauv(L, sizeof(Thing*), 0)) = &thing;
        luaL_setmetatable(L, "Thing");
        *static_cast<RawVector3*>(lua_newuserdatauv(L, sizeof(RawVector3), 0)) = {1, 2, 3};
        luaL_setmetatable(L, "Vector3");
        lua_pcall(L, 2, 1, 0);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    lua_close(L);
}

// Distinct objects pushed one after another and dropped by the script at once: the pool must stay near
// the number of userdata the VM holds, since ids are reused once collected. With a second argument the
// VM collects fully after that many pushes, as a frame would; without, its own collector decides.
void PushDistinctObjects(benchmark::State& state) {
    Framework framework;
    const int64_t count = state.range(0);
    const int64_t collectEvery = state.range(1);
    size_t largest = 0;
    for (auto _ : state) {
        for (int64_t i = 1; i <= count; ++i) {
            Lua::PushObject(std::make_shared<Thing>());
            Lua::Pop(1);
            if (collectEvery != 0 && i % collectEvery == 0)
                Lua::ExecuteContent("collectgarbage()", "gc");
            if ((i & 1023) == 0)
                largest = std::max(largest, Core::LuaUdPool::Length());
        }
        Lua::ExecuteContent("collectgarbage()", "gc");
        benchmark::DoNotOptimize(Core::LuaUdPool::ObjectCount());
    }
    largest = std::max(largest, Core::LuaUdPool::Length());
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["pool_slots"] = static_cast<double>(largest);
    state.counters["left_pooled"] = static_cast<double>(Core::LuaUdPool::ObjectCount());
}

BENCHMARK(BridgeCall)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCall)->Unit(benchmark::kMillisecond);
BENCHMARK(PushDistinctObjects)
    ->Args({1000000, 0})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BridgeCall", "RawCall", 2.0);
    benchmark::Shutdown();
    return 0;
}
