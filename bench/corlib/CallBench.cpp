// A script loop calling one host function: through corlib's trampoline, and as a plain lua_CFunction on a
// bare lua_State. The ratio of the two is the trampoline's cost.
#include "corlib/nvk.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int CALLS = 100000;
const char* const LOOP = "local f = bench.Next local x = 0 for i = 1, ... do x = f(x) end return x";

// The host function itself, the same in both runs.
int32_t Next(void* state) {
    auto* L = static_cast<lua_State*>(state);
    lua_pushinteger(L, lua_tointeger(L, 1) + 1);
    return 1;
}

int PlainNext(lua_State* L) {
    return Next(L);
}

void Trampoline(benchmark::State& state) {
    nvkFrameworkInit();
    nvkLua_BeginModule("bench");
    nvkLua_RegisterFunction("Next", &Next);
    nvkLua_EndModule();
    uint32_t loop = nvkLua_CompileText(LOOP, "=loop");
    for (auto _ : state) {
        int32_t mark = nvkLua_BeginCall(loop);
        nvkLua_PushInt32(CALLS);
        nvkLua_ProtectedCall(1, 1);
        int64_t result = 0;
        nvkLua_GetInt64(-1, &result);
        benchmark::DoNotOptimize(result);
        nvkLua_EndCall(mark);
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    nvkNativeObject_Free(loop);
    nvkFrameworkShutdown();
}

void Plain(benchmark::State& state) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &PlainNext);
    lua_setfield(L, -2, "Next");
    lua_setglobal(L, "bench");
    luaL_loadstring(L, LOOP);
    for (auto _ : state) {
        lua_pushvalue(L, -1);
        lua_pushinteger(L, CALLS);
        lua_pcall(L, 1, 1, 0);
        benchmark::DoNotOptimize(lua_tointeger(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    lua_close(L);
}

// Medians of interleaved runs: on a shared machine one slow stretch must not decide the ratio.
BENCHMARK(Plain)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(Trampoline)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto trampoline = reporter.times.find("Trampoline");
    auto plain = reporter.times.find("Plain");
    if (trampoline != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
        std::printf("trampoline / plain call time: %.3f (target at most 1.20)\n",
                    trampoline->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
