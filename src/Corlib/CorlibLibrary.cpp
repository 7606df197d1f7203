/*
 * Opens the native library on the first symbol lookup and finds its entry points by name. Symbol
 * goes through Open each time, which returns the kept handle or tries the bare file name and then
 * the run-path directories.
 */
#include "Corlib/CorlibLibrary.h"

#include "Corlib/CorlibAPIs.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <cstddef>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <string>
#include <vector>

namespace Core {

namespace {

// Guards library, so that two threads making their first lookup at once do not both open it.
std::mutex openLock;
void* library = nullptr;

// The run path of the executable, which a dlopen by bare name may not see when a sanitizer's runtime
// stands between the caller and the loader.
std::vector<std::string> RunPathDirectories() {
    std::vector<std::string> directories;
    void* self = dlopen(nullptr, RTLD_NOW);
    if (self == nullptr)
        return directories;
    Dl_serinfo size{};
    // The first query gives the size and count, the second fills a buffer made to fit.
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        // Whole max_align_t units keep the buffer aligned for Dl_serinfo, and the extra one covers
        // the remainder: with 32-byte units, 100 bytes take 3 + 1.
        std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
        // The second query expects the first one's size and count in its buffer, hence the copy.
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;
        if (dlinfo(self, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                directories.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(self);
    return directories;
}

void* Open() {
    std::lock_guard lock(openLock);
    if (library != nullptr)
        return library;
    std::string file = CorlibLibrary::FileName(CorlibAPIs::CORELIB);
    library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library != nullptr)
        return library;
    // Read before the retries, whose own dl calls would replace it; the exception thus reports why
    // the bare name failed.
    const char* reason = dlerror();
    std::string error = reason ? reason : "unknown error";
    for (const auto& directory : RunPathDirectories()) {
        library = dlopen((directory + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr)
            return library;
    }
    throw Runtime::Exception(Runtime::Format("Unable to load library '{0}': {1}", CorlibAPIs::CORELIB, error),
                             Runtime::ExceptionKind::IO);
}

} // namespace

std::string CorlibLibrary::FileName(std::string_view libraryName) {
    return "lib" + std::string(libraryName) + ".so";
}

void* CorlibLibrary::Symbol(const char* name) {
    void* handle = Open();
    dlerror();
    void* address = dlsym(handle, name);
    if (address == nullptr) {
        throw Runtime::Exception(
            Runtime::Format("Unable to find an entry point named '{0}' in '{1}'", name, CorlibAPIs::CORELIB),
            Runtime::ExceptionKind::NotSupported);
    }
    return address;
}

} // namespace Core
