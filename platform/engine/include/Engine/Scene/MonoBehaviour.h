#pragma once

#include "Engine/Loop/Coroutine.h"
#include "Engine/Loop/Task.h"
#include "Engine/Scene/Behaviour.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Collider2D;

// The base of script components. The engine calls the hooks below in its frame order; an exception from
// a hook, a delayed call or a task is logged as an exception and the frame goes on. Methods named at run
// time (messages, delayed calls) reach ReceiveMessage.
class MonoBehaviour : public Behaviour {
    ORRIN_OBJECT_TYPE(MonoBehaviour)

public:
    MonoBehaviour() = default;
    // A copy has no delayed calls or tasks running.
    MonoBehaviour(const MonoBehaviour& other);
    ~MonoBehaviour() override;

    // Logs the value's text.
    static void print(const Runtime::Value& message);

    bool get_useGUILayout() const { return useGUILayout_; }
    void set_useGUILayout(bool value) { useGUILayout_ = value; }

    // Calls the method after `time` seconds of game time, or then every `repeatRate` seconds; a rate of 0
    // or less is refused with an argument failure (it would run without end).
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Runs the task to its first yield at once, then resumes it once a frame until it ends, the component
    // is destroyed or its object deactivated. On an inactive object nothing starts (an error is logged)
    // and null is returned. `methodName` tags the task for StopCoroutine.
    std::shared_ptr<Coroutine> StartCoroutine(Task task, std::string methodName = {});
    void StopCoroutine(std::string_view methodName);
    void StopCoroutine(const std::shared_ptr<Coroutine>& coroutine);
    void StopAllCoroutines();

    // The hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool pause) { (void)pause; }
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // 2D trigger contacts of a collider on this object, once per fixed step: the step they begin, each
    // step they last, the step they end.
    virtual void OnTriggerEnter2D(const std::shared_ptr<Collider2D>& other) { (void)other; }
    virtual void OnTriggerStay2D(const std::shared_ptr<Collider2D>& other) { (void)other; }
    virtual void OnTriggerExit2D(const std::shared_ptr<Collider2D>& other) { (void)other; }

    // Runs the method named `methodName` with the argument (null for none) and answers whether this
    // component has such a method. The engine has no reflection, so components that receive messages or
    // delayed calls override this.
    virtual bool ReceiveMessage(std::string_view methodName, const Runtime::Value* argument);

    bool HasStarted() const noexcept { return started_; }

protected:
    void OnComponentAwake() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class SceneRegistry;
    friend class PlayerLoop;

    bool useGUILayout_ = true;
    bool started_ = false;
    // Position in the scene's list of enabled script components; -1 when not in it.
    int enabledIndex_ = -1;
};

} // namespace Engine
