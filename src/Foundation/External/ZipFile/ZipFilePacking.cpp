/*
 * Packs a directory tree into a zip archive and unpacks one again, each as a single static call
 * that holds its archive through a local shared pointer. Pack records the directories first and
 * then streams each file in under its path relative to the source root. Unpack runs in two passes
 * over the same entry lists: the first only checks names, the second creates directories and
 * copies data through one shared buffer. Both lean on PathUtil for listing, joining and creating
 * paths.
 */
#include "Foundation/External/ZipFile/ZipFile.h"

#include "Foundation/PathUtil.h"
#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace Orrin {

// ---- packing: static, each holding its archive for the length of the operation

void ZipFile::Pack(const std::string& sourcePath, const std::string& destPath,
                   CompressionMethod compressMethod) {
    std::shared_ptr<ZipFile> zipFile = OpenWrite(destPath, true);
    // Directories get entries of their own so that empty ones survive the round trip. The last
    // argument asks for names relative to sourcePath, which serve as entry names unchanged.
    for (const auto& directory :
         PathUtil::GetDirectories(sourcePath, "*", nullptr, SearchOption::AllDirectories, false))
        zipFile->CreateDirectory(directory);
    // Files are listed with the source path kept in front, because the stream below opens them on
    // disk; GetRelativePath then cuts that prefix off for the entry name.
    for (const auto& file :
         PathUtil::GetFiles(sourcePath, "*", nullptr, SearchOption::AllDirectories, true)) {
        Runtime::FileStream stream(file, Runtime::FileMode::Open, Runtime::FileAccess::Read);
        // WriteFile gets a raw pointer to a local stream that is closed on the next line, so it
        // must have finished reading by the time it returns.
        zipFile->WriteFile(PathUtil::GetRelativePath(file, sourcePath), &stream, compressMethod);
        stream.Close();
    }
}

void ZipFile::Unpack(const std::string& sourcePath, const std::string& destPath) {
    std::shared_ptr<ZipFile> zipFile = OpenRead(sourcePath);
    // Every name is checked before the first write, so a hostile archive leaves the disk untouched.
    auto check = [&](const std::string& name) {
        if (!ZipEntryName::IsSafe(name))
            throw Runtime::Exception(
                Runtime::Format("Unsafe entry name in zip archive. path={0}, name={1}", sourcePath, name),
                Runtime::ExceptionKind::IO);
    };
    // A directory entry with an empty name needs no check, since the creation loop below skips it
    // too.
    for (const auto& directory : zipFile->DirectoryEntries())
        if (!directory->Name().empty())
            check(directory->Name());
    for (const auto& file : zipFile->FileEntries())
        check(file->Name());

    // Every file-system failure leaves as this wrapper's own exception, whatever part of the library
    // raised it, so callers that catch the system's exceptions see it.
    try {
        // Passing false keeps a destination that already exists, together with whatever it holds.
        PathUtil::CheckAndCreateDirectory(destPath, false);
        // Selects the non-throwing is_directory overload; a failed lookup counts as "not a
        // directory", so creation is tried and reports the real error.
        std::error_code error;
        for (const auto& directory : zipFile->DirectoryEntries()) {
            std::string target = PathUtil::Combine(destPath, directory->Name());
            if (!directory->Name().empty() && !std::filesystem::is_directory(target, error))
                PathUtil::CreateDirectory(target);
        }
        std::vector<uint8_t> buffer(BUFLEN);
        for (const auto& file : zipFile->FileEntries()) {
            std::string target = PathUtil::Combine(destPath, file->Name());
            // An archive may hold "a/b.txt" without an entry for "a", so the parent is created
            // here when the directory pass has not done it.
            std::string parent = PathUtil::GetParentPath(target, 1);
            if (!parent.empty() && !std::filesystem::is_directory(parent, error))
                PathUtil::CreateDirectory(parent);
            auto source = zipFile->GetReadStream(file);
            Runtime::FileStream dest(target, Runtime::FileMode::Create, Runtime::FileAccess::Write);
            for (size_t n; (n = Runtime::CheckNotNull(source).Read(buffer.data(), buffer.size())) > 0;)
                dest.Write(buffer.data(), n);
            dest.Close();
            source->Close();
        }
    } catch (const std::system_error& e) {
        // Files written before the failure stay on disk; nothing here rolls them back.
        throw Runtime::Exception(
            Runtime::Format("Unpacking the zip archive failed: {0}. path={1}, destPath={2}", e.what(),
                            sourcePath, destPath),
            Runtime::ExceptionKind::IO);
    }
}

} // namespace Orrin
