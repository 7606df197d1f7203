/*
 * Drives the life of the host from one component. Awake brings up the queue, error reporting and
 * Corlib, then the file system, and finally starts the install process as a coroutine whose
 * callback initialises the game. The three update methods pump the services while running_ is set,
 * and quitting clears that flag before it takes them down. Failures on the way up are kept in
 * startupFailure_ and rethrown, so they can be read later as well as handled by the caller.
 */
#include "Boot.h"

#include "Game.h"

#include "Component/SceneComponentTypes.h"
#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/ErrorReport/ErrorReport.h"
#include "Foundation/GameThreadQueue.h"
#include "Foundation/Global.h"
#include "Foundation/PathUtil.h"
#include "Prepare/Prepare.h"

#include "Engine/Loop/Time.h"
#include "Runtime/Collector.h"
#include "Runtime/Exception.h"

#include <filesystem>

ORRIN_DEFINE_OBJECT_TYPE(Orrin::Boot, "Boot", Engine::MonoBehaviour)

namespace Orrin {

void Boot::Awake() {
    // The scene components must be known before the first template is read.
    SceneComponentTypes::Register();
    // A failure in this first stage is only recorded and passed on; the shutdown calls belong to
    // the next stage, which starts once Corlib is up.
    try {
        GameThreadQueue::Init();
        ErrorReport::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
    } catch (...) {
        startupFailure_ = std::current_exception();
        throw;
    }
    try {
        OnAwakeImpl();
    } catch (const std::exception& e) {
        // The exception is stored before logging and shutdown, so the original cause is kept even
        // if one of those calls throws.
        startupFailure_ = std::current_exception();
        Diagnostics::LogError("Exception caught when startup application.\n    exception={0}\n    stack={1}",
                              Runtime::FullTextOf(e), Diagnostics::StackTraceOf(e));
        Core::FileSystem::Shutdown();
        Core::Corlib::Shutdown();
        throw;
    }
    // Set before the install process starts, so the update methods already pump Corlib and the
    // queue while that process runs, and also before Game::Init has been called.
    running_ = true;
    prepare_ = Prepare::CreateInstance();
    StartCoroutine(Watch(prepare_->Run([this] {
        try {
            Game::Init();
        } catch (...) {
            // The notice's button logs this and goes on; the game stays not initialised for good.
            startupFailure_ = std::current_exception();
            throw;
        }
    })));
}

// Takes the task by value, so the coroutine's own frame holds it across the suspension; a
// reference could outlive the caller's temporary.
Engine::Task Boot::Watch(Engine::Task process) {
    try {
        co_await std::move(process);
    } catch (...) {
        startupFailure_ = std::current_exception();
        throw;
    }
}

void Boot::OnAwakeImpl() {
    // Switched on before the file system comes up and the Lua root path is set.
    Core::Lua::EnableStackTrace(true);
    Core::FileSystem::Init();
    InitializeFileSystem();
}

void Boot::InitializeFileSystem() {
    // The three writable directories must exist before they are mounted below. DataPath is not
    // created here.
    for (const std::string& dir : {Global::LocalPath(), Global::CachePath(), Global::LuaDir()})
        if (!std::filesystem::is_directory(dir))
            PathUtil::CreateDirectory(dir);
    Core::FileSystem::Mount(Global::DataPath(), Global::DataMountPath, false, true);
    Core::FileSystem::Mount(Global::LocalPath(), Global::LocalMountPath, true, true);
    Core::FileSystem::Mount(Global::CachePath(), Global::CacheMountPath, true, true);
    Core::FileSystem::Mount(Global::LuaDir(), Global::LuaMountDir, true, true);
    // The root is a mount path rather than a disk path, so it is set after that mount has been
    // made.
    Core::Lua::SetRootPath(Global::LuaMountDir);
}

void Boot::OnDestroyImpl() {
    Core::FileSystem::Shutdown();
}

void Boot::Update() {
    if (!running_)
        return;
    Core::Corlib::Update();
    Game::Update();
    GameThreadQueue::Update();
    // Unscaled time keeps the interval running when the game's time scale is zero. With frames of
    // 0.5 s the sum reaches 10 on the twentieth frame; the sum then restarts at zero, so an
    // overshoot such as 10.25 does not carry over.
    _gcAccTime += Engine::Time::get_unscaledDeltaTime();
    if (_gcAccTime >= GC_INTERVAL) {
        // Reclaims without waiting for the clean-ups; only quitting waits for them.
        Runtime::Collector::Collect();
        _gcAccTime = 0;
    }
}

void Boot::FixedUpdate() {
    if (!running_)
        return;
    Core::Corlib::FixedUpdate();
    Game::FixedUpdate();
}

void Boot::LateUpdate() {
    if (!running_)
        return;
    Core::Corlib::LateUpdate();
    Game::LateUpdate();
}

void Boot::OnApplicationPause(bool paused) {
    if (running_)
        Game::OnApplicationPause(paused);
}

void Boot::OnApplicationQuit() {
    // A second quit call, or one after a failed start-up, ends here.
    if (!running_)
        return;
    // Cleared first, so an update arriving during or after the teardown does nothing.
    running_ = false;
    std::exception_ptr failure;
    try {
        Game::Shutdown();
        Core::FileSystem::Shutdown();
        // Collecting after the game is down lets its objects be reclaimed, and the wait lets their
        // clean-ups finish while Corlib and the queue are still up.
        Runtime::Collector::Collect();
        Runtime::Collector::WaitForPendingCleanups();
        Core::Corlib::Shutdown();
        GameThreadQueue::Shutdown();
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever failed above, the framework does not stay up; a failure here replaces the first one.
    if (Core::Corlib::IsInitialized())
        Core::Corlib::Shutdown();
    // Rethrown only now, so the Corlib check above also runs after a failed step.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Orrin
