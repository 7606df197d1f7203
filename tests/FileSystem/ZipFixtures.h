#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OrrinTest {

using ZipContent = std::vector<std::pair<std::string, std::string>>;

// An archive made with libzip: each name with its content, in order; a name ending in "/" becomes a stored
// directory entry. `method` is the zip method number of every file (0 stored, 8 deflated).
void MakeZip(const std::string& path, const ZipContent& entries, int32_t method = 8);

// An archive written byte by byte, stored entries only, so names that no zip tool would write ("../x",
// "/abs", "a\\b", "c:x") reach the reader exactly as given.
void MakeRawZip(const std::string& path, const ZipContent& entries);

// A stored entry whose headers may lie: an uncompressed size or CRC other than the content's own.
struct RawEntry {
    std::string name;
    std::string content;
    std::optional<uint32_t> declaredSize;
    std::optional<uint32_t> crc;
};
void MakeRawZipOf(const std::string& path, const std::vector<RawEntry>& entries);
uint32_t Crc32(const std::string& data);

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& content);

// Every regular file below `root`, relative to it, sorted.
std::vector<std::string> ListTree(const std::string& root);

} // namespace OrrinTest
