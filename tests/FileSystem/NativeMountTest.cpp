/*
 * Mounts a host directory natively, so that Lua scripts and the host's FileSystem calls read the
 * same files. One test runs a script that requires a module through the mount and then unmounts
 * it; the other has the native side refuse a mount path.
 */
#include "Corlib/FileSystem/FileSystem.h"

#include "Corlib/Lua/Lua.h"
#include "CorlibSession.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Core;
using namespace OrrinTest;

namespace {

class NativeMountTest : public ::testing::Test {
protected:
    // Constructed before SetUp and destroyed after TearDown, so the session spans FileSystem::Init
    // and Shutdown.
    CorlibSession corlib;
    TempDirectory dir;
    void SetUp() override { FileSystem::Init(); }
    void TearDown() override { FileSystem::Shutdown(); }
};

} // namespace

TEST_F(NativeMountTest, AScriptRequiresModulesFromANativeMount) {
    std::string scripts = dir / "scripts";
    std::filesystem::create_directories(scripts + "/lib");
    WriteAll(scripts + "/lib/util.lua", "return { answer = 42 }");
    WriteAll(scripts + "/main.lua", "local util = require('lib.util')\nreturn util.answer");

    ASSERT_TRUE(FileSystem::Mount(scripts, "/script", true, true));
    // With this root, require('lib.util') resolves to /script/lib/util.lua.
    Lua::SetRootPath("/script");
    int32_t answer = 0;
    Lua::Execute("/script/main.lua", answer);
    EXPECT_EQ(answer, 42);
    // The host and the VM see the same tree.
    EXPECT_EQ(FileSystem::ReadText("/script/lib/util.lua"), "return { answer = 42 }");

    EXPECT_TRUE(FileSystem::Unmount("/script", true));
    EXPECT_THROW(Lua::Execute("/script/main.lua", answer), Runtime::Exception);
}

TEST_F(NativeMountTest, AFailedNativeMountKeepsTheHostMount) {
    std::string scripts = dir / "scripts";
    std::filesystem::create_directories(scripts);
    WriteAll(scripts + "/a.lua", "return 1");
    // corlib refuses a mount path with "..", the host table takes it as a text.
    EXPECT_FALSE(FileSystem::Mount(scripts, "/x/../bad", false, true));
    // Mount returned false, yet the host mapping stays and still serves reads.
    EXPECT_EQ(FileSystem::ReadText("/x/../bad/a.lua"), "return 1");
}
