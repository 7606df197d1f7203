/*
 * Serves one directory of a zip archive as a bundle. Each path-taking operation except `OpenWrite`
 * translates its path into an entry name with `GetInternalPath` and hands it to the archive
 * obtained from `Zip`, which raises once the bundle is disposed. Listings travel the other way:
 * `Convert` turns entry names into the path form the caller asked for and then filters them.
 * Changes are refused with false on a read-only bundle.
 */
#include "Corlib/FileSystem/CompressBundle.h"

#include "Foundation/Diagnostics.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <utility>

namespace Core {

using Orrin::CompressionMethod;
using Orrin::PathUtil;
using Orrin::ZipFile;

// The members initialise in declaration order, which matters here: `rootPath_` and `zipFile_` both
// read `zpkPath_`, so it has to be declared first. With disk path "d/x.zip/data" and archive
// "d/x.zip", `rootPath_` is "data".
CompressBundle::CompressBundle(std::string mountPath, std::string diskPath, std::string zpkPath,
                               bool canWrite)
    : Bundle(Core::BundleType::Compress, std::move(mountPath), std::move(diskPath), canWrite),
      zpkPath_(std::move(zpkPath)), rootPath_(PathUtil::GetRelativePath(DiskPath(), zpkPath_)),
      zipFile_(canWrite ? ZipFile::OpenWrite(zpkPath_, false) : ZipFile::OpenRead(zpkPath_)) {}

CompressBundle::~CompressBundle() {
    // A bundle dropped without Dispose (a failed mount, an unwinding caller) still gives back its share.
    try {
        Dispose();
    } catch (const std::exception& e) {
        // An exception leaving a destructor would terminate the process, so a failed close is only
        // reported.
        Orrin::Diagnostics::ReportException(e, "CompressBundle");
    }
}

// Emptying `zipFile_` before closing makes a second call, such as the one from the destructor, do
// nothing, and gives the share back once even if the close raises.
void CompressBundle::Dispose() {
    if (auto zipFile = std::exchange(zipFile_, nullptr))
        ZipFile::Close(zipFile);
}

ZipFile& CompressBundle::Zip() const {
    if (!zipFile_)
        throw Runtime::Exception(Runtime::Format("The archive bundle is disposed. mount={0}", MountPath()),
                                 Runtime::ExceptionKind::ObjectDisposed);
    return *zipFile_;
}

// With `rootPath_` "data", the relative path "a.txt" becomes "data/a.txt". The two early returns
// keep a stray slash out of the entry name when either half is empty.
std::string CompressBundle::GetInternalPath(const std::string& path) {
    std::string relative = ResolveRelativePath(path);
    if (rootPath_.empty())
        return relative;
    if (relative.empty())
        return rootPath_;
    return Runtime::Format("{0}/{1}", rootPath_, relative);
}

std::shared_ptr<Runtime::Stream> CompressBundle::OpenRead(const std::string& path) {
    return Zip().GetReadStream(GetInternalPath(path));
}

std::shared_ptr<Runtime::Stream> CompressBundle::OpenWrite(const std::string&) {
    throw Runtime::Exception("ZipFile不支持以可写的方式打开文件流", Runtime::ExceptionKind::NotSupported);
}

bool CompressBundle::Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset,
                          int32_t length) {
    return Zip().ReadFile(GetInternalPath(path), buffer, offset, length);
}

bool CompressBundle::Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                           int32_t length) {
    // Checked before `Zip`, so a read-only bundle answers false even after it has been disposed.
    if (!CanWrite())
        return false;
    return Zip().WriteFile(GetInternalPath(path), buffer, offset, length, CompressionMethod::Stored);
}

bool CompressBundle::FileExist(const std::string& path) {
    return Zip().FileExist(GetInternalPath(path));
}

int32_t CompressBundle::FileLength(const std::string& path) {
    return Zip().FileLength(GetInternalPath(path));
}

bool CompressBundle::DeleteFile(const std::string& path) {
    if (!CanWrite())
        return false;
    return Zip().DeleteFile(GetInternalPath(path));
}

bool CompressBundle::DirectoryExist(const std::string& path) {
    return Zip().DirectoryExist(GetInternalPath(path));
}

bool CompressBundle::CreateDirectory(const std::string& path) {
    if (!CanWrite())
        return false;
    return Zip().CreateDirectory(GetInternalPath(path));
}

bool CompressBundle::DeleteDirectory(const std::string& path) {
    if (!CanWrite())
        return false;
    return Zip().DeleteDirectory(GetInternalPath(path));
}

std::vector<std::string> CompressBundle::GetFiles(const std::string& path,
                                                  const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                  PathMode mode) {
    std::string root = GetInternalPath(path);
    // The archive gets no filter, because the caller's filter expects converted paths and not
    // entry names; `Convert` applies it afterwards.
    return Convert(Zip().GetFiles(root, nullptr, recursive), path, root, onIncludeEntry, mode);
}

std::vector<std::string> CompressBundle::GetDirectories(const std::string& path,
                                                        const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                        PathMode mode) {
    std::string root = GetInternalPath(path);
    return Convert(Zip().GetDirectories(root, nullptr, recursive, false), path, root, onIncludeEntry, mode);
}

// Takes the list by value and rewrites it in place. For root "data", mount path "m" and archive
// "x.zip", the entry "data/a/b.txt" becomes "m/a/b.txt" in Mount mode and "x.zip/data/a/b.txt" in
// Disk mode; listing "m/a" in Relative mode gives "b.txt".
std::vector<std::string> CompressBundle::Convert(std::vector<std::string> names, const std::string& path,
                                                 const std::string& root,
                                                 const OnIncludeEntry& onIncludeEntry, PathMode mode) const {
    for (auto& name : names) {
        switch (mode) {
        case PathMode::Mount:
            name = Runtime::Format("{0}/{1}", MountPath(), PathUtil::GetRelativePath(name, rootPath_));
            break;
        case PathMode::Disk:
            name = Runtime::Format("{0}/{1}", zpkPath_, name);
            break;
        case PathMode::Relative:
            name = PathUtil::GetRelativePath(name, root);
            break;
        default:
            RaiseBadPathMode(path, mode);
        }
    }
    if (!onIncludeEntry)
        return names;
    // The filter sees the final form of each name, and the kept names stay in the archive's order.
    std::vector<std::string> kept;
    for (auto& name : names)
        if (onIncludeEntry(name))
            kept.push_back(std::move(name));
    return kept;
}

} // namespace Core
