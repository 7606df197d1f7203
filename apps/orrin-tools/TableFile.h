#pragma once

#include "Foundation/External/Etc/Etc.h"
#include "Runtime/Value.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Orrin::Tools {

// A table as a file held it: its value and, for a spreadsheet or CSV file, its header rows.
struct Table {
    Runtime::Value value;
    std::optional<Etc::Header> header;
};

// Tables in ".xlsx", ".csv" and ".json" files, chosen by the file's extension as Etc chooses, with the
// choice of a workbook's sheet and progress for large tables.
class TableFile {
public:
    enum class Format { Json, Xlsx, Csv };

    // Etc's refusal of any other extension.
    static Format FormatOf(const std::string& path, bool saving);

    // `sheet` is a sheet's name or its position counting from 1; empty for the first sheet.
    static Table Load(const std::string& path, const std::string& sheet = "");
    // A table without a header (from JSON) gets the header its records fit.
    static void Save(const Table& table, const std::string& path, bool minify);

    // The header that a JSON table's records fit: "array" for a list of records, "map" for an object of
    // records keyed by a field that each record holds; each column's type is the one all its values share.
    static Etc::Header InferHeader(const Runtime::Value& value);
    static size_t RecordCount(const Runtime::Value& value);
};

} // namespace Orrin::Tools
