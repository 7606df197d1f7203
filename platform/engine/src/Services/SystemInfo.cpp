/*
 * Keeps one process-wide set of system values that callers read and change through the reference
 * from Current. Defaults fills in the processor count and memory size from the host. Reset asks
 * the host again and overwrites the set in place, so references taken earlier stay valid and see
 * the new values.
 */
#include "Engine/Services/SystemInfo.h"

#include <thread>
#include <unistd.h>

ORRIN_DEFINE_TYPE(Engine::BatteryStatus, "BatteryStatus", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::DeviceType, "DeviceType", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::OperatingSystemFamily, "OperatingSystemFamily", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::CopyTextureSupport, "CopyTextureSupport", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::GraphicsDeviceType, "GraphicsDeviceType", Runtime::TypeKind::Enumeration)

namespace Engine {

// An instance holds nothing; scripts make one only to have an object of the type.
ORRIN_DEFINE_OBJECT_TYPE(SystemInfo, "SystemInfo", Runtime::Object)

namespace {

SystemInfoValues Defaults() {
    SystemInfoValues v;
    unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown; the result is at least 1.
    v.processorCount = cores > 0 ? static_cast<int>(cores) : 1;
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, and the field then keeps its initial value. The size is in
    // whole MiB: 2097152 pages of 4096 bytes give 8192.
    if (pages > 0 && pageSize > 0)
        v.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return v;
}

} // namespace

SystemInfoValues& SystemInfo::Current() {
    static SystemInfoValues values = Defaults();
    return values;
}

void SystemInfo::Reset() {
    Current() = Defaults();
}

} // namespace Engine
