/*
 * Keeps a list of named method calls with due times and sends them as messages to their components
 * once the game clock gets there. Add appends, Cancel only marks, and Run fires what is due and
 * then erases the marked entries in one sweep. The list is static and has no lock, so its users
 * must share one thread.
 */
#include "Loop/InvokeScheduler.h"
#include "Engine/Core/Debug.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Runtime/Format.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace {

struct Call {
    // Used only to compare identities; the component itself is reached through the weak target,
    // which does not keep it alive.
    const MonoBehaviour* key;
    std::weak_ptr<Runtime::Object> target;
    std::string methodName;
    double due;
    // Seconds between repeats; zero or less means the call fires once.
    float repeatRate;
    bool cancelled = false;
};

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

} // namespace

void InvokeScheduler::Add(MonoBehaviour& target, std::string_view methodName, float delay, float repeatRate) {
    Calls().push_back({&target, target.weak_from_this(), std::string(methodName),
                       Time::get_timeAsDouble() + static_cast<double>(delay), repeatRate});
}

void InvokeScheduler::Cancel(const MonoBehaviour& target, const std::string_view* methodName) {
    for (auto& c : Calls()) {
        if (c.key == &target && (!methodName || c.methodName == *methodName))
            c.cancelled = true;
    }
}

bool InvokeScheduler::IsPending(const MonoBehaviour& target, const std::string_view* methodName) {
    for (auto& c : Calls()) {
        if (!c.cancelled && c.key == &target && (!methodName || c.methodName == *methodName))
            return true;
    }
    return false;
}

void InvokeScheduler::Run() {
    double now = Time::get_timeAsDouble();
    auto& calls = Calls();
    // Calls added while running wait for the next frame.
    size_t count = calls.size();
    // Entries are reached by index, as a called method may add calls and reallocate the vector,
    // which would break references and iterators.
    for (size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || calls[i].due > now)
            continue;
        auto target = std::static_pointer_cast<MonoBehaviour>(calls[i].target.lock());
        if (!target || target->IsDestroyed()) {
            calls[i].cancelled = true;
            continue;
        }
        // A call on an inactive object stays overdue and fires in the first Run after
        // reactivation.
        GameObject* go = target->GetOwner();
        if (!go || !go->get_activeInHierarchy())
            continue;
        std::string name = calls[i].methodName;
        // Rescheduled before the call, so the method can cancel its own repeats. The next time
        // counts from the due time, not from now: due 1.0 at rate 0.5 seen at 2.2 becomes 1.5, and
        // the missed repeats catch up one per frame.
        if (calls[i].repeatRate > 0.0f)
            calls[i].due += calls[i].repeatRate;
        else
            calls[i].cancelled = true;
        try {
            if (!target->ReceiveMessage(name, nullptr)) {
                Debug::LogError(Runtime::Format("Trying to Invoke method: {0}.{1} couldn't be called.",
                                                target->GetType().Name(), name));
            }
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
}

void InvokeScheduler::Clear() {
    Calls().clear();
}

} // namespace Engine
