/*
 * Opens zip archives through libzip and reads whole entries into strings. When a path does not
 * exist on disk, the constructor splits it into an outer file and an inner name, reads the inner
 * entry through a temporary ZipArchive and opens those bytes as an archive of their own. Failures
 * to open or read are raised as Runtime::Exception.
 */
#include "Assets/ZipArchive.h"
#include "Runtime/Exception.h"

#include <zip.h>

#include <filesystem>

namespace Engine {

void ZipArchive::Closer::operator()(zip* archive) const {
    // Discarding frees the handle without writing anything back, which suits archives opened
    // read-only.
    zip_discard(archive);
}

namespace {

[[noreturn]] void CannotOpen(const std::string& path, zip_error_t* error) {
    // The text is copied first because zip_error_fini frees the string that zip_error_strerror
    // returns.
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    throw Runtime::Exception("Unable to open archive file: " + path + " (" + text + ")",
                             Runtime::ExceptionKind::IO);
}

} // namespace

std::pair<std::string, std::string> ZipArchive::SplitArchivePath(const std::string& path) {
    std::error_code ec;
    // Cuts at the last slash first and moves left, so "d/package.zip/assets/x.bundle" tries
    // "d/package.zip/assets" and then "d/package.zip". Stopping at position 0 avoids an empty
    // candidate for absolute paths.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        std::string candidate = path.substr(0, slash);
        if (std::filesystem::is_regular_file(candidate, ec))
            return {candidate, path.substr(slash + 1)};
    }
    return {};
}

ZipArchive::ZipArchive(const std::string& path) : path_(path) {
    zip_error_t ze;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (auto [outer, inner] = SplitArchivePath(path); !outer.empty()) {
            data_ = ZipArchive(outer).Read(inner);
            zip_error_init(&ze);
            // The 0 tells libzip not to free the buffer. It reads data_ in place, so data_ must
            // stay unchanged while entries are being read.
            zip_source_t* source = zip_source_buffer_create(data_.data(), data_.size(), 0, &ze);
            zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &ze) : nullptr;
            if (!archive) {
                // A failed zip_open_from_source leaves the source with the caller; after success
                // the archive owns it.
                if (source)
                    zip_source_free(source);
                CannotOpen(path, &ze);
            }
            zip_error_fini(&ze);
            archive_.reset(archive);
            return;
        }
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        // zip_open reports a bare code, which is wrapped here so that CannotOpen can turn it into
        // text.
        zip_error_init_with_code(&ze, error);
        CannotOpen(path, &ze);
    }
    archive_.reset(archive);
}

ZipArchive::~ZipArchive() = default;

bool ZipArchive::Contains(std::string_view name) const {
    return zip_name_locate(archive_.get(), std::string(name).c_str(), 0) >= 0;
}

std::string ZipArchive::Read(std::string_view name) const {
    std::string entry(name);
    zip_int64_t index = zip_name_locate(archive_.get(), entry.c_str(), 0);
    if (index < 0)
        throw Runtime::Exception("No entry '" + entry + "' in " + path_,
                                 Runtime::ExceptionKind::FileNotFound);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known, as it sets both the buffer length and the end of the read loop.
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw Runtime::Exception("Cannot read entry '" + entry + "' of " + path_, Runtime::ExceptionKind::IO);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    if (!file)
        throw Runtime::Exception("Cannot open entry '" + entry + "' of " + path_, Runtime::ExceptionKind::IO);
    std::string data(static_cast<size_t>(stat.size), '\0');
    zip_uint64_t done = 0;
    // One zip_fread may return fewer bytes than asked for. Zero bytes before the full size counts
    // as truncation, while an empty entry skips the loop.
    while (done < stat.size) {
        zip_int64_t n = zip_fread(file.get(), data.data() + done, stat.size - done);
        if (n <= 0)
            throw Runtime::Exception("Truncated entry '" + entry + "' in " + path_,
                                     Runtime::ExceptionKind::IO);
        done += static_cast<zip_uint64_t>(n);
    }
    return data;
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* n = zip_get_name(archive_.get(), static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(n);
    }
    return names;
}

} // namespace Engine
