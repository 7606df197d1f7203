/*
 * Carries out whole-file reads and writes, stream opening, queries and deletion on disk paths
 * without keeping any state between calls. Queries use the `std::error_code` overloads of the
 * filesystem library, so each method decides for itself whether a failure becomes false or an
 * exception. Buffer ranges are not checked here; callers pass a non-negative offset and length
 * that fit the buffer.
 */
#include "Corlib/FileSystem/DiskFile.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"

#include <climits>
#include <filesystem>
#include <system_error>

namespace Core {

namespace fs = std::filesystem;

std::shared_ptr<Runtime::Stream> DiskFile::OpenRead(const std::string& path) {
    return std::make_shared<Runtime::FileStream>(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
}

std::shared_ptr<Runtime::Stream> DiskFile::OpenWrite(const std::string& path) {
    return std::make_shared<Runtime::FileStream>(path, Runtime::FileMode::Create, Runtime::FileAccess::Write);
}

bool DiskFile::Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) {
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    // A single stream read may return fewer bytes than asked for, so reading goes on until
    // `length` is reached or a read returns 0. For length 10, reads of 6 and 4 give true, while 6
    // and then 0 give false.
    size_t total = 0;
    for (size_t n; total < static_cast<size_t>(length); total += n)
        if ((n = file.Read(buffer.data() + offset + total, static_cast<size_t>(length) - total)) == 0)
            break;
    file.Close();
    return total == static_cast<size_t>(length);
}

void DiskFile::Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                     int32_t length) {
    Runtime::FileStream file(path, Runtime::FileMode::Create, Runtime::FileAccess::Write);
    file.Write(buffer.data() + offset, static_cast<size_t>(length));
    file.Close();
}

// False for a directory, and also when the path can't be examined, since the error code is
// dropped.
bool DiskFile::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

int32_t DiskFile::Length(const std::string& path) {
    std::error_code error;
    uintmax_t length = fs::file_size(path, error);
    if (error)
        throw Runtime::Exception(Runtime::Format("Could not find file '{0}'.", path),
                                 Runtime::ExceptionKind::FileNotFound);
    if (length > static_cast<uintmax_t>(INT32_MAX))
        throw Runtime::Exception(
            Runtime::Format("File length does not fit in 32 bits. path={0}, length={1}", path, length),
            Runtime::ExceptionKind::Overflow);
    return static_cast<int32_t>(length);
}

void DiskFile::Delete(const std::string& path) {
    std::error_code error;
    // `fs::remove` would also delete an empty directory, so directories are turned away first.
    if (fs::is_directory(path, error))
        throw Runtime::Exception(Runtime::Format("Access to the path '{0}' is denied.", path),
                                 Runtime::ExceptionKind::IO);
    // A missing file makes `fs::remove` return false without setting `error`, so only real
    // failures raise below.
    fs::remove(path, error);
    if (error)
        throw Runtime::Exception(Runtime::Format("Delete failed: {0}. path={1}", error.message(), path),
                                 Runtime::ExceptionKind::IO);
}

bool DiskFile::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace Core
