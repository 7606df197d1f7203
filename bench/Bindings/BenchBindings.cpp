// A frame's work of a script over 10,000 transforms through the Transform binding, each against
// hand-written native functions doing the same work through the same corlib entry points, and against plain
// Lua: lua_CFunctions on a bare lua_State over a table of full userdata holding the transforms' pointers.
// (a) reading `position`, (b) writing it, (c) `Translate` by a Vector3. Then a game's frame over 10,000
// script components: the engine's frame loop and the script's update moving each component by
// `self.transform:Translate(v)`, against the same frame whose update changes a Lua field of each instead.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Transform.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Corlib/Lua/Vovu/Core/O_Array.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Foundation/GameThreadQueue.h"

#include "Behaviour/ActorBehaviour.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include "PlainLua.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

// The same transform under a class whose members are written by hand.
class RawTransform : public Engine::Transform {
    ORRIN_OBJECT_TYPE(RawTransform)
};

} // namespace Bench

ORRIN_DEFINE_OBJECT_TYPE(Bench::RawTransform, "RawTransform", Engine::Transform)

namespace {

using Bench::RawTransform;
using Core::Lua;
using Core::LuaClassId;
using Core::VovuBase;

constexpr int OBJECTS = 10000;

// Class id that BindRaw takes from RegisterClass, -1 until then. Each Framework runs BindRaw
// again, so the value belongs to the Corlib session that is up at the moment.
int32_t rawId = -1;

// Takes the object at stack index 1, the receiver of a method or property access. The local
// shared_ptr ends on return, so the reference depends on another owner: in Run the array holds
// every transform for as long as the calls last.
RawTransform& Receiver() {
    std::shared_ptr<RawTransform> t;
    if (!Lua::TryGetObject(1, t))
        VovuBase::BadType(1, rawId);
    return Runtime::CheckNotNull(t);
}

Engine::Vector3 Vector(int32_t index) {
    Engine::Vector3 v;
    if (!Lua::TryGetVector3(index, v))
        VovuBase::BadType(index, LuaClassId::Vector3);
    return v;
}

// The return value is the number of results left for Lua, here one. The catch keeps a
// std::exception from unwinding through Lua's own frames and turns it into whatever
// VovuBase::ERROR returns; the other hand-written functions follow the same pattern.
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
        // Two arguments for one assignment: `t.position = v` arrives with the object at index 1
        // and the new value at index 2.
        VovuBase::ARGN(2);
        RawTransform& t = Receiver();
        t.set_position(Vector(2));
        return 0;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

// The first form of the name that the binder dispatches: a receiver and a Vector3.
int32_t RawTranslate(void*) {
    try {
        int32_t n = Lua::GetTop();
        // The count is tested first, so the class id is asked for only when there is a second
        // argument. Vector(2) below still checks the type itself while converting.
        if (n != 2 || Lua::GetClassId(2) != LuaClassId::Vector3)
            return VovuBase::THROW_EXCEPTION("Argument missmatch.");
        RawTransform& t = Receiver();
        t.Translate(Vector(2));
        return 0;
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
}

int32_t RawGc(void*) {
    try {
        VovuBase::DESTROY_OBJECT(rawId);
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
    return 0;
}

// Needs Corlib to be initialised already, and sets rawId before anything that uses it. The base
// named is O_Object, not the Transform binding, and `position` and `Translate` are registered here
// under the names the Lua loop bodies use, so the same script text runs against either class.
void BindRaw() {
    rawId = Lua::RegisterClass("RawTransform", Core::O_Object::NAME);
    Core::LuaSymbol::Add<RawTransform>(rawId);
    Lua::BeginStaticMethod(rawId);
    Lua::RegisterConstantInteger("__id", rawId);
    Lua::EndStaticMethod();
    // The static and the object section each get their own `__id`, and each Begin call is closed
    // by its End call before the next section starts.
    Lua::BeginObjectMethod(rawId);
    Lua::RegisterConstantInteger("__id", rawId);
    Lua::RegisterFunction("__event_gc", &RawGc);
    Lua::RegisterVariable("position", &RawGetPosition, &RawSetPosition);
    Lua::RegisterFunction("Translate", &RawTranslate);
    Lua::EndObjectMethod();
}

// Brings the engine and Corlib up for one benchmark run and takes them down at scope end. It is
// declared first in its users, so it is destroyed after their other locals, which may still hold
// Lua functions or arrays.
class Framework {
public:
    Framework() {
        Engine::Application::ResetEngine();
        Orrin::GameThreadQueue::Init();
        // Corlib comes up with the Vovu bindings before BindRaw adds its own class, because
        // BindRaw registers through the Lua state and names a base class that must be there.
        Core::Corlib::Init(&Core::Vovu::Register);
        BindRaw();
    }
    // Undoes the constructor in reverse: Corlib first, then the game thread queue, then the engine
    // reset that leaves a fresh start for the next run.
    ~Framework() {
        Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
        Engine::Application::ResetEngine();
    }
};

// One frame: the body once for every transform of the array.
std::shared_ptr<Core::LuaFunction> Loop(const std::string& body) {
    // The chunk returns a function, which lies on top of the stack at -1. GetFunction takes hold
    // of it there before EndExecute goes back to the mark.
    int32_t mark = Lua::BeginExecute();
    // The body is pasted into the loop and may use `t`, `v` and `s`. With "t:Translate(v)" each
    // pass runs `local t = ts[i] t:Translate(v)`, for i from 0 to 9999, as the array counts from
    // zero. Fetching `ts[i]` is thus part of every measurement.
    Lua::ExecuteTextInternal(
        "return function(ts, v) local s = 0 for i = 0, ts.Length - 1 do local t = ts[i] " + body +
            " end return s end",
        "=frame");
    auto loop = Lua::GetFunction(-1);
    Lua::EndExecute(mark);
    return loop;
}

// T alone decides which binding is measured, since the Lua text, the array type and the arguments
// are the same for both classes. Building the framework, the loop and the transforms happens
// before the timed loop.
template <class T> void Run(benchmark::State& state, const std::string& body) {
    Framework framework;
    auto loop = Loop(body);
    std::vector<Runtime::Value> items;
    for (int i = 0; i < OBJECTS; ++i)
        items.emplace_back(std::make_shared<T>());
    // The element type is Engine::Transform even when the items are RawTransform, so both sides
    // index the same kind of array.
    auto transforms = Runtime::Array::FromValues(Engine::Transform::StaticType(), std::move(items));
    for (auto _ : state) {
        // One call covers all 10,000 objects, so the cost of entering Lua and pushing two
        // arguments is spread over them. The result is read before EndCall, while it is still on
        // the stack.
        loop->BeginCall();
        Lua::PushObject(transforms);
        Lua::Push(Engine::Vector3(0.001f, 0, 0));
        loop->Call(2, 1);
        benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
        loop->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * OBJECTS);
    // The function and the array are let go first, so that the full collection finds their Lua
    // side unreferenced. This and the Update call must come before Framework's destructor shuts
    // Corlib down.
    loop.reset();
    transforms.reset();
    Lua::ExecuteContent("collectgarbage()", "gc");
    Core::Corlib::Update();
}

// Reading `position` produces a whole Vector3 in Lua, of which only `x` is used. Adding it to `s`,
// which the loop returns, gives each read a visible result.
const char* const READ_POSITION = "s = s + t.position.x";
const char* const WRITE_POSITION = "t.position = v";
const char* const TRANSLATE = "t:Translate(v)";

void BoundReadPosition(benchmark::State& state) {
    Run<Engine::Transform>(state, READ_POSITION);
}
void RawReadPosition(benchmark::State& state) {
    Run<RawTransform>(state, READ_POSITION);
}
void BoundWritePosition(benchmark::State& state) {
    Run<Engine::Transform>(state, WRITE_POSITION);
}
void RawWritePosition(benchmark::State& state) {
    Run<RawTransform>(state, WRITE_POSITION);
}
void BoundTranslate(benchmark::State& state) {
    Run<Engine::Transform>(state, TRANSLATE);
}
void RawTranslateLoop(benchmark::State& state) {
    Run<RawTransform>(state, TRANSLATE);
}

// Plain Lua: a function returning the position's three numbers, a writer and a translation taking a full
// userdata of three floats, over a table of full userdata each holding a transform's pointer.
Engine::Transform& PlainTransform(lua_State* L) {
    // The userdata holds a pointer, not the transform itself: the first dereference reads the
    // pointer, the second reaches the object. A value with another metatable makes luaL_checkudata
    // raise a Lua error.
    return **static_cast<Engine::Transform**>(luaL_checkudata(L, 1, "Transform"));
}

Engine::Vector3 PlainVector(lua_State* L, int index) {
    auto* v = static_cast<PlainVector3*>(luaL_checkudata(L, index, "Vector3"));
    return Engine::Vector3(v->x, v->y, v->z);
}

// Three plain numbers are returned instead of a vector object, so this read allocates nothing in
// Lua, unlike a read that must hand over a Vector3.
int PlainPosition(lua_State* L) {
    Engine::Vector3 p = PlainTransform(L).get_position();
    lua_pushnumber(L, p.x);
    lua_pushnumber(L, p.y);
    lua_pushnumber(L, p.z);
    return 3;
}

int PlainSetPosition(lua_State* L) {
    PlainTransform(L).set_position(PlainVector(L, 2));
    return 0;
}

int PlainTranslate(lua_State* L) {
    PlainTransform(L).Translate(PlainVector(L, 2));
    return 0;
}

// A bare lua_State with the two metatables and the three functions as globals.
lua_State* NewPlainState() {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // Each call stores the new metatable in the registry under its name and also leaves it on the
    // stack, hence the pop of two. The names must match those given to luaL_checkudata and
    // luaL_setmetatable.
    luaL_newmetatable(L, "Transform");
    luaL_newmetatable(L, "Vector3");
    lua_pop(L, 2);
    // The empty last entry ends the list for luaL_setfuncs.
    const luaL_Reg functions[] = {
        {"position", &PlainPosition}, {"setposition", &PlainSetPosition}, {"translate", &PlainTranslate}, {}};
    lua_pushglobaltable(L);
    luaL_setfuncs(L, functions, 0);
    lua_pop(L, 1);
    return L;
}

// Lua gets raw pointers only; `owned` keeps the transforms alive and must outlast the state. The
// body may use `t`, `v` and `s`, as in Loop.
void RunPlain(benchmark::State& state, const std::string& body) {
    Engine::Application::ResetEngine();
    lua_State* L = NewPlainState();
    std::vector<std::shared_ptr<Engine::Transform>> owned;
    lua_createtable(L, OBJECTS, 0);
    for (int i = 0; i < OBJECTS; ++i) {
        owned.push_back(std::make_shared<Engine::Transform>());
        *static_cast<Engine::Transform**>(lua_newuserdatauv(L, sizeof(Engine::Transform*), 0)) =
            owned.back().get();
        luaL_setmetatable(L, "Transform");
        // Keys run from 0 to 9999 to match the zero-based loop of the bound side. Lua's array part
        // starts at 1, so key 0 lands in the hash part.
        lua_rawseti(L, -2, i);
    }
    // luaL_ref pops the table and keeps it in the registry, which protects it from collection and
    // lets the callback below push it by number.
    int transforms = luaL_ref(L, LUA_REGISTRYINDEX);
    std::string chunk = "local ts, v = ... local s = 0 for i = 0, " + std::to_string(OBJECTS - 1) +
                        " do local t = ts[i] " + body + " end return s";
    luaL_loadstring(L, chunk.c_str());
    int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    // The callback pushes the table and then the vector, in the order in which the chunk unpacks
    // `...` into `ts` and `v`.
    RunPlainLoop(
        state, L, loop,
        [&] {
            lua_rawgeti(L, LUA_REGISTRYINDEX, transforms);
            PushPlainVector3(L, 0.001f, 0, 0);
        },
        OBJECTS);
    // The state closes before the transforms are released, so no userdata is left pointing at a
    // destroyed object.
    lua_close(L);
    owned.clear();
    Engine::Application::ResetEngine();
}

void PlainReadPosition(benchmark::State& state) {
    // position returns three values; assigning them to one local keeps x and drops y and z.
    RunPlain(state, "local x = position(t) s = s + x");
}
void PlainWritePosition(benchmark::State& state) {
    RunPlain(state, "setposition(t, v)");
}
void PlainTranslateLoop(benchmark::State& state) {
    RunPlain(state, "translate(t, v)");
}

// A frame of the game: the engine's frame loop over the scene's script components, then the script's update
// (as the game host calls it) over the script's own list of them.
const char* const MOVE_COMPONENTS = R"(
local list, body = ...
local components = {}
for i = 0, list.Length - 1 do components[#components + 1] = list[i] end
if body == "field" then
    for i = 1, #components do components[i] = { x = 0 } end
    return function(v) for i = 1, #components do local self = components[i] self.x = self.x + 0.001 end end
end
return function(v) for i = 1, #components do local self = components[i] self.transform:Translate(v) end end
)";

std::vector<std::shared_ptr<Engine::GameObject>> SceneOfComponents() {
    Engine::PlayerLoop::Reset();
    // No fixed step in these frames.
    Engine::Time::set_fixedDeltaTime(1000.0f);
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    for (int i = 0; i < OBJECTS; ++i) {
        objects.push_back(Engine::GameObject::Create("component"));
        objects.back()->AddComponent<Orrin::ActorBehaviour>();
    }
    // One frame runs before any timing, so whatever the loop does only on the first frame after
    // the components are added stays out of the results.
    Engine::PlayerLoop::RunFrame(0.016f);
    return objects;
}

// The string picks the script's branch: "field" swaps the components for plain tables, and
// anything else moves the real ones. The scene still holds all 10,000 components either way, so
// the engine's part of the frame is the same on both sides.
void RunComponentFrame(benchmark::State& state, const char* body) {
    Framework framework;
    auto objects = SceneOfComponents();
    std::vector<Runtime::Value> items;
    for (auto& go : objects)
        items.emplace_back(go->GetComponent<Orrin::ActorBehaviour>());
    auto list = Runtime::Array::FromValues(Orrin::ActorBehaviour::StaticType(), std::move(items));
    int32_t mark = Lua::BeginExecute();
    // Running this chunk only yields the outer function. Calling that with the list and the body
    // name copies the list into a Lua table once, and returns the update that is timed, which then
    // loops over the table and not over the array.
    Lua::ExecuteTextInternal(std::string("return function(...) ") + MOVE_COMPONENTS + " end", "=components");
    auto make = Lua::GetFunction(-1);
    Lua::EndExecute(mark);
    make->BeginCall();
    Lua::PushObject(list);
    Lua::Push(std::string(body));
    make->Call(2, 1);
    auto update = make->GetReturnFunction(-1);
    make->EndCall();
    for (auto _ : state) {
        // The engine's frame is inside the timed loop on purpose of the comparison: the ratio is
        // between whole frames, not between the two updates alone.
        Engine::PlayerLoop::RunFrame(0.016f);
        update->BeginCall();
        Lua::Push(Engine::Vector3(0.001f, 0, 0));
        update->Call(1, 0);
        update->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * OBJECTS);
    benchmark::DoNotOptimize(objects.front()->get_transform()->get_position());
    // `update` keeps the components table alive through its closure, so it and the other
    // references go before the collection. The player loop is reset last, after the game objects
    // have been released.
    update.reset();
    make.reset();
    list.reset();
    objects.clear();
    Lua::ExecuteContent("collectgarbage()", "gc");
    Core::Corlib::Update();
    Engine::PlayerLoop::Reset();
}

void ComponentsTranslate(benchmark::State& state) {
    RunComponentFrame(state, "translate");
}
void ComponentsLuaField(benchmark::State& state) {
    RunComponentFrame(state, "field");
}

// Plain Lua: the same frame loop; each script component a table whose `transform` field holds a full
// userdata of the transform's pointer.
void PlainComponentsTranslate(benchmark::State& state) {
    Engine::Application::ResetEngine();
    auto objects = SceneOfComponents();
    lua_State* L = NewPlainState();
    lua_createtable(L, OBJECTS, 0);
    for (int i = 0; i < OBJECTS; ++i) {
        // Builds `{ transform = userdata }` for each component. With the userdata on top, -2 is
        // the component table; once setfield has popped it, -2 is the outer list. Keys start at 1
        // here because the script walks the list up to `#components`.
        lua_createtable(L, 0, 1);
        *static_cast<Engine::Transform**>(lua_newuserdatauv(L, sizeof(Engine::Transform*), 0)) =
            objects[i]->get_transform().get();
        luaL_setmetatable(L, "Transform");
        lua_setfield(L, -2, "transform");
        lua_rawseti(L, -2, i + 1);
    }
    int components = luaL_ref(L, LUA_REGISTRYINDEX);
    luaL_loadstring(L, "local components, v = ... for i = 1, #components do local self = components[i] "
                       "translate(self.transform, v) end return 0");
    int update = luaL_ref(L, LUA_REGISTRYINDEX);
    // The engine's frame comes before the arguments are pushed, the same order of work as in
    // RunComponentFrame.
    RunPlainLoop(
        state, L, update,
        [&] {
            Engine::PlayerLoop::RunFrame(0.016f);
            lua_rawgeti(L, LUA_REGISTRYINDEX, components);
            PushPlainVector3(L, 0.001f, 0, 0);
        },
        OBJECTS);
    // The userdata point into transforms that belong to `objects`, so the state closes first.
    lua_close(L);
    objects.clear();
    Engine::PlayerLoop::Reset();
    Engine::Application::ResetEngine();
}

// Each side runs five times; the ratios take each side's fastest run.
BENCHMARK(BoundReadPosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawReadPosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BoundWritePosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawWritePosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BoundTranslate)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RawTranslateLoop)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainReadPosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainWritePosition)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainTranslateLoop)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ComponentsTranslate)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ComponentsLuaField)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainComponentsTranslate)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

// BENCHMARK registers each function under its own name, and the strings passed to PrintRatio
// repeat those names, so a renamed function needs its string changed too. The first name is the
// side measured, the second the one it is held against.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BoundReadPosition", "RawReadPosition", 1.5);
    reporter.PrintRatio("BoundWritePosition", "RawWritePosition", 1.5);
    reporter.PrintRatio("BoundTranslate", "RawTranslateLoop", 2.0);
    reporter.PrintRatio("BoundReadPosition", "PlainReadPosition", 4.0);
    reporter.PrintRatio("BoundWritePosition", "PlainWritePosition", "against plain Lua");
    reporter.PrintRatio("BoundTranslate", "PlainTranslateLoop", "against plain Lua");
    reporter.PrintRatio("ComponentsTranslate", "ComponentsLuaField", 2.5);
    reporter.PrintRatio("ComponentsTranslate", "PlainComponentsTranslate", "against plain Lua");
    benchmark::Shutdown();
    return 0;
}
