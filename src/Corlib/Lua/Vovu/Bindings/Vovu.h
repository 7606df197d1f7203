#pragma once

#include <cstdint>
#include <span>

namespace Core {

// The start-up registration of every binding class with the VM, in its one fixed order, as
// BindingClasses.def lists it. Whoever starts the VM hands Register to Corlib::Init.
class Vovu {
public:
    enum class Kind { Object, Struct, Module, Enumeration };

    struct Entry {
        int32_t position;
        Kind kind;
        const char* className;
        const char* scriptName;
        // The base's script name, or null for a class without a base, a module or an enumeration.
        const char* baseName;
        void (*bind)();
    };

    Vovu() = delete;

    // The host's whole script surface: every binding class (Init), then the creators of the callback
    // types that scripts wrap their functions in.
    static void Register();
    // Calls Bind of every entry, in order; the first that raises ends the registration.
    static void Init();
    static void Shutdown() {}

    // The registration list, in its order.
    static std::span<const Entry> Entries();
};

} // namespace Core
