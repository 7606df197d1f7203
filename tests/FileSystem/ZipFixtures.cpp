/*
 * Builds zip archives for tests and offers the file helpers that go with them. MakeZip leaves the
 * format to libzip, while MakeRawZip and MakeRawZipOf assemble the bytes themselves, so a header
 * can contradict its content. The raw path gathers local headers with content in one string and
 * the central directory in another, then hands both plus an end record to WriteAll. Failures from
 * libzip and from opening or writing files are thrown as std::runtime_error.
 */
#include "ZipFixtures.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace OrrinTest {

void MakeZip(const std::string& path, const ZipContent& entries, int32_t method) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open failed: " + path);
    for (const auto& [name, content] : entries) {
        if (!name.empty() && name.back() == '/') {
            // libzip adds the trailing slash itself, so "dir/" is passed on as "dir".
            if (zip_dir_add(archive, name.substr(0, name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8) < 0)
                throw std::runtime_error(zip_strerror(archive));
            continue;
        }
        // The last argument 0 leaves ownership with the caller: libzip keeps a pointer into
        // content and reads it in zip_close, so entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0 || zip_set_file_compression(archive, index, method, 0) != 0)
            throw std::runtime_error(zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));
}

namespace {

void Put16(std::string& out, uint32_t v) {
    // Low byte first, as zip requires: 0x0314 is written as 14 03.
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

uint32_t Crc32(const std::string& data) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Shifts out the eight low bits: for i = 128, seven plain shifts leave 1 and the
            // eighth step gives 0xEDB88320.
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The starting value and the final inversion both belong to the zip CRC; empty data skips the
    // loop and yields 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void MakeRawZip(const std::string& path, const ZipContent& entries) {
    std::vector<RawEntry> raw;
    for (const auto& [name, content] : entries)
        raw.push_back({name, content, std::nullopt, std::nullopt});
    MakeRawZipOf(path, raw);
}

void MakeRawZipOf(const std::string& path, const std::vector<RawEntry>& entries) {
    std::string local, central;
    for (const auto& [name, content, declaredSize, declaredCrc] : entries) {
        // Taken before the header is appended, because the central directory must point at this
        // entry's local header. If the first entry is "a" with content "xy", the second starts at
        // 30 + 1 + 2 = 33.
        uint32_t offset = static_cast<uint32_t>(local.size());
        uint32_t crc = declaredCrc.value_or(Crc32(content));
        uint32_t stored = static_cast<uint32_t>(content.size());
        uint32_t size = declaredSize.value_or(stored);
        Put32(local, 0x04034b50);
        Put16(local, 20);     // version needed
        Put16(local, 0x0800); // names are UTF-8
        Put16(local, 0);      // stored
        Put16(local, 0);      // time
        Put16(local, 0x21);   // date: 1980-01-01
        Put32(local, crc);
        // The compressed size stays true even when declaredSize differs, so the end of the data
        // can still be found.
        Put32(local, stored);
        Put32(local, size);
        Put16(local, static_cast<uint32_t>(name.size()));
        Put16(local, 0);
        local += name;
        local += content;

        Put32(central, 0x02014b50);
        Put16(central, 0x0314); // made by: Unix
        Put16(central, 20);
        Put16(central, 0x0800);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0x21);
        Put32(central, crc);
        Put32(central, stored);
        Put32(central, size);
        Put16(central, static_cast<uint32_t>(name.size()));
        Put16(central, 0); // extra
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        // The Unix mode goes in the upper 16 bits: a regular file with rw-r--r--.
        Put32(central, 0100644u << 16);
        Put32(central, offset);
        central += name;
    }
    std::string end;
    Put32(end, 0x06054b50);
    Put16(end, 0);
    Put16(end, 0);
    Put16(end, static_cast<uint32_t>(entries.size()));
    Put16(end, static_cast<uint32_t>(entries.size()));
    Put32(end, static_cast<uint32_t>(central.size()));
    // The local part is written first, so its length is also the offset of the central directory.
    Put32(end, static_cast<uint32_t>(local.size()));
    Put16(end, 0);
    WriteAll(path, local + central + end);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open or write leaves the stream in a failed state, so this one check covers both,
    // and the flush brings out errors still waiting in the buffer.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> ListTree(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    // Directory iteration has no specified order, so sorting is what makes lists comparable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace OrrinTest
