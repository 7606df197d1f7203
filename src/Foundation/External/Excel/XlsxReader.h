#pragma once

#include "Foundation/External/Excel/SpreadsheetDate.h"
#include "Foundation/TableDocument.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;
namespace pugi {
class xml_attribute;
}

namespace Orrin {

// Reads the sheets of an xlsx workbook (an OOXML package) into table documents: the package's
// relationships lead to the workbook, its sheets in workbook order and its shared strings. Elements are
// matched by local name, so transitional and strict documents both read. Each cell becomes its text form:
// strings as written, numbers in their shortest round-trip form (dates, by their number format, as the
// ISO 8601 text of SpreadsheetDate), booleans "TRUE" or "FALSE", errors as their text; a cell without a
// value is missing.
class XlsxReader {
public:
    // Parts larger than this when unpacked are refused, so a crafted archive cannot exhaust memory.
    static constexpr uint64_t MAX_PART_SIZE = 512ull << 20;
    // Gaps before a far cell are filled with missing cells; this bounds what a small workbook can make us
    // hold, over all its sheets together (rows count as cells).
    static constexpr uint64_t MAX_SHEET_CELLS = 16ull << 20;

    explicit XlsxReader(std::span<const uint8_t> content, uint64_t maxPartSize = MAX_PART_SIZE);
    ~XlsxReader();
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    TableWorkbook ReadAll();
    // The sheets' names in workbook order, the order of ReadAll's documents.
    std::vector<std::string> SheetNames() const;

private:
    bool HasPart(const std::string& name) const;
    std::string WorkbookPart() const;
    std::vector<char> ReadPart(const std::string& name) const;
    // Relationship id to resolved part name, from the relationships of `partName`.
    std::unordered_map<std::string, std::string> ReadRelationships(const std::string& partName,
                                                                   std::string* sharedStringsPart,
                                                                   std::string* stylesPart = nullptr) const;
    void ReadSharedStrings(const std::string& partName);
    void ReadStyles(const std::string& partName);
    std::string NumberCellText(std::string_view value, pugi::xml_attribute style) const;
    // Adds what the sheet holds to `cells`, the workbook's count so far.
    TableDocument ReadSheet(const std::string& partName, uint64_t& cells) const;

    struct ZipCloser {
        void operator()(zip* archive) const noexcept;
    };
    std::vector<uint8_t> content_;
    uint64_t maxPartSize_;
    std::unique_ptr<zip, ZipCloser> archive_;
    std::vector<std::string> sharedStrings_;
    // The date kind of each cell format, by the cells' style index.
    std::vector<SpreadsheetDate::Kind> cellFormats_;
    bool date1904_ = false;
};

} // namespace Orrin
