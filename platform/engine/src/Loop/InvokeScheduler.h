#pragma once

#include <string_view>

namespace Engine {

class MonoBehaviour;

// Delayed and repeated method calls of script components, on the game clock.
class InvokeScheduler {
public:
    static void Add(MonoBehaviour& target, std::string_view methodName, float delay, float repeatRate);
    // All of the target's calls, or those of one method.
    static void Cancel(const MonoBehaviour& target, const std::string_view* methodName);
    static bool IsPending(const MonoBehaviour& target, const std::string_view* methodName);
    // Runs the calls that are due, each at most once per frame.
    static void Run();
    static void Clear();
};

} // namespace Engine
