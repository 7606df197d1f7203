#pragma once

#include <span>

namespace Core {

// The start-up registration of every binding class with the VM, in its one fixed order.
class Vovu {
public:
    struct Entry {
        const char* className;
        void (*bind)();
    };

    Vovu() = delete;

    // Calls Bind of every entry, in order; the first that raises ends the registration.
    static void Init();
    static void Shutdown() {}

    // The registration list, in its order.
    static std::span<const Entry> Entries();
};

} // namespace Core
