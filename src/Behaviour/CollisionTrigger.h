#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Runtime/Callback.h"

#include <memory>

namespace Orrin {

// Forwards the 2D trigger contacts of its object to one callback each for enter, stay and exit, called
// with the other collider's scene object.
class CollisionTrigger final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(CollisionTrigger)
public:
    using OnEnterCallback =
        Runtime::Callback<"OnTriggerEnterCallback", void(std::shared_ptr<Engine::GameObject>)>;
    using OnStayCallback =
        Runtime::Callback<"OnTriggerStayCallback", void(std::shared_ptr<Engine::GameObject>)>;
    using OnExitCallback =
        Runtime::Callback<"OnTriggerExitCallback", void(std::shared_ptr<Engine::GameObject>)>;

    // Each replaces its callback; null clears it.
    void SetEnterCallback(OnEnterCallback::Ptr callback) { onTriggerEnter_ = std::move(callback); }
    void SetStayCallback(OnStayCallback::Ptr callback) { onTriggerStay_ = std::move(callback); }
    void SetExitCallback(OnExitCallback::Ptr callback) { onTriggerExit_ = std::move(callback); }

    void OnTriggerEnter2D(const std::shared_ptr<Engine::Collider2D>& other) override;
    void OnTriggerStay2D(const std::shared_ptr<Engine::Collider2D>& other) override;
    void OnTriggerExit2D(const std::shared_ptr<Engine::Collider2D>& other) override;

private:
    OnEnterCallback::Ptr onTriggerEnter_;
    OnStayCallback::Ptr onTriggerStay_;
    OnExitCallback::Ptr onTriggerExit_;
};

} // namespace Orrin
