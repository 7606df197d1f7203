// The xlsx reader over XML parts inside a valid archive: the input holds the workbook, its relationships,
// the first sheet and the shared strings, separated by "\n----\n"; missing parts keep a valid default.
#include "FuzzInput.h"

#include "Foundation/External/Excel/Excel.h"

#include <zip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

// This part and the package relationships are the same for every input; only the four parts after
// them can be replaced.
constexpr const char* CONTENT_TYPES =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";
constexpr const char* PACKAGE_RELS =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
// The sheet's r:id "rId1" is looked up in the workbook relationships, so replacing one part
// without the other can leave the reference dangling.
constexpr const char* WORKBOOK =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
// Targets are relative to xl/, so "worksheets/sheet1.xml" is the entry xl/worksheets/sheet1.xml.
constexpr const char* WORKBOOK_RELS =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(</Relationships>)";
// A1 has t="s", so its 0 is an index into the shared strings and reads as "a"; B1 holds the number
// 1.5 itself.
constexpr const char* SHEET =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1.5</v></c></row></sheetData></worksheet>)";
constexpr const char* SHARED_STRINGS =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>a</t></si></sst>)";

// Ends the process, so code after a failed check can rely on its pointers being valid.
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "building the archive failed: %s\n", what);
    std::abort();
}

// A stored-or-deflated zip archive in memory holding the named parts.
std::vector<uint8_t> Archive(const std::vector<std::pair<std::string, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        Broken("source");
    // The archive takes over one reference and zip_close releases it; this extra one keeps the
    // buffer alive to be read back.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        Broken("open");
    for (const auto& [name, text] : parts) {
        // The final 0 leaves the text owned by the caller and not copied. libzip reads it during
        // zip_close, so parts must stay unchanged until then.
        zip_source_t* part = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!part || zip_file_add(archive, name.c_str(), part, ZIP_FL_OVERWRITE) < 0)
            Broken("add");
    }
    // The archive's bytes are written into buffer only here, so its size and content are read
    // afterwards.
    if (zip_close(archive) != 0)
        Broken("close");
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0)
        Broken("reopen");
    std::vector<uint8_t> bytes(stat.size);
    // A short read or an error result of -1 both differ from the expected size and end the run.
    if (zip_source_read(buffer, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        Broken("read");
    zip_source_close(buffer);
    // Gives back the reference kept above, which frees the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pieces replace the defaults by position: "A\n----\nB" sets the workbook and its
    // relationships and leaves the sheet and shared strings valid. texts has four slots, so given
    // must never hold more than four pieces.
    auto given = OrrinFuzz::Parts(OrrinFuzz::Text(data, size), "\n----\n", 4);
    std::array<std::string, 4> texts{WORKBOOK, WORKBOOK_RELS, SHEET, SHARED_STRINGS};
    for (size_t i = 0; i < given.size(); ++i)
        texts[i] = std::string(given[i]);
    // Built outside Refusable, so a failure to make the archive aborts and is not mistaken for the
    // reader refusing its input.
    auto bytes = Archive({{"[Content_Types].xml", CONTENT_TYPES},
                          {"_rels/.rels", PACKAGE_RELS},
                          {"xl/workbook.xml", texts[0]},
                          {"xl/_rels/workbook.xml.rels", texts[1]},
                          {"xl/worksheets/sheet1.xml", texts[2]},
                          {"xl/sharedStrings.xml", texts[3]}});
    OrrinFuzz::Refusable([&] { Excel::LoadFrom(std::span<const uint8_t>(bytes)); });
    return 0;
}
