/*
 * Converts between xlsx bytes and sheets of text cells, reading through XlsxReader and writing
 * through libxlsxwriter. The loading overloads all end in the one that takes a span of bytes.
 * Saving writes the workbook to a temporary file, since the library needs a named file, and reads
 * that back into memory; the stream and file versions then pass those bytes on. A workbook that
 * fails to build therefore never reaches the caller's stream or file.
 */
#include "Foundation/External/Excel/Excel.h"

#include "Foundation/External/Excel/XlsxReader.h"
#include "Foundation/TextFile.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Stream.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <xlsxwriter.h>

namespace Orrin {

namespace {

constexpr size_t MAX_ROWS = 1048576;
constexpr size_t MAX_COLUMNS = 16384;

[[noreturn]] void FailWrite(const std::string& message) {
    throw Runtime::Exception("Could not write xlsx workbook: " + message, Runtime::ExceptionKind::IO);
}

// A file name in the temporary folder that exists for the life of this object; libxlsxwriter writes only to
// named files.
class TemporaryFile {
public:
    TemporaryFile() {
        const char* dir = std::getenv("TMPDIR");
        // An unset and an empty TMPDIR both fall back to "/tmp". mkstemp replaces the six X
        // characters in place, so path_ holds the real name afterwards.
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/orrin-xlsx-XXXXXX";
        int fd = mkstemp(path_.data());
        if (fd < 0)
            FailWrite("cannot create a temporary file in " + path_);
        // Only the name is needed, because the library opens the file itself; the file stays on
        // disk until the destructor removes it.
        close(fd);
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    // A copy would remove the same file a second time, possibly while the other object still uses
    // it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// Covers the error paths: an exception thrown while cells are being added frees the workbook
// without writing it.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const noexcept { lxw_workbook_free(workbook); }
};

void Check(lxw_error error, const std::string& where) {
    if (error != LXW_NO_ERROR)
        FailWrite(where + ": " + lxw_strerror(error));
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Readers turn "_xHHHH_" into the character HHHH, so a text that holds those letters itself has its
// underscore written as the escape "_x005F_" and reads back unchanged.
std::string EscapeLiteralEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size() + 12);
    for (size_t i = 0; i < text.size(); ++i) {
        // Seven characters must match, hence the bound of i + 6. Just the underscore is escaped:
        // "_x0041_" becomes "_x005F_x0041_", which a reader turns back into "_x0041_". The closing
        // underscore is not skipped, as it may open another such group.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) &&
            IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_')
            out += "_x005F";
        out.push_back(text[i]);
    }
    return out;
}

void WriteWorkbook(const TableWorkbook& sheets, const std::string& path) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE; // constant memory would write inline strings, not shared ones
    // The library takes the options as a pointer to a local struct, and reports failure to create
    // the workbook by returning null.
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook(workbook_new_opt(path.c_str(), &options));
    if (!workbook)
        FailWrite("cannot create " + path);
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::string name = Runtime::Format("sheet{0}", static_cast<int64_t>(i));
        lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), name.c_str());
        if (!sheet)
            FailWrite("cannot add " + name);
        const auto& rows = sheets[i];
        if (rows.size() > MAX_ROWS)
            FailWrite(Runtime::Format("{0} has {1} rows, more than {2}", name, rows.size(), MAX_ROWS));
        for (size_t r = 0; r < rows.size(); ++r) {
            // Checked before the casts below: lxw_col_t has 16 bits, so column 65536 would wrap
            // round to 0 and overwrite the first cell.
            if (rows[r].size() > MAX_COLUMNS)
                FailWrite(Runtime::Format("row {0} of {1} has {2} cells, more than {3}", r, name,
                                          rows[r].size(), MAX_COLUMNS));
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const auto& cell = rows[r][c];
                // Skipping leaves a gap and does not shift later cells, since each is written at
                // its own index. An empty text and a missing cell thus look the same in the file.
                if (!cell || cell->empty())
                    continue;
                // The library refuses over-long text through its return code, which Check turns
                // into an exception naming the cell by zero-based row and column.
                Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                             EscapeLiteralEscapes(*cell).c_str(), nullptr),
                      Runtime::Format("cell ({0}, {1}) of {2}", r, c, name));
            }
        }
    }
    // workbook_close frees the workbook whatever it returns.
    lxw_error error = workbook_close(workbook.release());
    // `workbook` has already given up ownership, so throwing here cannot free it twice.
    Check(error, path);
}

} // namespace

TableWorkbook Excel::LoadFrom(std::span<const uint8_t> content) {
    XlsxReader reader(content);
    return reader.ReadAll();
}

TableWorkbook Excel::LoadFrom(Runtime::Stream& stream) {
    // The temporary vector lives until the end of the return statement, so the span stays valid
    // throughout the call.
    return LoadFrom(std::span<const uint8_t>(TextFile::ReadToEnd(stream)));
}

TableWorkbook Excel::LoadFromFile(const std::string& path) {
    return LoadFrom(std::span<const uint8_t>(TextFile::ReadAllBytes(path)));
}

std::vector<uint8_t> Excel::SaveTo(const TableWorkbook& sheets) {
    TemporaryFile temp;
    WriteWorkbook(sheets, temp.Path());
    // The bytes are read before `temp` is destroyed, and the file is removed on both the normal
    // and the exception path.
    return TextFile::ReadAllBytes(temp.Path());
}

void Excel::SaveTo(const TableWorkbook& sheets, Runtime::Stream& stream) {
    auto bytes = SaveTo(sheets);
    stream.Write(bytes.data(), bytes.size());
    stream.Flush();
}

void Excel::SaveToFile(const TableWorkbook& sheets, const std::string& path) {
    // SaveTo finishes before WriteAtomically starts, so a refused sheet leaves the existing file
    // untouched.
    TextFile::WriteAtomically(path, std::span<const uint8_t>(SaveTo(sheets)));
}

} // namespace Orrin
