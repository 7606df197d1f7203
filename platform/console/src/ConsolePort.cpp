/*
 * Hands out the port last given to SetCurrent, which stays the caller's, or a shared POSIX
 * terminal after null.
 */
#include "Terminal/ConsolePort.h"
#include "Terminal/PosixConsolePort.h"

#include <atomic>

namespace Terminal {

namespace {
std::atomic<ConsolePort*> current{nullptr};
}

ConsolePort& ConsolePort::Current() {
    static PosixConsolePort terminal;
    ConsolePort* port = current.load();
    return port ? *port : terminal;
}

void ConsolePort::SetCurrent(ConsolePort* port) {
    current = port;
}

} // namespace Terminal
