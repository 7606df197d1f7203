// Script loops through bound members, each against a hand-written native function that does the same
// work through the same corlib entry points, and against plain Lua: the same loop on a bare lua_State whose
// lua_CFunctions reach the object through a full userdata holding its pointer. (a) an int property read,
// (b) a Vector3 property write, (c) an overloaded method whose third signature is the one taken.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Math/Vector3.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include "PlainLua.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

// Both script bindings and the plain Lua one act on this type, so the work inside each member
// stays the same and only the path to it differs.
class Probe : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Probe)
public:
    int32_t get_count() const { return count_; }
    void set_count(int32_t value) { count_ = value; }
    const Engine::Vector3& get_position() const { return position_; }
    void set_position(const Engine::Vector3& value) { position_ = value; }

    // Each overload gives a different result, so the overload taken shows in the loop's sum: an
    // integer comes back as it is, a text gives its length, and the vector (1, 2, 3) gives 6 + 7 =
    // 13 with the default count.
    int32_t Pick(int32_t value) const { return value; }
    int32_t Pick(const std::string& text) const { return static_cast<int32_t>(text.size()); }
    int32_t Pick(const Engine::Vector3& v) const { return static_cast<int32_t>(v.x + v.y + v.z) + count_; }

private:
    int32_t count_ = 7;
    Engine::Vector3 position_;
};

// The same object under a class whose members are written by hand.
class RawProbe : public Probe {
    // A type of its own lets both bindings be registered in one VM: Run picks the binder's table
    // or the hand-written one by the type it instantiates.
    ORRIN_OBJECT_TYPE(RawProbe)
};

} // namespace Bench

ORRIN_DEFINE_OBJECT_TYPE(Bench::Probe, "Probe", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Bench::RawProbe, "RawProbe", Bench::Probe)

namespace {

using Bench::Probe;
using Bench::RawProbe;
using Core::Lua;
using Core::LuaClassId;
using Core::VovuBase;

// Goes into the text of the loops as well as into the items count, so the reported rate is per
// member access and not per script call.
constexpr int CALLS = 100000;

int32_t probeId = -1;
// Assigned anew by BindRawProbe for each Framework. The callbacks read it when they run, so the
// class has to be registered before any of them is called.
int32_t rawProbeId = -1;

// The binder's table.
void BindProbe() {
    using namespace Core::Binder;
    // Pick goes in as three lambdas because &Probe::Pick alone would not say which overload is
    // meant. Their order is what makes the vector signature the third.
    Class<Probe>("Probe", Core::O_Object::NAME, probeId)
        .Property("count", Fn<&Probe::get_count>{}, Fn<&Probe::set_count>{})
        .Property("position", Fn<&Probe::get_position>{}, Fn<&Probe::set_position>{})
        .Method(
            "Pick", [](const Probe& p, int32_t value) { return p.Pick(value); },
            [](const Probe& p, std::string text) { return p.Pick(text); },
            [](const Probe& p, Engine::Vector3 v) { return p.Pick(v); })
        .End();
}

// The hand-written functions: the count check, the reads with their checks, the call and the push, with
// a failure raised as the Lua error.
RawProbe& Receiver() {
    // This pointer is gone on return, so the reference handed back relies on another owner for the
    // length of the call. In Run that owner is the local probe.
    std::shared_ptr<RawProbe> probe;
    if (!Lua::TryGetObject(1, probe))
        VovuBase::BadType(1, rawProbeId);
    return Runtime::CheckNotNull(probe);
}

// The value returned is the number of results left on the Lua stack. Exceptions are caught here
// because they must not unwind through the interpreter's frames; the other callbacks follow the
// same pattern.
int32_t RawGetCount(void*) {
    try {
        VovuBase::ARGN(1);
        Lua::Push(Receiver().get_count());
        return 1;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

int32_t RawGetPosition(void*) {
    try {
        VovuBase::ARGN(1);
        Lua::Push(Receiver().get_position());
        return 1;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

int32_t RawSetPosition(void*) {
    try {
        VovuBase::ARGN(2);
        // The receiver is checked before the value, so a call with both wrong reports the
        // receiver. An assignment yields nothing, hence the 0 results below.
        RawProbe& probe = Receiver();
        Engine::Vector3 v;
        if (!Lua::TryGetVector3(2, v))
            VovuBase::BadType(2, LuaClassId::Vector3);
        probe.set_position(v);
        return 0;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

int32_t RawPick(void*) {
    try {
        // The receiver counts as an argument: p:Pick(v) arrives with p at index 1 and v at index
        // 2.
        if (Lua::GetTop() != 2)
            return VovuBase::THROW_EXCEPTION("Argument missmatch.");
        int32_t kind = Lua::GetClassId(2);
        // A range test instead of a list of ids, so it depends on the order of the ids in
        // LuaClassId. An integer kind that does not convert to int32 ends in BadType and does not
        // fall through to the other overloads.
        if (kind >= LuaClassId::Char && kind <= LuaClassId::UInt64) {
            int32_t value = 0;
            if (!Lua::TryGetInt32(2, value))
                VovuBase::BadType(2, LuaClassId::Int32);
            Lua::Push(Receiver().Pick(value));
        } else if (kind == LuaClassId::String) {
            std::optional<std::string> text;
            if (!Lua::TryGetString(2, text))
                VovuBase::BadType(2, LuaClassId::String);
            Lua::Push(Receiver().Pick(text.value_or("")));
        } else if (kind == LuaClassId::Vector3) {
            // The benchmarked path: a vector gets here after failing the integer and string tests,
            // so their cost is part of the measurement.
            RawProbe& probe = Receiver();
            Engine::Vector3 v;
            if (!Lua::TryGetVector3(2, v))
                VovuBase::BadType(2, LuaClassId::Vector3);
            Lua::Push(probe.Pick(v));
        } else {
            return VovuBase::THROW_EXCEPTION("Argument missmatch.");
        }
        return 1;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

int32_t RawGc(void*) {
    try {
        VovuBase::DESTROY_OBJECT(rawProbeId);
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
    return 0;
}

void BindRawProbe() {
    // Registration comes first because it yields the id that the symbol entry and both method
    // scopes below need. Each Begin call is closed by its End before the next scope opens.
    rawProbeId = Lua::RegisterClass("RawProbe", Core::O_Object::NAME);
    Core::LuaSymbol::Add<RawProbe>(rawProbeId);
    Lua::BeginStaticMethod(rawProbeId);
    Lua::RegisterConstantInteger("__id", rawProbeId);
    Lua::EndStaticMethod();
    Lua::BeginObjectMethod(rawProbeId);
    Lua::RegisterConstantInteger("__id", rawProbeId);
    Lua::RegisterFunction("__event_gc", &RawGc);
    // No setter is given for count, as the loops only read it; position gets both callbacks.
    Lua::RegisterVariable("count", &RawGetCount, nullptr);
    Lua::RegisterVariable("position", &RawGetPosition, &RawSetPosition);
    Lua::RegisterFunction("Pick", &RawPick);
    Lua::EndObjectMethod();
}

// Sets up the queue, then the corlib, then the two classes, and shuts down in reverse order. Run
// creates one per call, so no benchmark inherits script state from the one before it.
class Framework {
public:
    Framework() {
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        BindProbe();
        BindRawProbe();
    }
    ~Framework() {
        Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }
};

// A loop of CALLS accesses over the object and a vector, as a function the benchmark calls.
std::shared_ptr<Core::LuaFunction> Loop(const std::string& body) {
    // The chunk runs once and returns the loop as a function. That function has to be fetched from
    // the top of the stack before EndExecute closes the scope opened at the mark.
    int32_t mark = Lua::BeginExecute();
    Lua::ExecuteTextInternal("return function(p, v) local s = 0 for i = 1, " + std::to_string(CALLS) +
                                 " do " + body + " end return s end",
                             "=loop");
    auto loop = Lua::GetFunction(-1);
    Lua::EndExecute(mark);
    return loop;
}

template <class T> void Run(benchmark::State& state, const std::string& body) {
    // Declared first so that it is destroyed last, after the loop and the probe that depend on the
    // VM.
    Framework framework;
    auto loop = Loop(body);
    auto probe = std::make_shared<T>();
    for (auto _ : state) {
        // The arguments are pushed in the order of the loop's parameters, p then v, and Call(2, 1)
        // states two arguments and one result. The result is read before EndCall ends the call.
        // Pushing happens once per 100,000 accesses, so it weighs little in the time.
        loop->BeginCall();
        Lua::PushObject(probe);
        Lua::Push(Engine::Vector3(1, 2, 3));
        loop->Call(2, 1);
        benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
        loop->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    // The native references are dropped before the collection, while the VM and the class ids are
    // still there for the finalizers to use.
    loop.reset();
    probe.reset();
    Lua::ExecuteContent("collectgarbage()", "gc");
    // Releases the loop's handle now that its wrapper is gone, as a frame would.
    Core::Corlib::Update();
}

// The bodies use only p, v and s, which both Loop and RunPlain declare, so every binding runs the
// same script text. With the default count of 7 this one returns 700,000; the write leaves s at 0,
// and the overload call sums to 1,300,000.
const char* const READ_INT = "s = s + p.count";
const char* const WRITE_VECTOR3 = "p.position = v";
const char* const THIRD_OVERLOAD = "s = s + p:Pick(v)";

void BinderReadInt(benchmark::State& state) {
    Run<Probe>(state, READ_INT);
}
void RawReadInt(benchmark::State& state) {
    Run<RawProbe>(state, READ_INT);
}
void BinderWriteVector3(benchmark::State& state) {
    Run<Probe>(state, WRITE_VECTOR3);
}
void RawWriteVector3(benchmark::State& state) {
    Run<RawProbe>(state, WRITE_VECTOR3);
}
void BinderThirdOverload(benchmark::State& state) {
    Run<Probe>(state, THIRD_OVERLOAD);
}
void RawThirdOverload(benchmark::State& state) {
    Run<RawProbe>(state, THIRD_OVERLOAD);
}

// Plain Lua: the object is a full userdata holding its pointer, the vector a full userdata of three floats.
// Its __index answers the property and the method table, as a hand-written binding on Lua's own API does,
// and the method tests its argument kinds in the same order as the binder's third overload.
Probe& PlainProbe(lua_State* L) {
    // The userdata holds a pointer, hence the two dereferences. luaL_checkudata raises a Lua error
    // on any other value, so nothing is dereferenced then.
    return **static_cast<Probe**>(luaL_checkudata(L, 1, "Probe"));
}

int PlainPick(lua_State* L) {
    Probe& probe = PlainProbe(L);
    if (lua_gettop(L) != 2)
        return luaL_error(L, "Argument missmatch.");
    // True only for numbers of the integer subtype: 3 is taken, while 3.0 matches no branch and
    // ends in the error. The string test compares the type because lua_isstring would accept
    // numbers too.
    if (lua_isinteger(L, 2)) {
        lua_pushinteger(L, probe.Pick(static_cast<int32_t>(lua_tointeger(L, 2))));
    } else if (lua_type(L, 2) == LUA_TSTRING) {
        lua_pushinteger(L, probe.Pick(std::string(lua_tostring(L, 2))));
    } else if (auto* v = static_cast<PlainVector3*>(luaL_testudata(L, 2, "Vector3"))) {
        lua_pushinteger(L, probe.Pick(Engine::Vector3(v->x, v->y, v->z)));
    } else {
        return luaL_error(L, "Argument missmatch.");
    }
    return 1;
}

int PlainIndex(lua_State* L) {
    Probe& probe = PlainProbe(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "count") == 0) {
        lua_pushinteger(L, probe.get_count());
        return 1;
    }
    // Looked up again on every p:Pick call, after the comparison with count has failed. A C
    // function without upvalues is pushed as a plain value, so this allocates nothing.
    if (std::strcmp(key, "Pick") == 0) {
        lua_pushcfunction(L, &PlainPick);
        return 1;
    }
    // With no result the script sees nil, also for position, which this binding can only write.
    return 0;
}

int PlainNewIndex(lua_State* L) {
    Probe& probe = PlainProbe(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "position") != 0)
        return luaL_error(L, "Probe has no writable member %s", key);
    // The value assigned is argument 3 of __newindex, after the object and the key.
    // luaL_checkudata raises an error if it is not a Vector3 userdata.
    auto* v = static_cast<PlainVector3*>(luaL_checkudata(L, 3, "Vector3"));
    probe.set_position(Engine::Vector3(v->x, v->y, v->z));
    return 0;
}

void RunPlain(benchmark::State& state, const std::string& body) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_newmetatable(L, "Probe");
    lua_pushcfunction(L, &PlainIndex);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, &PlainNewIndex);
    lua_setfield(L, -2, "__newindex");
    luaL_newmetatable(L, "Vector3");
    // Takes both metatables off the stack; the registry keeps them under their names. The one for
    // Vector3 stays without fields, as it serves only to identify the type.
    lua_pop(L, 2);
    std::string chunk =
        "local p, v = ... local s = 0 for i = 1, " + std::to_string(CALLS) + " do " + body + " end return s";
    luaL_loadstring(L, chunk.c_str());
    // luaL_ref pops the compiled chunk and returns the registry key by which it can be pushed
    // again for each run.
    int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    // Owned by this function, not by Lua: the userdata only point at it, so it has to live for as
    // long as the loop runs.
    Probe probe;
    RunPlainLoop(
        state, L, loop,
        [&] {
            *static_cast<Probe**>(lua_newuserdatauv(L, sizeof(Probe*), 0)) = &probe;
            // Has to come before the vector is pushed, since it sets the metatable of the value on
            // top of the stack. The vector has the same numbers as in Run, so the sums agree.
            luaL_setmetatable(L, "Probe");
            PushPlainVector3(L, 1, 2, 3);
        },
        CALLS);
    lua_close(L);
}

void PlainReadInt(benchmark::State& state) {
    RunPlain(state, READ_INT);
}
void PlainWriteVector3(benchmark::State& state) {
    RunPlain(state, WRITE_VECTOR3);
}
void PlainThirdOverload(benchmark::State& state) {
    RunPlain(state, THIRD_OVERLOAD);
}

// Each side runs five times; the ratios take each side's fastest run.
BENCHMARK(BinderReadInt)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawReadInt)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BinderWriteVector3)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawWriteVector3)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BinderThirdOverload)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawThirdOverload)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainReadInt)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainWriteVector3)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainThirdOverload)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names have to match the functions registered above. The ratios come after the run
    // because the reporter gets its results there.
    reporter.PrintRatio("BinderReadInt", "RawReadInt", 1.5);
    reporter.PrintRatio("BinderWriteVector3", "RawWriteVector3", 1.5);
    reporter.PrintRatio("BinderThirdOverload", "RawThirdOverload", 2.0);
    reporter.PrintRatio("BinderReadInt", "PlainReadInt", 1.5);
    // This pair passes a note where the others pass a number.
    reporter.PrintRatio("BinderWriteVector3", "PlainWriteVector3", "against plain Lua");
    reporter.PrintRatio("BinderThirdOverload", "PlainThirdOverload", 2.5);
    benchmark::Shutdown();
    return 0;
}
