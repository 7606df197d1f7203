/*
 * Turns the 2D trigger contacts of a component into callback calls that pass the other side's
 * scene object. Each handler copies its callback pointer, calls through that copy if it is set,
 * and otherwise drops the contact.
 */
#include "Behaviour/CollisionTrigger.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(CollisionTrigger, "CollisionTrigger", Engine::MonoBehaviour)

namespace {

// A null collider becomes a null scene object, so a callback still runs and must accept null.
std::shared_ptr<Engine::GameObject> ObjectOf(const std::shared_ptr<Engine::Collider2D>& collider) {
    return collider ? collider->get_gameObject() : nullptr;
}

} // namespace

// Each callback is held while it runs, so one that replaces itself finishes safely.
void CollisionTrigger::OnTriggerEnter2D(const std::shared_ptr<Engine::Collider2D>& other) {
    if (auto callback = onTriggerEnter_)
        callback->Invoke(ObjectOf(other));
}

void CollisionTrigger::OnTriggerStay2D(const std::shared_ptr<Engine::Collider2D>& other) {
    if (auto callback = onTriggerStay_)
        callback->Invoke(ObjectOf(other));
}

void CollisionTrigger::OnTriggerExit2D(const std::shared_ptr<Engine::Collider2D>& other) {
    if (auto callback = onTriggerExit_)
        callback->Invoke(ObjectOf(other));
}

} // namespace Orrin
