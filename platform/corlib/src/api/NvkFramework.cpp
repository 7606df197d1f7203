// Framework lifecycle, log, allocator queries, precompiler, mounts and the LZMA file codec.
#include "Api.h"
#include "LzmaFile.h"
#include "Precompiler.h"

#include <cstdlib>

using namespace nvk;
using namespace nvk::api;

namespace {

void* Allocate(size_t size) {
    return std::malloc(size);
}
// When realloc fails it returns null and leaves the old block valid, so the caller must keep its
// pointer.
void* Reallocate(void* block, size_t size) {
    return std::realloc(block, size);
}
void Release(void* block) {
    std::free(block);
}

} // namespace

extern "C" {

NVK_EXPORT int32_t nvkFrameworkInit(void) {
    return Guard<int32_t>(0, [] { return Bool(Framework::Start()); });
}

// The same test guards the allocator, precompile, mount and LZMA calls below: without an instance
// they return null, 0 or NVK_SZ_ERROR_FAIL.
NVK_EXPORT int32_t nvkFrameworkIsInit(void) {
    return Bool(Framework::Instance() != nullptr);
}

// The frame pumps have nothing of corlib's own to drive; they exist for the host's frame order.
NVK_EXPORT void nvkFrameworkUpdate(void) {}
NVK_EXPORT void nvkFrameworkLateUpdate(void) {}
NVK_EXPORT void nvkFrameworkFixedUpdate(void) {}

NVK_EXPORT void nvkFrameworkShutdown(void) {
    Framework::Stop();
}

// Neither this call nor nvkConsoleSetLogLevel looks for a framework instance.
NVK_EXPORT void nvkConsoleSetLogCallback(nvkLogCallback callback) {
    Log::SetCallback(callback);
}

NVK_EXPORT void nvkConsoleSetLogLevel(int32_t level) {
    Log::SetLevel(level);
}

// The pointer comes back as void*, so the host must cast it to the signature of Allocate,
// void*(size_t), before calling it.
NVK_EXPORT void* nvkMemory_GetAllocFunc(void) {
    return Framework::Instance() != nullptr ? reinterpret_cast<void*>(&Allocate) : nullptr;
}

NVK_EXPORT void* nvkMemory_GetReallocFunc(void) {
    return Framework::Instance() != nullptr ? reinterpret_cast<void*>(&Reallocate) : nullptr;
}

NVK_EXPORT void* nvkMemory_GetFreeFunc(void) {
    return Framework::Instance() != nullptr ? reinterpret_cast<void*>(&Release) : nullptr;
}

NVK_EXPORT int32_t nvkCommand_PrecompileLuaScript(const char* source, const char* dest, const char** errMsg) {
    return Guard<int32_t>(0, [&] {
        Framework* framework = Framework::Instance();
        // Cleared first, so a success or a missing framework leaves null and not an old message.
        if (errMsg != nullptr)
            *errMsg = nullptr;
        if (framework == nullptr)
            return 0;
        std::string error;
        if (source == nullptr || dest == nullptr)
            error = "precompile needs a source and a destination path";
        else if (Precompiler::Run(source, dest, error))
            return 1;
        // The error string dies with this lambda, so the pointer handed out comes from
        // framework->Keep.
        if (errMsg != nullptr)
            *errMsg = framework->Keep(error);
        return 0;
    });
}

// A null path or a missing framework gives 0, the same result as a mount that was refused.
NVK_EXPORT int32_t nvkFileSystem_Mount(const char* diskPath, const char* mountPath, int32_t canWrite) {
    return Guard<int32_t>(0, [&] {
        Framework* framework = Framework::Instance();
        if (framework == nullptr || diskPath == nullptr || mountPath == nullptr)
            return 0;
        return Bool(framework->Mounts().Mount(diskPath, mountPath, canWrite != 0));
    });
}

NVK_EXPORT int32_t nvkFileSystem_Unmount(const char* mountPath) {
    return Guard<int32_t>(0, [&] {
        Framework* framework = Framework::Instance();
        if (framework == nullptr || mountPath == nullptr)
            return 0;
        return Bool(framework->Mounts().Unmount(mountPath));
    });
}

NVK_EXPORT int32_t nvkLzma_EncodeFile(const char* inFile, const char* outFile, int32_t level,
                                      uint32_t dictSize, int32_t lc, int32_t lp, int32_t pb, int32_t fb,
                                      int32_t numThreads, nvkProgressCallback progress) {
    // The ".lzma" encoder is single-threaded; numThreads only ever sped up the original encoder.
    (void)numThreads;
    return Guard<int32_t>(NVK_SZ_ERROR_FAIL, [&] {
        // The framework is checked before the paths, so null paths give NVK_SZ_ERROR_PARAM only
        // while it runs. The casts give the returns of the lambda one type, which its deduced
        // return type needs.
        if (Framework::Instance() == nullptr)
            return static_cast<int32_t>(NVK_SZ_ERROR_FAIL);
        if (inFile == nullptr || outFile == nullptr)
            return static_cast<int32_t>(NVK_SZ_ERROR_PARAM);
        // The braces fill the encoder settings by position, so their order must match the fields
        // of the options type.
        return LzmaFile::Encode(inFile, outFile, {level, dictSize, lc, lp, pb, fb}, progress);
    });
}

// Takes no encoder settings, because the header of an .lzma file carries lc, lp, pb and the
// dictionary size.
NVK_EXPORT int32_t nvkLzma_DecodeFile(const char* inFile, const char* outFile, nvkProgressCallback progress) {
    return Guard<int32_t>(NVK_SZ_ERROR_FAIL, [&] {
        if (Framework::Instance() == nullptr)
            return static_cast<int32_t>(NVK_SZ_ERROR_FAIL);
        if (inFile == nullptr || outFile == nullptr)
            return static_cast<int32_t>(NVK_SZ_ERROR_PARAM);
        return LzmaFile::Decode(inFile, outFile, progress);
    });
}

} // extern "C"
