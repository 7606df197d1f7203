/*
 * Connects scripts to the engine loop. The component hooks enter and remove a script in the scene
 * registry and call its Awake, OnEnable, OnDisable and OnDestroy. Delayed calls go to the invoke
 * scheduler and coroutines to the task scheduler, both keyed by the script, so destroying it ends
 * whatever is pending.
 */
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Loop/InvokeScheduler.h"
#include "Loop/TaskScheduler.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Scene/SceneRegistry.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::MonoBehaviour, "MonoBehaviour", Engine::Behaviour)

namespace Engine {

namespace {

// Exceptions from script code end here in the log, so a failing script does not break off the
// engine's walk over other objects.
template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

} // namespace

MonoBehaviour::MonoBehaviour(const MonoBehaviour& other)
    : Behaviour(other), useGUILayout_(other.useGUILayout_) {}

// The registry was given a raw pointer, which must not outlive the script.
MonoBehaviour::~MonoBehaviour() {
    SceneRegistry::RemoveEnabled(this);
}

void MonoBehaviour::print(const Runtime::Value& message) {
    Debug::Log(message.ToString());
}

void MonoBehaviour::Invoke(std::string_view methodName, float time) {
    CheckAlive();
    // A negative interval marks a single call; InvokeRepeating accepts positive rates only.
    InvokeScheduler::Add(*this, methodName, time, -1.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    CheckAlive();
    // Written as a negation so that NaN is refused as well.
    if (!(repeatRate > 0.00001f)) {
        throw Runtime::Exception("Invoke repeat rate has to be larger than 0.00001F",
                                 Runtime::ExceptionKind::Argument);
    }
    InvokeScheduler::Add(*this, methodName, time, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    CheckAlive();
    // A null name pointer stands for all methods of this script.
    InvokeScheduler::Cancel(*this, nullptr);
}

void MonoBehaviour::CancelInvoke(std::string_view methodName) {
    CheckAlive();
    InvokeScheduler::Cancel(*this, &methodName);
}

bool MonoBehaviour::IsInvoking() const {
    CheckAlive();
    return InvokeScheduler::IsPending(*this, nullptr);
}

bool MonoBehaviour::IsInvoking(std::string_view methodName) const {
    CheckAlive();
    return InvokeScheduler::IsPending(*this, &methodName);
}

// On an inactive or missing object this logs an error and returns null, so callers must be ready
// for null.
std::shared_ptr<Coroutine> MonoBehaviour::StartCoroutine(Task task, std::string methodName) {
    CheckAlive();
    GameObject* go = GetOwner();
    if (!go || !go->get_activeInHierarchy()) {
        Debug::LogError(
            Runtime::Format("Coroutine couldn't be started because the game object '{0}' is inactive!",
                            go ? go->get_name() : get_name()));
        return nullptr;
    }
    return TaskScheduler::Start(std::move(task), this, std::move(methodName));
}

void MonoBehaviour::StopCoroutine(std::string_view methodName) {
    CheckAlive();
    TaskScheduler::Stop(this, &methodName, nullptr);
}

void MonoBehaviour::StopCoroutine(const std::shared_ptr<Coroutine>& coroutine) {
    CheckAlive();
    // A null coroutine must not get through: two null arguments are what StopAllCoroutines passes
    // to stop everything.
    if (coroutine)
        TaskScheduler::Stop(this, nullptr, coroutine.get());
}

void MonoBehaviour::StopAllCoroutines() {
    CheckAlive();
    TaskScheduler::Stop(this, nullptr, nullptr);
}

// False means the message was not handled; DeliverMessage uses this to detect a missing receiver.
bool MonoBehaviour::ReceiveMessage(std::string_view, const Runtime::Value*) {
    return false;
}

void MonoBehaviour::OnComponentAwake() {
    Guarded([this] { Awake(); });
}

void MonoBehaviour::OnComponentEnable() {
    SceneRegistry::AddEnabled(this);
    // Queued again on each enable until the script has started.
    if (!started_)
        SceneRegistry::AddPendingStart(this);
    Guarded([this] { OnEnable(); });
}

void MonoBehaviour::OnComponentDisable() {
    SceneRegistry::RemoveEnabled(this);
    Guarded([this] { OnDisable(); });
    // Tasks end with their object's deactivation, not with the component's own switch.
    GameObject* go = GetOwner();
    if (!go || !go->get_activeInHierarchy())
        TaskScheduler::Stop(this, nullptr, nullptr);
}

void MonoBehaviour::OnComponentDestroy() {
    Guarded([this] { OnDestroy(); });
    // Runs after OnDestroy, so coroutines and delayed calls started there are dropped too.
    TaskScheduler::Stop(this, nullptr, nullptr);
    InvokeScheduler::Cancel(*this, nullptr);
}

} // namespace Engine
