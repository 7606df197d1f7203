// Text layout with real glyphs, per character of a 10,000-character label: the rich-text label's mesh
// rebuild and the text label's wrapped height in the engine, then a script asking the rich-text label for
// its preferred size through its binding, against the same work as a plain lua_CFunction on a bare
// lua_State.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/Text.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include <lua.hpp>

#include <memory>
#include <string>

namespace {

constexpr int CHARACTERS = 10000;
constexpr int CALLS = 10;

// Words of varied lengths with spaces and a line break now and then, as a long notice reads.
std::string LongText() {
    static const char* const words[] = {"The",     "quick",  "brown", "fox",   "jumps", "over",
                                        "the",     "lazy",   "dog,",  "and",   "keeps", "running",
                                        "through", "fields", "of",    "wheat."};
    std::string text;
    for (size_t i = 0; text.size() < CHARACTERS; ++i) {
        text += words[i % 16];
        text += i % 23 == 22 ? '\n' : ' ';
    }
    text.resize(CHARACTERS);
    return text;
}

template <typename T> std::shared_ptr<T> Label(const std::string& name) {
    auto go = Engine::GameObject::Create(name, {&Engine::RectTransform::StaticType(), &T::StaticType()});
    std::static_pointer_cast<Engine::RectTransform>(go->get_transform())->set_sizeDelta({800, 600});
    auto label = go->template GetComponent<T>();
    label->set_text(LongText());
    return label;
}

void RichTextMesh(benchmark::State& state) {
    Engine::Application::ResetEngine();
    auto label = Label<Engine::ScribaVell>("label");
    label->set_fontSize(20);
    for (auto _ : state) {
        label->ForceMeshUpdate();
        benchmark::DoNotOptimize(label->get_mesh().get());
    }
    state.SetItemsProcessed(state.iterations() * CHARACTERS);
    Engine::Application::ResetEngine();
}

void TextWrappedHeight(benchmark::State& state) {
    Engine::Application::ResetEngine();
    auto label = Label<Engine::Text>("text");
    label->set_fontSize(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(label->get_preferredHeight());
    state.SetItemsProcessed(state.iterations() * CHARACTERS);
    Engine::Application::ResetEngine();
}

const char* const LOOP =
    "local label = ... local s = 0 for i = 1, 10 do local v = label:GetPreferredValues() "
    "s = s + v.x end return s";

void ScriptPreferredValues(benchmark::State& state) {
    Engine::Application::ResetEngine();
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
    auto label = Label<Engine::ScribaVell>("label");
    label->set_fontSize(20);
    std::shared_ptr<Core::LuaFunction> loop;
    {
        int32_t mark = Core::Lua::BeginExecute();
        Core::Lua::ExecuteTextInternal(std::string("return function(...) ") + LOOP + " end", "=loop");
        loop = Core::Lua::GetFunction(-1);
        Core::Lua::EndExecute(mark);
    }
    for (auto _ : state) {
        loop->BeginCall();
        Core::Lua::PushObject(label);
        loop->Call(1, 1);
        benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
        loop->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * CALLS * CHARACTERS);
    loop.reset();
    // The label's userdata goes before the VM does, as at the end of a frame.
    Core::Lua::ExecuteContent("collectgarbage()", "gc");
    Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
    Engine::Application::ResetEngine();
}

// The baseline: the label as a full userdata holding its pointer, its preferred size pushed as a table of
// two numbers, the loop on Lua's own API.
int RawPreferredValues(lua_State* L) {
    auto* label = *static_cast<Engine::QuillText**>(luaL_checkudata(L, 1, "Label"));
    Engine::Vector2 size = label->GetPreferredValues();
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, size.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, size.y);
    lua_setfield(L, -2, "y");
    return 1;
}

void RawLuaPreferredValues(benchmark::State& state) {
    Engine::Application::ResetEngine();
    auto label = Label<Engine::ScribaVell>("label");
    label->set_fontSize(20);
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_newmetatable(L, "Label");
    lua_newtable(L);
    lua_pushcfunction(L, &RawPreferredValues);
    lua_setfield(L, -2, "GetPreferredValues");
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    luaL_loadstring(L, LOOP);
    int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        *static_cast<Engine::QuillText**>(lua_newuserdatauv(L, sizeof(Engine::QuillText*), 0)) = label.get();
        luaL_setmetatable(L, "Label");
        lua_pcall(L, 1, 1, 0);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * CALLS * CHARACTERS);
    lua_close(L);
    Engine::Application::ResetEngine();
}

BENCHMARK(RichTextMesh)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextWrappedHeight)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptPreferredValues)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLuaPreferredValues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    auto args = WithRepetitions(argc, argv, 5);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ScriptPreferredValues", "RawLuaPreferredValues", 1.1);
    benchmark::Shutdown();
    return 0;
}
