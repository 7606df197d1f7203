#pragma once

#include <memory>

namespace Core {
class LuaFunction;
}

namespace Orrin {

// The game host that the start-up process hands over to: it initialises the application's services,
// runs "/script/main.lua" and calls the seven functions the script returns at the matching moments.
// Until Init has completed every other operation does nothing. Main thread only.
class Game {
public:
    Game() = delete;

    static void Init();
    static void Update();
    static void LateUpdate();
    static void FixedUpdate();
    static void OnApplicationPause(bool paused);
    static void Shutdown();

    static bool IsInit() noexcept { return isInit_; }

private:
    static inline bool isInit_ = false;
    static inline std::shared_ptr<Core::LuaFunction> onAwakeFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onDestroyFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onUpdateFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onLateUpdateFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onFixedUpdateFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onApplicationPauseFunc_;
    static inline std::shared_ptr<Core::LuaFunction> onEventFunc_;
};

} // namespace Orrin
