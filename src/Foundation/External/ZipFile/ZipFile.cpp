/*
 * Keeps one libzip archive per path open for reading, mirrors its entries in a tree of directory
 * and file nodes, and turns each change into a separate update of the file on disk. Opening goes
 * through a mutex-guarded registry, which also guards the open count. Look-ups and listings use
 * only the tree, while reads go from a tree entry to the archive through the entry's index. A
 * change therefore follows a fixed order: commit to the file, reopen the reading archive, refresh
 * the indexes, then adjust the tree.
 */
#include "Foundation/External/ZipFile/ZipFile.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/External/ZipFile/ZipEntryName.h"
#include "Foundation/External/ZipFile/ZipEntryStream.h"
#include "Foundation/PathUtil.h"
#include "Foundation/UTF8.h"
#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"
#include "Runtime/MemoryStream.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace Orrin {

namespace {

// An open archive by its path. The entry holds its archive weakly, so that the archive's last holder
// closes it; `file` tells the entry of a newer archive of the same path from the one being destroyed.
struct Registered {
    ZipFile* file;
    // Once the last holder is gone, lock() gives null even though the entry may still be in the
    // map until the destructor removes it.
    std::weak_ptr<ZipFile> archive;
};

// A ZipFile's last release locks the registry, so a function holding the lock keeps what it may release
// in a variable declared before its lock guard, which goes only after the lock does.
struct Registry {
    std::mutex lock;
    // The key is the path text exactly as the caller gave it, so two callers share an archive only
    // if they spell its path alike.
    std::unordered_map<std::string, Registered> files;
};

// Never destroyed: a bundle held in a static (a mount table nobody shut down) closes its archive during
// the process's exit, after a registry object of static duration would already be gone.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

using ArchiveHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// Only a missing file gets its own exception kind, so callers can tell it from a damaged or
// unreadable archive, which comes out as an IO failure with libzip's text.
[[noreturn]] void ThrowOpenFailure(int code, const std::string& path) {
    if (code == ZIP_ER_NOENT)
        throw Runtime::Exception(Runtime::Format("Could not find file '{0}'.", path),
                                 Runtime::ExceptionKind::FileNotFound);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a string because zip_error_fini releases the storage behind the
    // pointer that zip_error_strerror returns.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Runtime::Exception(Runtime::Format("{0}. path={1}", text, path), Runtime::ExceptionKind::IO);
}

// zip_strerror returns text owned by the archive, so this must run while the archive is still
// open; the message is formatted before unwinding can discard it.
[[noreturn]] void ThrowArchiveFailure(zip_t* archive, const std::string& path) {
    throw Runtime::Exception(Runtime::Format("{0}. path={1}", zip_strerror(archive), path),
                             Runtime::ExceptionKind::IO);
}

// The handle's deleter is zip_discard, which closes without writing. An exception between opening
// and zip_close therefore drops the pending changes and leaves the file alone.
ArchiveHandle OpenArchive(const std::string& path, int flags) {
    int code = 0;
    ArchiveHandle archive(zip_open(path.c_str(), flags, &code), &zip_discard);
    if (!archive)
        ThrowOpenFailure(code, path);
    return archive;
}

// The end record of an archive without entries. libzip writes nothing for an empty archive and removes
// the file when the last entry goes, so the wrapper writes this itself and an archive file always exists.
constexpr uint8_t EMPTY_ARCHIVE[22] = {0x50, 0x4b, 0x05, 0x06};

// Overwrites from the start but does not shorten the file, so it is meant for a file of length
// zero; both callers pass one that is new, truncated or empty.
void WriteEmptyArchive(Runtime::FileStream& file) {
    file.SetPosition(0);
    file.Write(EMPTY_ARCHIVE, sizeof EMPTY_ARCHIVE);
    file.Flush();
}

// Compares pointers, not names, and removes at most one element while keeping the order of the
// rest. An item that is not in the list is ignored.
template <class T> void EraseOne(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

using EntryFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

[[noreturn]] void ThrowEntryFailure(const std::string& reason, const ZipFileEntry& fileEntry,
                                    const std::string& path) {
    throw Runtime::Exception(Runtime::Format("{0}. path={1}, entry={2}", reason, path, fileEntry.Name()),
                             Runtime::ExceptionKind::IO);
}

// The index must belong to this very archive, which is why Commit refreshes the entries after
// reopening. The returned handle has to be closed before the archive is.
EntryFile OpenEntry(zip_t* archive, const ZipFileEntry& fileEntry, const std::string& path) {
    EntryFile file(zip_fopen_index(archive, fileEntry.Handle().index, 0), &zip_fclose);
    if (!file)
        ThrowArchiveFailure(archive, path);
    return file;
}

// Reads until `length` bytes have come or the entry has ended; how many came.
size_t ReadFully(zip_file_t* file, uint8_t* dest, size_t length, const ZipFileEntry& fileEntry,
                 const std::string& path) {
    size_t done = 0;
    while (done < length) {
        // One zip_fread may deliver fewer bytes than asked for without being at the end, so only a
        // result of 0 counts as the end and a negative one as an error.
        zip_int64_t n = zip_fread(file, dest + done, length - done);
        if (n < 0)
            ThrowEntryFailure(zip_error_strerror(zip_file_get_error(file)), fileEntry, path);
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// A failure yields 0 instead of an exception, so opening goes on; CheckWholeReadable then refuses
// any stored entry that declares more than 0 bytes.
uint64_t FileSizeOf(const std::string& path) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<uint64_t>(size);
}

} // namespace

// The first open of a path builds the archive and its tree; later ones only raise the open count
// of the same object. Each successful call needs its own Close to balance it.
std::shared_ptr<ZipFile> ZipFile::OpenRead(const std::string& path) {
    std::shared_ptr<ZipFile> shared;
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto it = registry.files.find(path);
    // An archive whose last holder is letting it go right now is not open any more.
    if (it != registry.files.end() && (shared = it->second.archive.lock())) {
        Diagnostics::Assert(!shared->canWrite_, "读方法打开zip文件失败. 文件已被写方法打开. path={0}", path);
        shared->AddRef();
        return shared;
    }
    return Open(path, false);
}

// Expired registry entries count as closed here, so a writer can take over a path whose previous
// archive is just being destroyed. The check and the opening happen under one lock, so two writers
// cannot both pass.
std::shared_ptr<ZipFile> ZipFile::OpenWrite(const std::string& path, bool createNew) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto it = registry.files.find(path);
    Diagnostics::Assert(it == registry.files.end() || it->second.archive.expired(),
                        "写方法打开zip文件失败. 文件已被打开. path={0}", path);
    {
        Runtime::FileStream file(path,
                                 createNew ? Runtime::FileMode::Create : Runtime::FileMode::OpenOrCreate,
                                 Runtime::FileAccess::ReadWrite);
        // A file just created, one truncated by `createNew` and an existing file of zero length
        // all look alike here. Each gets the end record, so that libzip finds a valid archive when
        // it opens the path.
        if (file.Length() == 0)
            WriteEmptyArchive(file);
        // The file is closed before Open, since libzip opens the same path by name and has to see
        // the record on disk.
        file.Close();
    }
    return Open(path, true);
}

// Expects the caller to hold the registry lock, because it writes to the map without taking it;
// locking again would block on the non-recursive mutex.
std::shared_ptr<ZipFile> ZipFile::Open(const std::string& name, bool canWrite) {
    // The reading archive is always read-only: changes run on an archive of their own (Commit), so
    // streams already handed out keep reading the state they were opened on.
    auto opened = OpenArchive(name, ZIP_RDONLY);
    std::shared_ptr<zip_t> archive(opened.release(), &zip_discard);
    // make_shared needs a public constructor; the private Token type keeps outside code from
    // naming the argument and so from building an archive that is not registered.
    auto zipFile = std::make_shared<ZipFile>(Token(), name, std::move(archive), canWrite);
    Diagnostics::Assert(zipFile->refCount_ >= 0);
    zipFile->refCount_ = 1;
    // May replace the leftover entry of an archive that is still being destroyed. That archive's
    // destructor then finds a different `file` pointer and leaves the new entry in place.
    TheRegistry().files.insert_or_assign(name, Registered{zipFile.get(), zipFile});
    return zipFile;
}

void ZipFile::Close(const std::shared_ptr<ZipFile>& zipFile) {
    CloseRegistered(&Runtime::CheckNotNull(zipFile));
}

void ZipFile::Close() {
    CloseRegistered(this);
}

// Looks the archive up by name and checks that the entry is this same object. A Close too many
// finds no entry and raises key-not-found, or fails the assertion if the path has been opened anew
// since.
void ZipFile::CloseRegistered(const ZipFile* zipFile) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto it = registry.files.find(zipFile->name_);
    if (it == registry.files.end())
        throw Runtime::Exception(
            Runtime::Format("The given key '{0}' was not present in the dictionary.", zipFile->name_),
            Runtime::ExceptionKind::KeyNotFound);
    Diagnostics::Assert(it->second.file == zipFile);
    // The raw pointer is valid because the caller is using the object during this call. On the
    // last open the entry goes at once, so the path can be opened again even while someone still
    // holds the closed object.
    if (it->second.file->ReleaseRef())
        registry.files.erase(it);
}

ZipFile::~ZipFile() {
    // The library archive closes with `internalZipFile_`; streams handed out keep their own share of it.
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto it = registry.files.find(name_);
    // After a regular last Close there is no entry left, or one for a newer archive; the pointer
    // comparison keeps this destructor from removing the newer one.
    if (it != registry.files.end() && it->second.file == this)
        registry.files.erase(it);
}

// Relies on the registry lock held by OpenRead; the counter is a plain integer without
// synchronisation of its own.
void ZipFile::AddRef() {
    Diagnostics::Assert(refCount_ >= 0);
    ++refCount_;
}

// With two opens the first call goes from 2 to 1 and returns false; the second reaches 0, gives up
// the library archive and returns true. After that the tree still answers look-ups, but reading an
// entry raises object-disposed.
bool ZipFile::ReleaseRef() {
    Diagnostics::Assert(refCount_ > 0);
    if (--refCount_ > 0)
        return false;
    internalZipFile_.reset();
    return true;
}

ZipFile::ZipFile(Token, std::string name, std::shared_ptr<zip_t> archive, bool canWrite)
    : name_(std::move(name)), canWrite_(canWrite), internalZipFile_(std::move(archive)) {
    archiveSize_ = FileSizeOf(name_);
    // The root comes before the file entries, so it is first in the directory list and the climb
    // in AddDirectoryEntry has a known node to stop at.
    AddDirectoryEntry("");
    zip_int64_t count = zip_get_num_entries(internalZipFile_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        if (zip_stat_index(internalZipFile_.get(), static_cast<zip_uint64_t>(i), 0, &entry) != 0)
            ThrowArchiveFailure(internalZipFile_.get(), name_);
        std::string_view entryName = entry.name ? entry.name : "";
        // Names ending in a slash are directory markers. They are skipped, so a directory that the
        // archive stores without any file below it does not show up in the tree.
        if (!entryName.empty() && entryName.back() == '/')
            continue;
        AddFileEntry(entry);
    }
}

// ---- look-ups and reads

std::shared_ptr<ZipFileEntry> ZipFile::GetFileEntry(const std::string& name) const {
    auto it = nameToFiles_.find(name);
    return it == nameToFiles_.end() ? nullptr : it->second;
}

std::shared_ptr<ZipDirectoryEntry> ZipFile::GetDirectoryEntry(const std::string& name) const {
    auto it = nameToDirectories_.find(name);
    return it == nameToDirectories_.end() ? nullptr : it->second;
}

const ZipFileEntry* ZipFile::FindFile(const std::string& name) const {
    auto it = nameToFiles_.find(name);
    return it == nameToFiles_.end() ? nullptr : it->second.get();
}

// The limit itself still passes: 2147483647 is returned, 2147483648 raises. The value -1 can thus
// only mean a missing entry, not a wrapped size.
int32_t ZipFile::LengthOf(const ZipFileEntry* fileEntry) const {
    if (!fileEntry)
        return -1;
    if (fileEntry->Size() > INT32_MAX)
        throw Runtime::Exception(Runtime::Format("File length does not fit in 32 bits. path={0}, name={1}, "
                                                 "length={2}",
                                                 name_, fileEntry->Name(), fileEntry->Size()),
                                 Runtime::ExceptionKind::Overflow);
    return static_cast<int32_t>(fileEntry->Size());
}

// Central check for reads after the last Close, when the shared pointer is empty. The result is
// borrowed and stays valid only until a commit or close replaces the archive.
zip_t* ZipFile::Archive() const {
    if (!internalZipFile_)
        throw Runtime::Exception(Runtime::Format("Cannot access a closed zip file. path={0}", name_),
                                 Runtime::ExceptionKind::ObjectDisposed);
    return internalZipFile_.get();
}

std::shared_ptr<Runtime::Stream> ZipFile::GetReadStream(const std::string& name) const {
    return GetReadStream(GetFileEntry(name));
}

std::shared_ptr<Runtime::Stream>
ZipFile::GetReadStream(const std::shared_ptr<ZipFileEntry>& fileEntry) const {
    if (!fileEntry)
        return nullptr;
    // Called only for its check, so a closed archive raises here instead of passing an empty
    // pointer to the stream. A missing entry has already given null, even on a closed archive.
    Archive();
    return ZipEntryStream::Open(internalZipFile_, fileEntry->Name(), fileEntry->Size());
}

void ZipFile::ReadEntry(const ZipFileEntry& fileEntry, uint8_t* dest, size_t length) const {
    EntryFile file = OpenEntry(Archive(), fileEntry, name_);
    // Asking for 100 bytes of a 40-byte entry reads 40 and leaves the rest of the buffer
    // untouched. Asking for 10 reads 10 and stops before the CRC check below.
    size_t wanted = std::min(length, static_cast<size_t>(fileEntry.Size()));
    size_t done = ReadFully(file.get(), dest, wanted, fileEntry, name_);
    if (done < wanted)
        ThrowEntryFailure(Runtime::Format("Entry ends after {0} of its {1} bytes", done, fileEntry.Size()),
                          fileEntry, name_);
    // The library checks an entry's CRC only when a read reaches past the entry's end, which a read of
    // exactly the entry's size does not; one more read does, so a damaged entry raises instead of passing.
    uint8_t extra;
    if (wanted == static_cast<size_t>(fileEntry.Size()) && ReadFully(file.get(), &extra, 1, fileEntry, name_))
        ThrowEntryFailure("Entry holds more than its declared size", fileEntry, name_);
}

void ZipFile::CheckWholeReadable(const ZipFileEntry& fileEntry) const {
    // A stored entry occupies its full size in the archive file, so it cannot be larger than that
    // file. A compressed entry can expand far beyond it, so only the fixed limit applies there.
    bool stored = fileEntry.CompressionMethod() == static_cast<int32_t>(CompressionMethod::Stored);
    if (fileEntry.Size() > MAX_WHOLE_READ ||
        (stored && static_cast<uint64_t>(fileEntry.Size()) > archiveSize_))
        ThrowEntryFailure(
            Runtime::Format("Entry declares {0} bytes, more than the archive can hold", fileEntry.Size()),
            fileEntry, name_);
}

bool ZipFile::ReadRange(const ZipFileEntry* fileEntry, std::span<uint8_t> buffer, int32_t offset,
                        int32_t length) const {
    // The sum is formed in 64 bits because offset and length near the 32-bit maximum would
    // overflow an int32_t and could slip under the buffer size.
    Diagnostics::Assert(offset >= 0 && length >= 0 &&
                        static_cast<int64_t>(offset) + length <= static_cast<int64_t>(buffer.size()));
    if (!fileEntry)
        return false;
    ReadEntry(*fileEntry, buffer.data() + offset, static_cast<size_t>(length));
    return true;
}

std::optional<std::vector<uint8_t>> ZipFile::ReadWhole(const ZipFileEntry* fileEntry) const {
    if (!fileEntry)
        return std::nullopt;
    CheckWholeReadable(*fileEntry);
    // The buffer grows with what the entry really holds, not with what its header claims. One byte past the
    // declared size is asked for, so the library reaches the end and checks the CRC.
    EntryFile file = OpenEntry(Archive(), *fileEntry, name_);
    const size_t size = static_cast<size_t>(fileEntry->Size());
    std::vector<uint8_t> bytes;
    size_t done = 0;
    // Goes on only while the buffer was filled completely and is not yet past the declared size.
    // For 100000 bytes it grows to 65536 and then to 100001; the second read brings 34464 bytes,
    // leaves one slot free and ends the loop. An empty entry asks for one byte and gets none.
    while (done == bytes.size() && bytes.size() <= size) {
        bytes.resize(std::min(std::max<size_t>(bytes.size() * 2, 65536), size + 1));
        done += ReadFully(file.get(), bytes.data() + done, bytes.size() - done, *fileEntry, name_);
    }
    if (done < size)
        ThrowEntryFailure(Runtime::Format("Entry ends after {0} of its {1} bytes", done, size), *fileEntry,
                          name_);
    // The extra byte was filled, so the entry carries more data than it declares.
    if (done > size)
        ThrowEntryFailure("Entry holds more than its declared size", *fileEntry, name_);
    // Cuts off the spare byte that was only there to reach the entry's end.
    bytes.resize(size);
    return bytes;
}

// An existing but empty entry gives an engaged optional, so callers can tell it from a missing
// one, which gives nullopt.
std::optional<std::string> ZipFile::ReadFileText(const std::shared_ptr<ZipFileEntry>& fileEntry) const {
    auto bytes = ReadFile(fileEntry);
    if (!bytes)
        return std::nullopt;
    return UTF8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// ---- changes

void ZipFile::Commit(const std::function<void(zip_t* archive)>& change) {
    if (!internalZipFile_)
        throw Runtime::Exception(Runtime::Format("Cannot access a closed zip file. path={0}", name_),
                                 Runtime::ExceptionKind::ObjectDisposed);
    // Opens a second, writable handle on the same file. If `change` throws, the handle discards
    // everything and neither the file nor the tree has been touched.
    ArchiveHandle archive = OpenArchive(name_, 0);
    change(archive.get());
    // libzip writes the new archive beside the old one and renames it over, so a failed commit leaves
    // the file as it was.
    if (zip_close(archive.get()) != 0)
        ThrowArchiveFailure(archive.get(), name_);
    // A successful zip_close has already freed the archive, so the handle must let go of it or its
    // deleter would free it twice. After a failed close the handle still owns it and discards it.
    archive.release();
    std::error_code error;
    // Deleting the last entry makes libzip remove the file, and the reopening below would then
    // fail with file-not-found.
    if (!std::filesystem::exists(name_, error)) {
        Runtime::FileStream file(name_, Runtime::FileMode::Create, Runtime::FileAccess::Write);
        WriteEmptyArchive(file);
        file.Close();
    }
    // The old reading archive is replaced only once the new one is open. It closes right then
    // unless a stream still shares it.
    auto reopened = OpenArchive(name_, ZIP_RDONLY);
    internalZipFile_.reset(reopened.release(), &zip_discard);
    archiveSize_ = FileSizeOf(name_);
    // The commit renumbers the entries; reads open entries by their index.
    for (const auto& fileEntry : fileEntries_) {
        zip_stat_t entry;
        // An entry that the change deleted is not found and keeps its old data until DeleteFile
        // takes it out of the tree.
        if (zip_stat(internalZipFile_.get(), fileEntry->Name().c_str(), 0, &entry) == 0)
            fileEntry->Refresh(entry);
    }
}

// An existing name is replaced, and its node in the tree stays the same object with refreshed
// data. The tree is touched only after the commit, so a failure leaves it matching the file.
bool ZipFile::WriteFile(const std::string& name, Runtime::Stream* stream, CompressionMethod compressMethod) {
    if (!canWrite_ || !stream || name.empty())
        return false;
    // The whole content is taken first: the library reads its sources only while committing.
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    for (size_t n; (n = stream->Read(chunk, sizeof chunk)) > 0;)
        data.insert(data.end(), chunk, chunk + n);
    Commit([&](zip_t* archive) {
        // The last argument 0 means libzip neither copies nor frees the bytes. `data` must
        // therefore outlive zip_close, which it does because Commit returns before this function
        // ends.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!source)
            ThrowArchiveFailure(archive, name_);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // Only a successful zip_file_add takes over the source; on failure it still belongs to
            // this code and has to be freed here.
            zip_source_free(source);
            ThrowArchiveFailure(archive, name_);
        }
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                     static_cast<zip_int32_t>(compressMethod), 0) != 0)
            ThrowArchiveFailure(archive, name_);
    });
    AddFileEntry(name);
    return true;
}

bool ZipFile::WriteFile(const std::string& name, std::span<const uint8_t> buffer, int32_t offset,
                        int32_t length, CompressionMethod compressMethod) {
    // The range is checked before the writable flag, so a bad range is noticed on a read-only
    // archive too.
    Diagnostics::Assert(offset >= 0 && length >= 0 &&
                        static_cast<int64_t>(offset) + length <= static_cast<int64_t>(buffer.size()));
    if (!canWrite_)
        return false;
    Runtime::MemoryStream stream(
        std::vector<uint8_t>(buffer.begin() + offset, buffer.begin() + offset + length), false);
    return WriteFile(name, &stream, compressMethod);
}

bool ZipFile::WriteFile(const std::string& name, std::span<const uint8_t> buffer,
                        CompressionMethod compressMethod) {
    return WriteFile(name, buffer, 0, static_cast<int32_t>(buffer.size()), compressMethod);
}

// A name that is already known also gives true and changes nothing. As no commit runs, a directory
// made here and left without files is gone when the archive is opened again.
bool ZipFile::CreateDirectory(const std::string& name) {
    if (!canWrite_)
        return false;
    AddDirectoryEntry(name);
    return true;
}

// The entry must be the very object the tree holds under its name. One from another archive, or
// one already deleted, gives false without a commit.
bool ZipFile::DeleteFile(const std::shared_ptr<ZipFileEntry>& fileEntry) {
    if (!canWrite_ || !fileEntry || GetFileEntry(fileEntry->Name()) != fileEntry)
        return false;
    Commit([&](zip_t* archive) {
        // The index is looked up in the writable archive itself, so the deletion does not depend
        // on the index remembered for the reading archive.
        zip_int64_t index = zip_name_locate(archive, fileEntry->Name().c_str(), 0);
        if (index < 0 || zip_delete(archive, static_cast<zip_uint64_t>(index)) != 0)
            ThrowArchiveFailure(archive, name_);
    });
    RemoveFileEntry(fileEntry);
    return true;
}

bool ZipFile::DeleteDirectory(const std::shared_ptr<ZipDirectoryEntry>& directoryEntry) {
    if (!canWrite_ || !directoryEntry || GetDirectoryEntry(directoryEntry->Name()) != directoryEntry)
        return false;
    // The files are collected first because DeleteFile erases from the same lists that VisitFiles
    // walks.
    std::vector<std::shared_ptr<ZipFileEntry>> below;
    VisitFiles(
        *directoryEntry, [&](const std::shared_ptr<ZipFileEntry>& entry) { below.push_back(entry); }, true);
    // Each file is a commit of its own. An exception part way leaves the earlier files deleted and
    // the directory nodes in place, with the tree still matching the archive.
    for (const auto& entry : below)
        DeleteFile(entry);
    // The root's child list is copied, since RemoveDirectoryEntry erases from it during the loop.
    if (directoryEntry->Name().empty()) {
        // The root stays, emptied: every later addition hangs below it.
        auto subdirectories = directoryEntry->directories_;
        for (const auto& subdirectory : subdirectories)
            RemoveDirectoryEntry(subdirectory);
    } else {
        RemoveDirectoryEntry(directoryEntry);
    }
    return true;
}

// ---- the tree

void ZipFile::AddFileEntry(const zip_stat_t& entry) {
    if (!entry.name || nameToFiles_.contains(entry.name))
        return;
    auto fileEntry = std::make_shared<ZipFileEntry>(entry);
    std::string directory = PathUtil::GetParentPath(fileEntry->Name(), 1);
    AddDirectoryEntry(directory);
    // at() finds the directory because the call above has just made sure that it exists.
    nameToDirectories_.at(directory)->files_.push_back(fileEntry);
    fileEntries_.push_back(fileEntry);
    nameToFiles_.emplace(fileEntry->Name(), fileEntry);
}

void ZipFile::AddFileEntry(const std::string& name) {
    zip_stat_t entry;
    // Runs after the commit and asks the reopened archive, so size and index are those of the new
    // file.
    if (zip_stat(internalZipFile_.get(), name.c_str(), 0, &entry) != 0)
        ThrowArchiveFailure(internalZipFile_.get(), name_);
    if (auto known = GetFileEntry(name))
        known->Refresh(entry);
    else
        AddFileEntry(entry);
}

void ZipFile::AddDirectoryEntry(const std::string& path) {
    if (nameToDirectories_.contains(path))
        return;
    auto current = std::make_shared<ZipDirectoryEntry>(path);
    directoryEntries_.push_back(current);
    nameToDirectories_.emplace(path, current);
    std::string parent = PathUtil::GetParentPath(path, 1);
    // A path that is its own parent has nothing to hang below, so it gets no link; without this
    // exit the node would become its own child.
    if (parent == path)
        return;
    // Missing ancestors are made on the way up, so a new node precedes its new ancestors in the list.
    while (!nameToDirectories_.contains(parent)) {
        auto node = std::make_shared<ZipDirectoryEntry>(parent);
        directoryEntries_.push_back(node);
        nameToDirectories_.emplace(parent, node);
        node->directories_.push_back(current);
        current = node;
        parent = PathUtil::GetParentPath(parent, 1);
    }
    // Throughout the climb `current` is registered but not yet linked to a parent. With only the
    // root known, adding a/b/c makes c, then b holding c, then a holding b, and this line hangs a
    // below the root.
    nameToDirectories_.at(parent)->directories_.push_back(current);
}

void ZipFile::RemoveFileEntry(const std::shared_ptr<ZipFileEntry>& fileEntry) {
    if (!fileEntry)
        return;
    if (auto directory = GetDirectoryEntry(PathUtil::GetParentPath(fileEntry->Name(), 1)))
        EraseOne(directory->files_, fileEntry);
    EraseOne(fileEntries_, fileEntry);
    nameToFiles_.erase(fileEntry->Name());
}

// Changes the tree only: files below the node stay in the file list and map, so DeleteDirectory
// deletes them beforehand.
void ZipFile::RemoveDirectoryEntry(const std::shared_ptr<ZipDirectoryEntry>& directoryEntry) {
    if (!directoryEntry || GetDirectoryEntry(directoryEntry->Name()) != directoryEntry)
        return;
    auto parent = GetDirectoryEntry(PathUtil::GetParentPath(directoryEntry->Name(), 1));
    if (parent && parent != directoryEntry)
        EraseOne(parent->directories_, directoryEntry);
    // Holding the nodes here keeps them alive while the list and the map drop theirs, so their
    // names can still be read for the second erase.
    std::vector<std::shared_ptr<ZipDirectoryEntry>> gone{directoryEntry};
    VisitDirectories(
        directoryEntry, [&](const std::shared_ptr<ZipDirectoryEntry>& node) { gone.push_back(node); }, true);
    for (const auto& node : gone) {
        EraseOne(directoryEntries_, node);
        nameToDirectories_.erase(node->Name());
    }
}

// ---- listings and traversals

void ZipFile::VisitFiles(const ZipDirectoryEntry& node, const OnFileEntry& callback, bool recursively) const {
    for (const auto& file : node.files_)
        callback(file);
    if (recursively)
        for (const auto& subdirectory : node.directories_)
            VisitFiles(*subdirectory, callback, true);
}

// A directory is reported before anything below it, and the starting node itself is not reported
// at all.
void ZipFile::VisitDirectories(const std::shared_ptr<ZipDirectoryEntry>& node,
                               const OnDirectoryEntry& callback, bool recursively) const {
    for (const auto& subdirectory : node->directories_) {
        callback(subdirectory);
        if (recursively)
            VisitDirectories(subdirectory, callback, true);
    }
}

bool ZipFile::TravelFileEntry(const OnFileEntry& callback, bool recursively) const {
    return TravelFileEntry(GetDirectoryEntry(""), callback, recursively);
}

bool ZipFile::TravelFileEntry(const std::string& rootPath, const OnFileEntry& callback,
                              bool recursively) const {
    return TravelFileEntry(GetDirectoryEntry(rootPath), callback, recursively);
}

// The result says only that the start exists: an empty directory gives true without a single
// callback.
bool ZipFile::TravelFileEntry(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                              const OnFileEntry& callback, bool recursively) const {
    if (!rootDirectoryEntry)
        return false;
    VisitFiles(*rootDirectoryEntry, callback, recursively);
    return true;
}

bool ZipFile::TravelDirectoryEntry(const OnDirectoryEntry& callback, bool recursively,
                                   bool includeRoot) const {
    return TravelDirectoryEntry(GetDirectoryEntry(""), callback, recursively, includeRoot);
}

bool ZipFile::TravelDirectoryEntry(const std::string& rootPath, const OnDirectoryEntry& callback,
                                   bool recursively, bool includeRoot) const {
    return TravelDirectoryEntry(GetDirectoryEntry(rootPath), callback, recursively, includeRoot);
}

bool ZipFile::TravelDirectoryEntry(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                                   const OnDirectoryEntry& callback, bool recursively,
                                   bool includeRoot) const {
    if (!rootDirectoryEntry)
        return false;
    // The start is reported here and not in VisitDirectories, because RemoveDirectoryEntry uses
    // that walk too and adds the start itself.
    if (includeRoot)
        callback(rootDirectoryEntry);
    VisitDirectories(rootDirectoryEntry, callback, recursively);
    return true;
}

std::vector<std::string> ZipFile::GetFiles(const OnIncludeEntry& onIncludeEntry, bool recursively) const {
    return GetFiles(GetDirectoryEntry(""), onIncludeEntry, recursively);
}

std::vector<std::string> ZipFile::GetFiles(const std::string& rootPath, const OnIncludeEntry& onIncludeEntry,
                                           bool recursively) const {
    return GetFiles(GetDirectoryEntry(rootPath), onIncludeEntry, recursively);
}

std::vector<std::string> ZipFile::GetFiles(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                                           const OnIncludeEntry& onIncludeEntry, bool recursively) const {
    std::vector<std::string> names;
    // The returned flag is not needed: a missing start makes no callback, which leaves the list
    // empty.
    TravelFileEntry(
        rootDirectoryEntry,
        [&](const std::shared_ptr<ZipFileEntry>& entry) {
            if (!onIncludeEntry || onIncludeEntry(entry->Name()))
                names.push_back(entry->Name());
        },
        recursively);
    return names;
}

std::vector<std::string> ZipFile::GetDirectories(const OnIncludeEntry& onIncludeEntry, bool recursively,
                                                 bool includeRoot) const {
    return GetDirectories(GetDirectoryEntry(""), onIncludeEntry, recursively, includeRoot);
}

std::vector<std::string> ZipFile::GetDirectories(const std::string& rootPath,
                                                 const OnIncludeEntry& onIncludeEntry, bool recursively,
                                                 bool includeRoot) const {
    return GetDirectories(GetDirectoryEntry(rootPath), onIncludeEntry, recursively, includeRoot);
}

// Starting from the root with `includeRoot` offers the root's empty name to the filter and, if
// kept, puts an empty string first in the list.
std::vector<std::string> ZipFile::GetDirectories(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                                                 const OnIncludeEntry& onIncludeEntry, bool recursively,
                                                 bool includeRoot) const {
    std::vector<std::string> names;
    TravelDirectoryEntry(
        rootDirectoryEntry,
        [&](const std::shared_ptr<ZipDirectoryEntry>& node) {
            if (!onIncludeEntry || onIncludeEntry(node->Name()))
                names.push_back(node->Name());
        },
        recursively, includeRoot);
    return names;
}

} // namespace Orrin
