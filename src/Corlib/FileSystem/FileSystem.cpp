/*
 * Keeps the table of mounted bundles and routes each file operation to the one that answers for
 * its path. `bundles_` owns the bundles in mount order, `bundleMap_` points into them by mount
 * path, and the two must change together. `GetBundle` is the single lookup and falls back to
 * `unkownBundle_`. `Init` has to run first: mounting and lookups raise a null reference while the
 * table doesn't exist.
 */
#include "Corlib/FileSystem/FileSystem.h"

#include "Corlib/FileSystem/UnkownBundle.h"
#include "Engine/Core/Application.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/UTF8.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Core {

using Orrin::Diagnostics;

void FileSystem::Init() {
    bundles_.emplace();
    bundleMap_.emplace();
    unkownBundle_ = std::make_unique<UnkownBundle>();
}

void FileSystem::Shutdown() {
    if (!bundles_)
        return;
    // Bundles are disposed while the tables still exist; the owners are dropped only afterwards.
    for (const auto& bundle : *bundles_)
        bundle->Dispose();
    unkownBundle_->Dispose();
    bundles_.reset();
    bundleMap_.reset();
    unkownBundle_.reset();
}

bool FileSystem::Mount(const std::string& diskPath, const std::string& mountPath, bool canWrite,
                       bool mountNative) {
    if (!bundleMap_)
        Runtime::ThrowNullReference();
    auto& map = *bundleMap_;
    // Mounting the same pair again succeeds without doing anything: `canWrite` and `mountNative`
    // of the second call have no effect.
    if (auto it = map.find(mountPath); it != map.end())
        return it->second->DiskPath() == diskPath;
    auto bundle = Bundle::Create(mountPath, diskPath, canWrite);
    if (!bundle)
        return false;
    // The bundle could be created but has nothing behind it, for example a directory that doesn't
    // exist, so it is released before it reaches the tables.
    if (!bundle->IsLoaded()) {
        bundle->Dispose();
        return false;
    }
    // The raw pointer has to be taken before the move below, which leaves `bundle` null. It stays
    // valid because moving a `unique_ptr` doesn't move the object.
    map.emplace(mountPath, bundle.get());
    bundles_->push_back(std::move(bundle));
    Diagnostics::Log("mount {0} -> {1}", diskPath, mountPath);
    if (mountNative)
        return NativeMount(diskPath, mountPath, canWrite);
    return true;
}

// The path goes through `GetBundle`, so a path below a mount, or its disk path, removes the whole
// mount. The fallback is never removed; a path nobody claims passes straight to the native step.
bool FileSystem::Unmount(const std::string& path, bool unmountNative) {
    Bundle& bundle = GetBundle(path);
    if (&bundle != unkownBundle_.get()) {
        bundleMap_->erase(bundle.MountPath());
        auto it = std::find_if(bundles_->begin(), bundles_->end(),
                               [&](const std::unique_ptr<Bundle>& b) { return b.get() == &bundle; });
        // Ownership is taken out before the erase, so the bundle outlives its table entry and is
        // disposed once neither table refers to it.
        std::unique_ptr<Bundle> removed = std::move(*it);
        bundles_->erase(it);
        removed->Dispose();
    }
    if (unmountNative)
        return NativeUnmount(path);
    return true;
}

// An exact mount path is found in the map first. Otherwise the bundles are tried in mount order,
// by disk path as well as by mount path, and the first match wins, so the order of mounting
// matters where mounts overlap.
Bundle& FileSystem::GetBundle(const std::string& path) {
    if (!bundleMap_)
        Runtime::ThrowNullReference();
    auto& map = *bundleMap_;
    if (auto it = map.find(path); it != map.end())
        return *it->second;
    for (const auto& bundle : *bundles_)
        if (Bundle::IsUnder(path, bundle->DiskPath()) || Bundle::IsUnder(path, bundle->MountPath()))
            return *bundle;
    return *unkownBundle_;
}

bool FileSystem::NativeMount(const std::string& diskPath, const std::string& mountPath, bool canWrite) {
    // The encoded strings are kept in locals so that their buffers live until the native call
    // returns.
    auto disk = Orrin::UTF8::Encode(diskPath);
    auto mount = Orrin::UTF8::Encode(mountPath);
    return nvkFileSystem_Mount(disk.get(), mount.get(), canWrite ? 1 : 0) != 0;
}

bool FileSystem::NativeUnmount(const std::string& path) {
    auto mount = Orrin::UTF8::Encode(path);
    return nvkFileSystem_Unmount(mount.get()) != 0;
}

std::shared_ptr<Runtime::Stream> FileSystem::OpenRead(const std::string& path) {
    return GetBundle(path).OpenRead(path);
}

std::shared_ptr<Runtime::Stream> FileSystem::OpenWrite(const std::string& path) {
    return GetBundle(path).OpenWrite(path);
}

// Asks for the length first and then reads exactly that many bytes. A negative length counts as no
// file; bundles based on `DiskFile` raise for a missing file instead of returning none.
std::optional<std::vector<uint8_t>> FileSystem::Read(const std::string& path) {
    Bundle& bundle = GetBundle(path);
    int32_t length = bundle.FileLength(path);
    if (length < 0)
        return std::nullopt;
    std::vector<uint8_t> buffer(static_cast<size_t>(length));
    // An empty file is a valid result, distinct from none, and needs no read.
    if (length == 0)
        return buffer;
    if (!bundle.Read(path, buffer, 0, length))
        return std::nullopt;
    return buffer;
}

bool FileSystem::Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) {
    // The sum is formed in 64 bits, since an offset of 2147483647 plus a length of 1 would
    // overflow `int32_t`.
    Diagnostics::Assert(offset >= 0 && length >= 0 &&
                        static_cast<int64_t>(offset) + length <= static_cast<int64_t>(buffer.size()));
    return GetBundle(path).Read(path, buffer, offset, length);
}

bool FileSystem::Write(const std::string& path, std::span<const uint8_t> buffer) {
    // The bundle interface takes a 32-bit length, so a larger buffer could not survive the cast
    // below.
    Diagnostics::Assert(buffer.size() <= static_cast<size_t>(INT32_MAX));
    return GetBundle(path).Write(path, buffer, 0, static_cast<int32_t>(buffer.size()));
}

bool FileSystem::Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                       int32_t length) {
    Diagnostics::Assert(offset >= 0 && length >= 0 &&
                        static_cast<int64_t>(offset) + length <= static_cast<int64_t>(buffer.size()));
    return GetBundle(path).Write(path, buffer, offset, length);
}

// None passes through from `Read`, while an empty file gives an empty string.
std::optional<std::string> FileSystem::ReadText(const std::string& path) {
    auto bytes = Read(path);
    if (!bytes)
        return std::nullopt;
    return Orrin::UTF8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// An absent text writes nothing, but an empty one is still written and leaves an empty file on a
// writable directory bundle.
bool FileSystem::WriteText(const std::string& path, const std::optional<std::string>& content) {
    if (!content)
        return false;
    return Write(path, std::span(reinterpret_cast<const uint8_t*>(content->data()), content->size()));
}

bool FileSystem::FileExist(const std::string& path) {
    return GetBundle(path).FileExist(path);
}

int32_t FileSystem::FileLength(const std::string& path) {
    return GetBundle(path).FileLength(path);
}

// False when the mount is read-only; a path without a mount is deleted straight from the disk by
// the fallback.
bool FileSystem::DeleteFile(const std::string& path) {
    return GetBundle(path).DeleteFile(path);
}

bool FileSystem::DirectoryExist(const std::string& path) {
    return GetBundle(path).DirectoryExist(path);
}

bool FileSystem::CreateDirectory(const std::string& path) {
    return GetBundle(path).CreateDirectory(path);
}

bool FileSystem::DeleteDirectory(const std::string& path) {
    return GetBundle(path).DeleteDirectory(path);
}

// The three resolvers accept either a virtual or a disk path, since `GetBundle` matches both;
// without a mount the path comes back unchanged.
std::string FileSystem::ResolveDiskPath(const std::string& path) {
    return GetBundle(path).ResolveDiskPath(path);
}

std::string FileSystem::ResolveMountPath(const std::string& path) {
    return GetBundle(path).ResolveMountPath(path);
}

std::string FileSystem::ResolveRelativePath(const std::string& path) {
    return GetBundle(path).ResolveRelativePath(path);
}

std::vector<std::string> FileSystem::GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                              bool recursive, PathMode mode) {
    return GetBundle(path).GetFiles(path, onIncludeEntry, recursive, mode);
}

std::vector<std::string> FileSystem::GetDirectories(const std::string& path,
                                                    const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                    PathMode mode) {
    return GetBundle(path).GetDirectories(path, onIncludeEntry, recursive, mode);
}

// For a bundle mounted at "m", "m/a.txt" becomes the streaming assets path followed by
// "/assets/a.txt". A path that no mount claims is inserted whole, because the fallback returns it
// as its own relative path.
std::string FileSystem::ResolveAndroidJarPath(const std::string& path) {
    if (path.starts_with("jar:file://"))
        return path;
    return Runtime::Format("{0}/assets/{1}", Engine::Application::get_streamingAssetsPath(),
                           ResolveRelativePath(path));
}

} // namespace Core
