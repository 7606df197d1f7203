#pragma once

namespace Core {

// The start-up registration of every binding class with the VM, in its one fixed order.
class Vovu {
public:
    Vovu() = delete;

    static void Init();
    static void Shutdown() {}
};

} // namespace Core
