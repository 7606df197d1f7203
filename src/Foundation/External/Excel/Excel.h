#pragma once

#include "Foundation/TableDocument.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Runtime {
class Stream;
}

namespace Orrin {

// xlsx workbooks to and from lists of sheets of text cells.
class Excel {
public:
    static TableWorkbook LoadFrom(std::span<const uint8_t> content);
    // Reads the stream from its position to its end.
    static TableWorkbook LoadFrom(Runtime::Stream& stream);
    static TableWorkbook LoadFromFile(const std::string& path);

    // Sheet i is "sheet{i}"; every present cell is a shared-string text cell, a missing or empty one is left
    // out. A text longer than a cell holds (32767 characters) or a sheet beyond 1048576 rows or 16384
    // columns is refused, not cut.
    static std::vector<uint8_t> SaveTo(const TableWorkbook& sheets);
    static void SaveTo(const TableWorkbook& sheets, Runtime::Stream& stream);
    // Replaces the file through a temporary file beside it.
    static void SaveToFile(const TableWorkbook& sheets, const std::string& path);
};

} // namespace Orrin
