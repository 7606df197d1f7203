#pragma once

#include "Foundation/TableDocument.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orrin {

// Data tables in ".json", ".xlsx" and ".csv" files. A spreadsheet or CSV table carries three header rows
// (format, column types, column names) before its records; blank rows and rows whose first cell begins
// with "#" are skipped wherever they stand.
class Etc {
public:
    struct Header {
        std::optional<std::string> Format; // "map" or "array"
        std::optional<std::string> Key;    // the key column's name, for "map"
        std::optional<std::vector<std::string>> Types;
        std::optional<std::vector<std::string>> Names;
    };

    static Runtime::Value Load(const std::string& path);
    // By the exact extension: ".json" gives the file's JSON value and no header; ".xlsx" reads the first
    // sheet and ".csv" the rows as a table: a map from key to record (Dictionary) for "map", a list of
    // records (List) for "array", null when the document has no format row.
    static Runtime::Value Load(const std::string& path, std::optional<Header>& header);

    // ".json" writes the value's JSON; ".xlsx" and ".csv" write it as a table with the header's rows. The
    // file is replaced through a temporary file beside it, so a failed save leaves the old file in place.
    static void Save(const Runtime::Value& value, const std::string& path, const Header& header, bool minify);

    // Told how many rows are done of how many, every PROGRESS_STEP rows, for tools that show it.
    using Progress = std::function<void(size_t done, size_t total)>;
    static constexpr size_t PROGRESS_STEP = 1000;

    // The table of a document, filling `header`.
    static Runtime::Value LoadDocument(const TableDocument& document, Header& header,
                                       const Progress& progress = {});
    // The document of a table, for saving.
    static TableDocument BuildDocument(const Runtime::Value& value, const Header& header, bool minify,
                                       const Progress& progress = {});
    // The string-keyed map of a record (a Dbase or a Dictionary), or null for any other value.
    static Runtime::DictionaryPtr RecordMap(const Runtime::Value& record);
    // One cell converted by its column's type.
    static Runtime::Value ConvertCell(const std::string& type, const TableCell& cell);
};

} // namespace Orrin
