/*
 * Checks the entry points listed in NvkApi.def at the stages where they must fail: before start,
 * after the VM alone has closed, and after shutdown; then checks that repeated starts begin
 * afresh. ProbeAll expands the list into Probe calls, Argument makes up each parameter, and
 * FailureOf tells which integer answer counts as failure. The probes share one scratch buffer,
 * which has to be zero before a call so that a stray write can be seen. Each test starts and stops
 * the framework itself and must leave it shut down for the next.
 */
#include "CorlibFixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Every object pointer argument of a probed call gets this same address, so it is aligned for
// types such as double and pointers.
alignas(16) unsigned char scratch[256];

// A plausible argument of each parameter type: strings, out buffers and zeros, no callbacks.
template <class T> T Argument() {
    // Strings and function pointers are tested before the general pointer case, which would
    // otherwise hand them scratch, as text or as code.
    if constexpr (std::is_same_v<T, const char*>)
        return "/x";
    else if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>)
        return nullptr;
    else if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(scratch);
    else
        return T{};
}

int64_t FailureOf(const std::string& name) {
    if (name == "nvkLua_RegisterClass")
        return -1;
    // Matches names such as nvkLuaTable_FindType and nvkLuaTable_LookupType, which answer with a
    // type constant.
    bool tableType = name.find("nvkLuaTable_") == 0 && name.find("Type") != std::string::npos;
    if (name == "nvkLua_GetType" || name == "nvkLuaValue_GetType" || tableType)
        return NVK_TYPE_NONE;
    if (name == "nvkLua_GetRef")
        return -2;
    if (name.find("nvkLzma_") == 0)
        return NVK_SZ_ERROR_FAIL;
    return 0;
}

template <class R, class... A>
void Probe(const std::string& name, R (*function)(A...), std::vector<std::string>& wrong) {
    if constexpr (std::is_void_v<R>) {
        function(Argument<A>()...);
    } else {
        R result = function(Argument<A>()...);
        bool failed;
        if constexpr (std::is_pointer_v<R>)
            failed = result == nullptr;
        else if constexpr (std::is_same_v<R, uint32_t>)
            failed = result == NVK_NO_HANDLE;
        else
            failed = static_cast<int64_t>(result) == FailureOf(name);
        if (!failed)
            wrong.push_back(name);
    }
    // A failing call must not touch its out parameters: one nonzero byte written makes the count
    // 255 instead of 256.
    EXPECT_EQ(std::count(std::begin(scratch), std::end(scratch), 0), static_cast<long>(sizeof scratch))
        << name;
    std::memset(scratch, 0, sizeof scratch);
}

// Calls every entry point whose name starts with `prefix`; returns those that did not answer their failure.
std::vector<std::string> ProbeAll(const std::string& prefix) {
    std::vector<std::string> wrong;
// Probe deduces the signature from the function pointer, so params goes unused. nvkFrameworkInit
// is skipped because it would start the framework halfway through the probes.
#define NVK_API(name, result, params)                                                                        \
    if (std::string(#name) != "nvkFrameworkInit" && std::string(#name).find(prefix) == 0)                    \
        Probe(#name, &name, wrong);
#include "corlib/NvkApi.def"
#undef NVK_API
    return wrong;
}

TEST(CorlibLifecycle, EveryEntryPointFailsQuietlyBeforeStartAndAfterShutdown) {
    ASSERT_FALSE(nvkFrameworkIsInit());
    EXPECT_EQ(ProbeAll("nvk"), std::vector<std::string>{}) << "before start";

    ASSERT_TRUE(nvkFrameworkInit());
    ASSERT_EQ(nvkLua_RegisterClass("Thing", nullptr), NVK_CLASS_FIRST_REGISTERED);
    ASSERT_TRUE(nvkLua_ExecuteText("x = {}", "=t"));
    nvkLua_CloseVM();
    EXPECT_TRUE(nvkFrameworkIsInit());
    EXPECT_EQ(ProbeAll("nvkLua"), std::vector<std::string>{}) << "after the VM closed";
    nvkLua_CloseVM();
    nvkFrameworkShutdown();

    EXPECT_EQ(ProbeAll("nvk"), std::vector<std::string>{}) << "after shutdown";
    nvkFrameworkShutdown();
}

TEST(CorlibLifecycle, StartsAgainAfterShutdownWithFreshState) {
    for (int cycle = 0; cycle < 5; ++cycle) {
        ASSERT_TRUE(nvkFrameworkInit()) << cycle;
        EXPECT_FALSE(nvkFrameworkInit()) << "already started";
        EXPECT_EQ(nvkLua_RegisterClass("Thing", nullptr), NVK_CLASS_FIRST_REGISTERED) << cycle;
        EXPECT_EQ(nvkLua_GetTop(), 0);
        int32_t mark = nvkLua_BeginExecute();
        // A global that survived from the previous cycle would make the assert raise and the chunk
        // fail.
        ASSERT_TRUE(nvkLua_ExecuteText("assert(leftover == nil) leftover = true return {}", "=t"));
        uint32_t handle = NVK_NO_HANDLE;
        EXPECT_TRUE(nvkLua_GetTable(-1, &handle));
        // Handle 0 is a valid first handle, so emptiness is tested against NVK_NO_HANDLE.
        EXPECT_EQ(handle, 0u) << "handles start again";
        nvkLua_EndExecute(mark);
        nvkFrameworkShutdown();
        EXPECT_FALSE(nvkFrameworkIsInit());
    }
}

TEST(CorlibLifecycle, AllocatorQueriesGiveWorkingFunctions) {
    ASSERT_TRUE(nvkFrameworkInit());
    auto allocate = reinterpret_cast<nvkAllocFunc>(nvkMemory_GetAllocFunc());
    auto reallocate = reinterpret_cast<nvkReallocFunc>(nvkMemory_GetReallocFunc());
    auto release = reinterpret_cast<nvkFreeFunc>(nvkMemory_GetFreeFunc());
    ASSERT_TRUE(allocate && reallocate && release);
    void* block = allocate(16);
    std::memset(block, 1, 16);
    block = reallocate(block, 4096);
    release(block);
    nvkFrameworkShutdown();
}

} // namespace
