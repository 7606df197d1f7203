/*
 * Checks that the directory getters build on the paths set on the engine application and that the
 * mount names are fixed strings.
 */
#include "Foundation/Global.h"

#include "Engine/Core/Application.h"

#include <gtest/gtest.h>

#include <string>

using Orrin::Global;

TEST(Global, DirectoriesFollowTheEngineApplicationPaths) {
    Engine::Application::set_persistentDataPath("/p/files");
    Engine::Application::set_temporaryCachePath("/p/cache dir");
    Engine::Application::set_dataPath("/p/base.apk");
    EXPECT_EQ(Global::LocalPath(), "/p/files/local");
    EXPECT_EQ(Global::CachePath(), "/p/cache dir/cache");
    // The package file stays in the path as if it were a folder.
    EXPECT_EQ(Global::DataPath(), "/p/base.apk/assets/assets");
    EXPECT_EQ(Global::LuaDir(), "/p/files/local/assets/script");
    EXPECT_STREQ(Global::LocalMountPath, "/local");
    EXPECT_STREQ(Global::CacheMountPath, "/cache");
    EXPECT_STREQ(Global::DataMountPath, "/data");
    EXPECT_STREQ(Global::LuaMountDir, "/script");
    // The application paths are static, so they are reset for later tests.
    Engine::Application::Reset();
}
