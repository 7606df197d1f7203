/*
 * Unpacks a zipped workbook held in memory and turns its XML parts into rows of optional text.
 * ReadAll drives the work: it finds the workbook part, follows its relationships, loads the shared
 * strings, cell formats and date system into members, then hands the sheet parts to ReadSheet,
 * which looks cells up in those members. That order matters, since a cell stores only an index to
 * its string or format. A part goes through ReadPart for its bytes and Parse for its tree, and the
 * tree points into the bytes. Malformed input ends in a Format exception through Fail, and one
 * running cell count covers all sheets of a ReadAll call.
 */
#include "Foundation/External/Excel/XlsxReader.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>
#include <zip.h>

namespace Orrin {

namespace {

// The sheet's limits in one-based terms: the last row is 1048576 and the last column, XFD, is
// 16384.
constexpr uint32_t MAX_ROWS = 1048576;
constexpr uint32_t MAX_COLUMNS = 16384;

[[noreturn]] void Fail(const std::string& message) {
    throw Runtime::Exception("Invalid xlsx workbook: " + message, Runtime::ExceptionKind::Format);
}

// Drops a namespace prefix, so "x:row" and "row" both give "row". The result is a view into the
// node's own name and lives no longer than the document.
std::string_view LocalName(const char* name) {
    std::string_view n(name);
    auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Gives an empty node when nothing matches. pugixml accepts calls on an empty node, so lookups can
// be nested and a missing level simply yields no children.
pugi::xml_node Child(pugi::xml_node node, std::string_view local) {
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == local)
            return child;
    }
    return {};
}

// Matches without the prefix, which is how "id" finds "r:id" on a sheet element. The first match
// wins, and an absent attribute comes back empty with "" as its value.
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view local) {
    for (auto a = node.first_attribute(); a; a = a.next_attribute()) {
        if (LocalName(a.name()) == local)
            return a;
    }
    return {};
}

// The text of a <t> element; parse_ws_pcdata keeps a text of spaces only.
void AppendText(std::string& out, pugi::xml_node t) {
    // A comment or CDATA section splits the content into several nodes, so all the pieces are
    // joined.
    for (auto c = t.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
    }
}

// Text of a string item (<si> or <is>): its own <t>, or the <t> of each rich-text run; phonetic runs are
// annotations, not text.
std::string StringItemText(pugi::xml_node item) {
    std::string text;
    for (auto c = item.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        auto name = LocalName(c.name());
        if (name == "t") {
            AppendText(text, c);
        } else if (name == "r") {
            // A run also carries its font properties, so only its <t> child is taken.
            if (auto t = Child(c, "t"))
                AppendText(text, t);
        }
    }
    return text;
}

// The digit's value from 0 to 15 in either letter case, or -1, which EscapedUnit takes as a sign
// that the text is no escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Encodes in one to four bytes by the size of the code: 0x20AC becomes E2 82 AC. Surrogates are
// not checked here; DecodeEscapes replaces them with U+FFFD before calling.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reads one "_xHHHH_" escape at `s`; -1 when there is none.
int32_t EscapedUnit(std::string_view s, size_t at) {
    // The length test comes first, so the indexing after it stays within the text; an `at` equal
    // to the size is fine.
    if (at + 7 > s.size() || s[at] != '_' || s[at + 1] != 'x' || s[at + 6] != '_')
        return -1;
    int32_t unit = 0;
    for (size_t i = 2; i < 6; ++i) {
        int d = HexDigit(s[at + i]);
        if (d < 0)
            return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

// OOXML writes characters that XML cannot carry as "_xHHHH_" (UTF-16 units); "_x005F_" escapes a literal
// underscore.
std::string DecodeEscapes(std::string text) {
    // Text without "_x" can hold no escape and is returned unchanged, without a second string
    // being built.
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int32_t unit = EscapedUnit(text, i);
        if (unit < 0) {
            // An underscore that starts no full escape is ordinary text and is copied like any
            // other byte.
            out.push_back(text[i++]);
            continue;
        }
        // Skips the whole seven-character escape, and decoded output is never scanned again. So
        // "_x005F_x000D_" gives the literal text "_x000D_" and not a carriage return.
        i += 7;
        uint32_t code = static_cast<uint32_t>(unit);
        // Characters above U+FFFF come as two escapes in a row: "_xD83D__xDE00_" is 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. If no low half follows, the high one becomes U+FFFD and
        // whatever follows is read on its own in the next pass.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            int32_t low = EscapedUnit(text, i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + static_cast<uint32_t>(low - 0xDC00);
                i += 7;
            } else {
                code = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// Parses and prints again to get the shortest digits that read back as the same double:
// "0.10000000000000001" becomes "0.1". Text that is not wholly a number, or is out of a double's
// range, is kept as written. Both conversions ignore the locale.
std::string NumberText(std::string_view v) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr != v.data() + v.size())
        return std::string(v);
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here.
    char buffer[32];
    auto [end, ec2] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// "B12" to column 1 and row 11 (zero-based); false when the reference is malformed or beyond the sheet.
bool ParseReference(std::string_view ref, uint32_t& column, uint32_t& row, bool& hasRow) {
    size_t i = 0;
    uint64_t col = 0;
    // Letters are base-26 digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28, hence column
    // 27 from zero. Testing the limit after each letter stops a long run of letters before it can
    // overflow.
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        col = col * 26 + static_cast<uint64_t>(ref[i] - 'A' + 1);
        if (col > MAX_COLUMNS)
            return false;
        ++i;
    }
    if (i == 0)
        return false;
    column = static_cast<uint32_t>(col - 1);
    // A reference of letters alone is accepted, and `row` is then left as the caller set it. With
    // digits, they must reach the end of the text and lie between 1 and MAX_ROWS.
    hasRow = i < ref.size();
    if (hasRow) {
        uint32_t r = 0;
        auto [ptr, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
        if (ec != std::errc() || ptr != ref.data() + ref.size() || r == 0 || r > MAX_ROWS)
            return false;
        row = r - 1;
    }
    return true;
}

// Parses in place: pugixml writes into the buffer and the tree's strings point into it. The buffer
// must therefore outlive the document, which is why callers declare it first.
pugi::xml_document Parse(std::vector<char>& buffer, const std::string& partName) {
    pugi::xml_document doc;
    auto result =
        doc.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        Fail(Runtime::Format("{0}: {1} at offset {2}", partName, result.description(),
                             static_cast<int64_t>(result.offset)));
    return doc;
}

// Keeps the trailing slash, so a file name can be appended directly: "xl/workbook.xml" gives
// "xl/". A part at the root gives an empty string.
std::string DirectoryOf(const std::string& part) {
    auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Resolves a relationship target against the folder of its source part; "/" starts from the package root.
std::string ResolveTarget(const std::string& sourceDirectory, std::string_view target) {
    std::string joined =
        target.starts_with('/') ? std::string(target.substr(1)) : sourceDirectory + std::string(target);
    std::vector<std::string> segments;
    size_t start = 0;
    // Walks the path segment by segment, dropping empty and "." ones.
    // "xl/worksheets/../styles.xml" becomes "xl/styles.xml", and a ".." at the root has nothing to
    // remove and is ignored, so the result never climbs out of the package.
    while (start <= joined.size()) {
        size_t slash = joined.find('/', start);
        if (slash == std::string::npos)
            slash = joined.size();
        std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(std::move(segment));
        }
        start = slash + 1;
    }
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty())
            out.push_back('/');
        out += s;
    }
    return out;
}

// Relationship types are compared by their ending because transitional and strict documents use
// different namespaces before the same last word.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

// Discarding frees the archive without trying to write anything back, which suits one opened
// read-only.
void XlsxReader::ZipCloser::operator()(zip* archive) const noexcept {
    zip_discard(archive);
}

// The zip source reads from content_ without copying it, so the reader keeps its own copy of the
// caller's bytes. content_ is declared before archive_ and is thus destroyed after it; swapping
// the two members would leave the archive reading freed memory as it closes.
XlsxReader::XlsxReader(std::span<const uint8_t> content, uint64_t maxPartSize)
    : content_(content.begin(), content.end()), maxPartSize_(maxPartSize) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(content_.data(), content_.size(), 0, &error);
    if (!source) {
        // The message belongs to the error object, so it is copied before zip_error_fini releases
        // it.
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(message);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // A failed open leaves the source with the caller, who must free it. After a successful
        // open the archive owns it.
        zip_source_free(source);
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(message);
    }
    zip_error_fini(&error);
    archive_.reset(archive);
}

XlsxReader::~XlsxReader() = default;

bool XlsxReader::HasPart(const std::string& name) const {
    return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

// Unpacks a whole part, or fails if it is missing, unreadable or larger than maxPartSize_; a part
// of exactly that size still passes.
std::vector<char> XlsxReader::ReadPart(const std::string& name) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0)
        Fail(Runtime::Format("missing part {0}", name));
    // Refuses early when the recorded size is already too large, before any unpacking is done.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > maxPartSize_)
        Fail(Runtime::Format("part {0} unpacks to more than {1} bytes", name, maxPartSize_));
    // The handle closes itself, also when Fail throws from within the loop.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name.c_str(), 0),
                                                           &zip_fclose);
    if (!file)
        Fail(Runtime::Format("cannot open part {0}: {1}", name, zip_strerror(archive_.get())));
    // The buffer grows with the bytes read, never with the recorded size: a few bytes may claim 512 MiB.
    std::vector<char> bytes;
    char buffer[1 << 16];
    for (;;) {
        zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0)
            Fail(Runtime::Format("cannot read part {0}: {1}", name, zip_file_strerror(file.get())));
        if (n == 0)
            break;
        // The recorded size is the archive's claim; the bytes themselves are counted too.
        if (bytes.size() + static_cast<uint64_t>(n) > maxPartSize_)
            Fail(Runtime::Format("part {0} unpacks to more than {1} bytes", name, maxPartSize_));
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

// Hands back the string and style parts through the pointers, either of which may be null. A part
// without a relationships file gives an empty map and leaves the outputs untouched.
std::unordered_map<std::string, std::string> XlsxReader::ReadRelationships(const std::string& partName,
                                                                           std::string* sharedStringsPart,
                                                                           std::string* stylesPart) const {
    std::unordered_map<std::string, std::string> targets;
    std::string directory = DirectoryOf(partName);
    // The relationships sit in a "_rels" folder beside the part: "xl/workbook.xml" leads to
    // "xl/_rels/workbook.xml.rels".
    std::string relsName = directory + "_rels/" + partName.substr(directory.size()) + ".rels";
    if (!HasPart(relsName))
        return targets;
    auto buffer = ReadPart(relsName);
    auto doc = Parse(buffer, relsName);
    for (auto r = Child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
        if (r.type() != pugi::node_element || LocalName(r.name()) != "Relationship")
            continue;
        // An external target lies outside the package, so it names no part that could be read.
        if (std::string_view(r.attribute("TargetMode").value()) == "External")
            continue;
        std::string target = ResolveTarget(directory, r.attribute("Target").value());
        if (sharedStringsPart && EndsWith(r.attribute("Type").value(), "/sharedStrings"))
            *sharedStringsPart = target;
        if (stylesPart && EndsWith(r.attribute("Type").value(), "/styles"))
            *stylesPart = target;
        // `target` is moved from here, so the two outputs above must be set first. When an id
        // occurs twice, the first entry stays.
        targets.emplace(r.attribute("Id").value(), std::move(target));
    }
    return targets;
}

// The package's root relationships name the workbook; without such an entry the customary path is
// used.
std::string XlsxReader::WorkbookPart() const {
    if (HasPart("_rels/.rels")) {
        auto buffer = ReadPart("_rels/.rels");
        auto doc = Parse(buffer, "_rels/.rels");
        for (auto r = Child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
            if (r.type() == pugi::node_element && EndsWith(r.attribute("Type").value(), "/officeDocument"))
                return ResolveTarget("", r.attribute("Target").value());
        }
    }
    return "xl/workbook.xml";
}

std::vector<std::string> XlsxReader::SheetNames() const {
    std::string workbookPart = WorkbookPart();
    auto buffer = ReadPart(workbookPart);
    auto doc = Parse(buffer, workbookPart);
    std::vector<std::string> names;
    auto sheets = Child(Child(doc, "workbook"), "sheets");
    for (auto sheet = sheets.first_child(); sheet; sheet = sheet.next_sibling()) {
        if (sheet.type() == pugi::node_element && LocalName(sheet.name()) == "sheet")
            names.emplace_back(sheet.attribute("name").value());
    }
    return names;
}

TableWorkbook XlsxReader::ReadAll() {
    std::string workbookPart = WorkbookPart();

    std::string sharedStringsPart;
    std::string stylesPart;
    auto targets = ReadRelationships(workbookPart, &sharedStringsPart, &stylesPart);
    // Without a relationship, the strings are still looked for under their usual name beside the
    // workbook. Styles have no such fallback: without them numbers stay plain numbers.
    if (sharedStringsPart.empty() && HasPart(DirectoryOf(workbookPart) + "sharedStrings.xml"))
        sharedStringsPart = DirectoryOf(workbookPart) + "sharedStrings.xml";
    if (!sharedStringsPart.empty() && HasPart(sharedStringsPart))
        ReadSharedStrings(sharedStringsPart);
    if (!stylesPart.empty() && HasPart(stylesPart))
        ReadStyles(stylesPart);

    auto buffer = ReadPart(workbookPart);
    auto doc = Parse(buffer, workbookPart);
    // Must be settled before the sheets are read, because it decides from which day NumberCellText
    // counts. A missing attribute reads as "" and gives false.
    std::string_view date1904 = Attribute(Child(Child(doc, "workbook"), "workbookPr"), "date1904").value();
    date1904_ = date1904 == "1" || date1904 == "true";
    TableWorkbook workbook;
    uint64_t cells = 0;
    // A part that several sheets name is read once; each copy still counts against the cell limit.
    std::unordered_map<std::string, std::pair<size_t, uint64_t>> readParts;
    auto sheets = Child(Child(doc, "workbook"), "sheets");
    for (auto sheet = sheets.first_child(); sheet; sheet = sheet.next_sibling()) {
        if (sheet.type() != pugi::node_element || LocalName(sheet.name()) != "sheet")
            continue;
        std::string id = Attribute(sheet, "id").value();
        auto found = targets.find(id);
        // A sheet that cannot be located is an error and is not skipped, so the tables keep
        // matching SheetNames by position.
        if (found == targets.end())
            Fail(Runtime::Format("sheet {0} names no relationship ({1})", sheet.attribute("name").value(),
                                 id));
        if (auto known = readParts.find(found->second); known != readParts.end()) {
            cells += known->second.second;
            if (cells > MAX_SHEET_CELLS)
                Fail(Runtime::Format("{0} spans more than {1} cells", found->second, MAX_SHEET_CELLS));
            workbook.push_back(workbook[known->second.first]);
            continue;
        }
        // `cells` runs over all the sheets, so the difference to this value is what this sheet
        // alone added.
        uint64_t before = cells;
        workbook.push_back(ReadSheet(found->second, cells));
        readParts.emplace(found->second, std::make_pair(workbook.size() - 1, cells - before));
    }
    return workbook;
}

void XlsxReader::ReadSharedStrings(const std::string& partName) {
    auto buffer = ReadPart(partName);
    auto doc = Parse(buffer, partName);
    for (auto si = Child(doc, "sst").first_child(); si; si = si.next_sibling()) {
        // Empty items are stored as well, because cells refer to strings by position and a skipped
        // one would shift all that follow.
        if (si.type() == pugi::node_element && LocalName(si.name()) == "si")
            sharedStrings_.push_back(DecodeEscapes(StringItemText(si)));
    }
}

void XlsxReader::ReadStyles(const std::string& partName) {
    auto buffer = ReadPart(partName);
    auto doc = Parse(buffer, partName);
    auto styleSheet = Child(doc, "styleSheet");
    // The workbook's own format codes by id, gathered before the cell formats that refer to them.
    std::unordered_map<uint32_t, std::string> codes;
    for (auto f = Child(styleSheet, "numFmts").first_child(); f; f = f.next_sibling()) {
        if (f.type() == pugi::node_element && LocalName(f.name()) == "numFmt")
            codes[Attribute(f, "numFmtId").as_uint()] = Attribute(f, "formatCode").value();
    }
    for (auto xf = Child(styleSheet, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
        if (xf.type() != pugi::node_element || LocalName(xf.name()) != "xf")
            continue;
        uint32_t id = Attribute(xf, "numFmtId").as_uint();
        auto code = codes.find(id);
        // One entry is pushed for each xf, whatever its kind, since a cell's style is an index
        // into this list. An id the workbook does not define is passed with an empty code and
        // judged by its number.
        cellFormats_.push_back(SpreadsheetDate::KindOf(
            id, code == codes.end() ? std::string_view() : std::string_view(code->second)));
    }
}

// Gives a date's text only if the cell has a style in range, the style is a date kind, the value
// is wholly a number and SpreadsheetDate accepts it. In all other cases the value falls through to
// NumberText, so an odd style or serial still yields text and no error.
std::string XlsxReader::NumberCellText(std::string_view value, pugi::xml_attribute style) const {
    if (style) {
        uint32_t index = style.as_uint();
        if (index < cellFormats_.size() && cellFormats_[index] != SpreadsheetDate::Kind::None) {
            double serial = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), serial);
            if (ec == std::errc() && ptr == value.data() + value.size()) {
                if (auto text = SpreadsheetDate::Text(serial, cellFormats_[index], date1904_))
                    return *text;
            }
        }
    }
    return NumberText(value);
}

// Places cells by their references and fills the gaps with missing cells. Rows and cells may leave
// their reference out, in which case they follow the one before. A worksheet without sheetData
// gives an empty table.
TableDocument XlsxReader::ReadSheet(const std::string& partName, uint64_t& cells) const {
    auto buffer = ReadPart(partName);
    auto doc = Parse(buffer, partName);
    TableDocument document;
    auto sheetData = Child(Child(doc, "worksheet"), "sheetData");
    // Called before each resize, so the limit is tested before memory is taken. Rows count too: a
    // lone cell C2 in an empty sheet adds 2 for the rows and 3 for its columns, 5 in all.
    auto grow = [&](uint64_t more) {
        cells += more;
        if (cells > MAX_SHEET_CELLS)
            Fail(Runtime::Format("{0} spans more than {1} cells", partName, MAX_SHEET_CELLS));
    };
    uint32_t nextRow = 0;
    for (auto row = sheetData.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element || LocalName(row.name()) != "row")
            continue;
        uint32_t rowIndex = nextRow;
        if (auto r = row.attribute("r")) {
            uint32_t number = 0;
            std::string_view text = r.value();
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (ec != std::errc() || ptr != text.data() + text.size() || number == 0 || number > MAX_ROWS)
                Fail(Runtime::Format("{0}: bad row number \"{1}\"", partName, text));
            rowIndex = number - 1;
        }
        // The next row without a number continues from here: after row 5, index 4, it gets index
        // 5.
        nextRow = rowIndex + 1;

        uint32_t nextColumn = 0;
        for (auto c = row.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || LocalName(c.name()) != "c")
                continue;
            uint32_t column = nextColumn;
            if (auto r = c.attribute("r")) {
                // The row inside a reference is checked for range, but the enclosing row element
                // decides where the cell goes.
                uint32_t refRow = rowIndex;
                bool hasRow = false;
                if (!ParseReference(r.value(), column, refRow, hasRow))
                    Fail(Runtime::Format("{0}: bad cell reference \"{1}\"", partName, r.value()));
            }
            // Advances even when the cell turns out empty, so that later cells without a reference
            // keep their columns.
            nextColumn = column + 1;

            std::string_view type = c.attribute("t").value();
            TableCell cell;
            if (type == "inlineStr") {
                if (auto is = Child(c, "is"))
                    cell = DecodeEscapes(StringItemText(is));
            } else if (auto v = Child(c, "v")) {
                std::string text;
                AppendText(text, v);
                if (type == "s") {
                    uint32_t index = 0;
                    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
                    // The index must be a whole number within the loaded list. Without loaded
                    // strings every index fails here.
                    if (ec != std::errc() || ptr != text.data() + text.size() ||
                        index >= sharedStrings_.size())
                        Fail(
                            Runtime::Format("{0}: shared string index \"{1}\" out of range", partName, text));
                    // Copied, not moved, as many cells may share one string. Escapes were already
                    // decoded when the list was loaded.
                    cell = sharedStrings_[index];
                } else if (type == "b") {
                    cell = std::string(text == "1" || text == "true" ? "TRUE" : "FALSE");
                } else if (type == "str") {
                    cell = DecodeEscapes(std::move(text));
                } else if (type.empty() || type == "n") {
                    if (!text.empty())
                        cell = NumberCellText(text, c.attribute("s"));
                } else {
                    // Other types, such as errors, keep their stored text.
                    cell = std::move(text);
                }
            }
            // An empty string counts as missing, so it neither widens the row nor uses up the cell
            // limit.
            if (!cell || cell->empty())
                continue;
            if (document.size() <= rowIndex) {
                grow(rowIndex + 1 - document.size());
                document.resize(rowIndex + 1);
            }
            auto& rowCells = document[rowIndex];
            // Rows grow only as far as their last filled cell, so they can differ in length.
            if (rowCells.size() <= column) {
                grow(column + 1 - rowCells.size());
                rowCells.resize(column + 1);
            }
            rowCells[column] = std::move(cell);
        }
        // A row without values still takes its place in the table, so empty rows at the end are
        // kept.
        if (document.size() <= rowIndex) {
            grow(rowIndex + 1 - document.size());
            document.resize(rowIndex + 1);
        }
    }
    return document;
}

} // namespace Orrin
