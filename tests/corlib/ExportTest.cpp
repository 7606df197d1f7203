/*
 * Checks that the built shared library exports every entry point listed in NvkApi.def, by looking
 * each name up at run time.
 */
#include "corlib/nvk.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each NVK_API row in the included list expands to its name as a string literal and a comma.
const std::vector<std::string>& EntryPointNames() {
    static const std::vector<std::string> names = {
#define NVK_API(name, result, params) #name,
#include "corlib/NvkApi.def"
#undef NVK_API
    };
    return names;
}

TEST(CorlibExport, AllEntryPointsAreExportedByName) {
    ASSERT_EQ(EntryPointNames().size(), static_cast<size_t>(NVK_API_COUNT));
    void* library = dlopen(ORRIN_LIB_DIR "/libcorlib.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const std::string& name : EntryPointNames())
        EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
    dlclose(library);
}

} // namespace
