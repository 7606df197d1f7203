/*
 * Reads one archive entry through libzip as a forward-only stream. Open finds the entry and hands
 * the stream its file handle together with a share of the archive; Read then advances the position
 * until the end or an error, and Close gives both back.
 */
#include "Foundation/External/ZipFile/ZipEntryStream.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <utility>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(ZipEntryStream, "ZipEntryStream", Runtime::Stream)

std::shared_ptr<ZipEntryStream> ZipEntryStream::Open(std::shared_ptr<zip_t> archive, const std::string& name,
                                                     int64_t length) {
    FileHandle file(zip_fopen(archive.get(), name.c_str(), 0), &zip_fclose);
    if (!file) {
        zip_error_t* error = zip_get_error(archive.get());
        // Only a missing entry is an ordinary result; every other failure to open it is raised
        // with the library's message.
        if (zip_error_code_zip(error) == ZIP_ER_NOENT)
            return nullptr;
        throw Runtime::Exception(Runtime::Format("{0}. entry={1}", zip_error_strerror(error), name),
                                 Runtime::ExceptionKind::IO);
    }
    return std::make_shared<ZipEntryStream>(Token(), std::move(archive), std::move(file), name, length);
}

ZipEntryStream::ZipEntryStream(Token, std::shared_ptr<zip_t> archive, FileHandle file, std::string name,
                               int64_t length)
    : archive_(std::move(archive)), file_(std::move(file)), name_(std::move(name)), length_(length) {}

ZipEntryStream::~ZipEntryStream() {
    Close();
}

size_t ZipEntryStream::Read(void* buffer, size_t count) {
    if (!file_)
        throw Runtime::Exception("Cannot access a closed Stream.", Runtime::ExceptionKind::ObjectDisposed);
    // Returns before the end check below, which would otherwise take the zero bytes of an empty
    // request for an early end.
    if (count == 0)
        return 0;
    zip_int64_t n = zip_fread(file_.get(), buffer, count);
    if (n < 0)
        throw Runtime::Exception(
            Runtime::Format("{0}. entry={1}", zip_error_strerror(zip_file_get_error(file_.get())), name_),
            Runtime::ExceptionKind::IO);
    // The library ends a damaged entry early without an error; an end before the declared size is one.
    if (n == 0 && position_ < length_)
        throw Runtime::Exception(
            Runtime::Format("Entry ends after {0} of its {1} bytes. entry={2}", position_, length_, name_),
            Runtime::ExceptionKind::IO);
    position_ += n;
    return static_cast<size_t>(n);
}

void ZipEntryStream::Write(const void*, size_t) {
    throw Runtime::Exception("Stream does not support writing.", Runtime::ExceptionKind::NotSupported);
}

void ZipEntryStream::Close() {
    // The entry is only read, so closing it has nothing to report that Read has not raised already.
    file_.reset();
    archive_.reset();
}

} // namespace Orrin
