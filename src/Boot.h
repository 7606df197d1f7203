#pragma once

#include "Engine/Loop/Task.h"
#include "Engine/Scene/MonoBehaviour.h"

#include <exception>

#include <memory>

namespace Orrin {

class Prepare;

// The start-up component: it brings the host up when the engine creates it, starts the install and
// patch process, pumps every service once per engine call, and takes everything down at quit.
class Boot final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(Boot)
public:
    static constexpr float GC_INTERVAL = 10.0f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Why the game cannot start, once nothing else can happen: the start-up sequence failed, the
    // install process ended with an exception, or the game's initialisation failed. None otherwise.
    std::exception_ptr StartupFailure() const noexcept { return startupFailure_; }

private:
    Engine::Task Watch(Engine::Task process);

    void OnAwakeImpl();
    static void InitializeFileSystem();
    void OnDestroyImpl();

    float _gcAccTime = 0;
    // Set once the framework is up; the per-frame steps touch nothing after a failed start-up.
    bool running_ = false;
    std::shared_ptr<Prepare> prepare_;
    std::exception_ptr startupFailure_;
};

} // namespace Orrin
