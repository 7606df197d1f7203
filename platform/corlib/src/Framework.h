#pragma once

#include "MountTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace nvk {

class Vm;

// What nvkFrameworkInit starts and nvkFrameworkShutdown drops: the VM, the mounts and the VM's settings.
class Framework {
public:
    // The running framework, or null before init and after shutdown.
    static Framework* Instance() noexcept;
    // The open VM of the running framework, or null.
    static Vm* OpenVm() noexcept;

    static bool Start();
    static void Stop() noexcept;

    // Closes the VM, running every pending finalizer first. Refused while a host function is running.
    void CloseVm() noexcept;

    MountTable& Mounts() noexcept { return mounts_; }
    const std::string& RootPath() const noexcept { return rootPath_; }
    void SetRootPath(std::string path) { rootPath_ = std::move(path); }
    bool StackTrace() const noexcept { return stackTrace_; }
    void SetStackTrace(bool enabled) noexcept { stackTrace_ = enabled; }

    // Copies `text` into the buffer behind every string corlib hands out; valid until the next such call.
    const char* Keep(std::string_view text);

    Framework() = default;
    ~Framework();

private:
    std::unique_ptr<Vm> vm_;
    MountTable mounts_;
    std::string rootPath_;
    bool stackTrace_ = true;
    std::string scratch_;
};

} // namespace nvk
