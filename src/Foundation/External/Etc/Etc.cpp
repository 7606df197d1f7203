/*
 * Turns spreadsheet or CSV rows into a map or list of records and back again, and passes ".json"
 * paths straight to the JSON code. Loading picks a reader by extension, then walks the rows once;
 * the header being filled doubles as the parser's state, since its first unset part tells what the
 * next row means. Saving goes the other way: three header rows are built, then one row per record,
 * before any output file is opened. Cell conversion runs in matching pairs, so what the saving
 * side writes has to stay within what the loading side accepts. Problems are raised as exceptions
 * whose kind tells format, overflow, argument and cast errors apart.
 */
#include "Foundation/External/Etc/Etc.h"

#include "Foundation/Dbase.h"
#include "Foundation/External/Csv/Csv.h"
#include "Foundation/External/Excel/Excel.h"
#include "Foundation/External/Json/Json.h"
#include "Foundation/NumberText.h"
#include "Foundation/StringUtil.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/List.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_set>

namespace Orrin {

namespace {

[[noreturn]] void Fail(const std::string& message,
                       Runtime::ExceptionKind kind = Runtime::ExceptionKind::Format) {
    throw Runtime::Exception(message, kind);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// A row without cells counts as blank too, because all_of is true for an empty range.
bool IsBlank(const TableRow& row) {
    return std::all_of(row.begin(), row.end(), [](const TableCell& c) { return !c || c->empty(); });
}

// The first cell is tested untrimmed, so " #" with a leading space does not start a comment. A
// missing first cell is no comment either, even when a later cell begins with "#".
bool IsComment(const TableRow& row) {
    return !row.empty() && row[0] && row[0]->starts_with('#');
}

// Callers pass the untrimmed text, so the message shows stray spaces just as the cell held them.
[[noreturn]] void FailNumber(std::string_view text, std::string_view type) {
    Fail(Runtime::Format("Input string was not in a correct format. type={0}, text=\"{1}\"", type, text));
}

int32_t ParseInt(const std::string& text) {
    std::string_view s = StringUtil::Trim(text);
    // from_chars rejects a leading "+", so it is dropped here: "+7" gives 7. For "+-7" the sign is
    // kept, which makes the parse fail instead of quietly giving -7.
    if (s.starts_with('+') && s.size() > 1 && s[1] != '-')
        s.remove_prefix(1);
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Must come before the general check, which would report any error code as a format error.
    // "3000000000" is a well-formed number and ends here as Overflow.
    if (ec == std::errc::result_out_of_range)
        Fail("Value was either too large or too small for an Int32.", Runtime::ExceptionKind::Overflow);
    // from_chars stops at the first character it cannot use and still reports success, so "12abc"
    // is caught only by comparing ptr with the end.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        FailNumber(text, "int");
    return value;
}

float ParseFloat(const std::string& text) {
    std::string_view s = StringUtil::Trim(text);
    if (s.starts_with('+') && s.size() > 1 && s[1] != '-')
        s.remove_prefix(1);
    // from_chars would also take "nan", "inf" and hexadecimal digits, which are no decimal numbers.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        FailNumber(text, "float");
    float value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Overflow is reported only if the whole text was a number. "1e99" ends here, while "1e99-"
    // passes the character test above but leaves ptr before the last "-", so it falls through to
    // the format error.
    if (ec == std::errc::result_out_of_range && ptr == s.data() + s.size())
        Fail("Value was either too large or too small for a Single.", Runtime::ExceptionKind::Overflow);
    if (ec != std::errc() || ptr != s.data() + s.size())
        FailNumber(text, "float");
    return value;
}

const Runtime::Type& ObjectType() {
    return Runtime::Object::StaticType();
}

std::string CellText(const TableCell& cell) {
    return cell ? *cell : std::string();
}

// Later sheets are ignored. The empty check must precede the access to element 0, which is then
// moved out because the rest of the workbook is dropped.
TableDocument FirstSheet(const std::string& path) {
    auto sheets = Excel::LoadFromFile(path);
    if (sheets.empty())
        Fail(Runtime::Format("The workbook has no sheet. path={0}", path));
    return std::move(sheets[0]);
}

// Counterpart of ConvertCell. Null becomes a missing cell, which loads as null again; containers
// and Dbase records become JSON text.
TableCell SaveCell(const Runtime::Value& value, bool minify) {
    if (value.IsNull())
        return std::nullopt;
    if (value.Is<Runtime::DictionaryPtr>() || value.Is<Runtime::ListPtr>() || value.Is<Runtime::ArrayPtr>() ||
        value.Is<DbasePtr>())
        return Json::SaveTo(value, minify);
    const auto& data = value.Data();
    if (auto* f = std::get_if<float>(&data)) {
        // NaN and infinity are refused because ParseFloat accepts no such words, so the written
        // table could not be read back.
        if (!std::isfinite(*f))
            Fail(Runtime::Format("A table cannot hold the number {0}", *f), Runtime::ExceptionKind::Argument);
        return NumberText::Format(*f, true);
    }
    if (auto* d = std::get_if<double>(&data)) {
        if (!std::isfinite(*d))
            Fail(Runtime::Format("A table cannot hold the number {0}", *d), Runtime::ExceptionKind::Argument);
        return NumberText::Format(*d, false);
    }
    return value.ToString();
}

} // namespace

// BuildDocument uses this both for the outer map and for each record, so either level may be a
// Dbase or a Dictionary. Callers must rule out other values or test for null before using the
// result.
Runtime::DictionaryPtr Etc::RecordMap(const Runtime::Value& record) {
    if (record.Is<DbasePtr>())
        return record.As<DbasePtr>()->Data();
    if (record.Is<Runtime::DictionaryPtr>())
        return record.As<Runtime::DictionaryPtr>();
    return nullptr;
}

Runtime::Value Etc::Load(const std::string& path) {
    std::optional<Header> header;
    return Load(path, header);
}

Runtime::Value Etc::Load(const std::string& path, std::optional<Header>& header) {
    // Cleared first so that a ".json" load, or a file that cannot be read, leaves no header from
    // an earlier call.
    header.reset();
    // The comparison is case-sensitive: "a.JSON" matches no branch and ends in the NotSupported
    // error.
    if (EndsWith(path, ".json"))
        return Json::LoadFromFile<Runtime::Value>(path);
    TableDocument document;
    if (EndsWith(path, ".xlsx"))
        document = FirstSheet(path);
    else if (EndsWith(path, ".csv"))
        document = Csv::LoadFromFile(path);
    else
        Fail(Runtime::Format("加载文件失败. 未知文件格式. path={0}", path),
             Runtime::ExceptionKind::NotSupported);
    // Set only once the rows have been read. If parsing then throws, the caller is left with a
    // header filled up to the failing row.
    header.emplace();
    return LoadDocument(document, *header);
}

Runtime::Value Etc::ConvertCell(const std::string& type, const TableCell& cell) {
    // A missing cell is null for any type, even an unknown one. Present but empty text differs: it
    // stays an empty string in "string" and "auto" columns and becomes null in the others.
    if (!cell)
        return Runtime::Value();
    const std::string& text = *cell;
    // The first character is looked at before the column type, so "[1,2]" gives an Array even in
    // an "int" column.
    if (text.starts_with('{'))
        return Runtime::Value(Json::LoadFrom<Runtime::Dictionary>(text));
    if (text.starts_with('['))
        return Runtime::Value(Json::LoadFrom<Runtime::Array>(text));
    if (type == "int")
        return text.empty() ? Runtime::Value() : Runtime::Value(ParseInt(text));
    if (type == "float")
        return text.empty() ? Runtime::Value() : Runtime::Value(ParseFloat(text));
    // Text other than "true" in any case or "1" gives false rather than an error, so "yes" reads
    // as false.
    if (type == "bool")
        return text.empty() ? Runtime::Value()
                            : Runtime::Value(StringUtil::EqualsIgnoreCase(text, "true") || text == "1");
    if (type == "string" || type == "auto")
        return Runtime::Value(text);
    // An unknown type is tolerated as long as its cells are empty; the first one with text fails
    // below. This lets padding columns without a type load.
    if (text.empty())
        return Runtime::Value();
    Fail(Runtime::Format("解析表格数据出错. 未知类型. type={0}", type));
}

// The first row that is neither blank nor a comment is the format row, the second gives types, the
// third names, and the rest are records. Exactly one of `map` and `list` is set once the format
// row is accepted, and the record step relies on that.
Runtime::Value Etc::LoadDocument(const TableDocument& document, Header& header, const Progress& progress) {
    header = Header{};
    Runtime::DictionaryPtr map;
    Runtime::ListPtr list;
    size_t done = 0;
    for (const auto& row : document) {
        // Skipped rows count too, so the numbers match document.size(). With 2500 rows the calls
        // come at 1000 and 2000, with none at the end.
        if (progress && ++done % PROGRESS_STEP == 0)
            progress(done, document.size());
        if (IsBlank(row) || IsComment(row))
            continue;

        if (!header.Format) {
            std::string cell = row.empty() ? std::string() : CellText(row[0]);
            Runtime::DictionaryPtr format;
            // Other text is not handed to the JSON parser; `format` stays null and the next check
            // reports the cell.
            if (StringUtil::Trim(cell).starts_with('{'))
                format = Json::LoadFrom<Runtime::Dictionary>(cell);
            if (!format)
                Fail(Runtime::Format("解析表格数据出错. 格式行不是JSON对象. cell={0}", cell));
            const Runtime::Value* name = format->Find(Runtime::Value("format"));
            if (!name || !name->Is<std::string>())
                Fail(Runtime::Format("解析表格数据出错. 格式行缺少format. cell={0}", cell));
            std::string formatName = name->As<std::string>();
            if (formatName == "map") {
                const Runtime::Value* key = format->Find(Runtime::Value("key"));
                if (!key || !key->Is<std::string>())
                    Fail(Runtime::Format("解析表格数据出错. 格式行缺少key. cell={0}", cell));
                header.Key = key->As<std::string>();
                map = Runtime::Dictionary::Create(ObjectType(), ObjectType());
            } else if (formatName == "array") {
                list = Runtime::List::Create(ObjectType());
            } else {
                Fail(Runtime::Format("解析表格数据出错. 未知格式. format={0}", cell));
            }
            header.Format = formatName;
            continue;
        }

        if (!header.Types) {
            // Every cell counts, padding included: an empty type is unknown, and its empty cells read as
            // none.
            std::vector<std::string> types;
            for (const auto& cell : row)
                types.push_back(CellText(cell));
            header.Types = std::move(types);
            continue;
        }

        if (!header.Names) {
            std::vector<std::string> names;
            // Holds just the non-empty names, so the key check below also refuses an empty key.
            std::unordered_set<std::string> seen;
            for (const auto& cell : row) {
                std::string name = CellText(cell);
                // Unnamed columns (padding commas, an empty column) all share the empty name.
                if (!name.empty() && !seen.insert(name).second)
                    Fail(Runtime::Format("解析表格数据出错. 列名重复. name={0}", name));
                names.push_back(std::move(name));
            }
            if (header.Key && !seen.contains(*header.Key))
                Fail(Runtime::Format("解析表格数据出错. key不是列名. key={0}", *header.Key));
            header.Names = std::move(names);
            continue;
        }

        const auto& types = *header.Types;
        const auto& names = *header.Names;
        auto record = Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), ObjectType(),
                                                  static_cast<int32_t>(names.size()));
        // Each column starts as null so that a row shorter than the header still yields a complete
        // record. BuildDocument depends on this, as it treats an absent field as an error.
        for (const auto& name : names)
            record->Set(Runtime::Value(name), Runtime::Value());
        for (size_t i = 0; i < row.size(); ++i) {
            // Both limits matter: with two types and three names, text in the third cell fails
            // although that column has a name.
            if (i >= names.size() || i >= types.size()) {
                // Cells past the header carry nothing when they are empty; with text they are an error.
                if (row[i] && !row[i]->empty())
                    Fail(Runtime::Format("解析表格数据出错. 记录的单元格多于类型或列名. cell={0}", *row[i]));
                continue;
            }
            Runtime::Value cell = ConvertCell(types[i], row[i]);
            // Unnamed columns share one entry; an empty padding cell must not clear what another one holds.
            if (names[i].empty() && cell.IsNull())
                continue;
            record->Set(Runtime::Value(names[i]), std::move(cell));
        }
        if (map) {
            // The key is the converted value, so an "int" key column gives integer keys, not
            // strings.
            Runtime::Value key = record->Get(Runtime::Value(*header.Key));
            if (key.IsNull())
                Fail(Runtime::Format("解析表格数据出错. 记录的key为空. key={0}", *header.Key));
            // Set overwrites, so of two records with the same key the later one stays.
            map->Set(std::move(key), Runtime::Value(record));
        } else {
            list->Add(Runtime::Value(record));
        }
    }
    // A table with a format row but no records gives an empty map or list. Null is left for a
    // document in which no format row was found.
    if (map)
        return Runtime::Value(map);
    if (list)
        return Runtime::Value(list);
    return Runtime::Value();
}

TableDocument Etc::BuildDocument(const Runtime::Value& value, const Header& header, bool minify,
                                 const Progress& progress) {
    // Needed for more than the message: the format row is as wide as the names, and its first cell
    // is assigned below.
    if (!header.Names || header.Names->empty())
        Fail("保存表单失败, 缺少列名", Runtime::ExceptionKind::Argument);
    const auto& names = *header.Names;
    std::string formatName = header.Format.value_or("");

    TableDocument document;
    auto format = Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), ObjectType());
    format->Add(Runtime::Value("format"), header.Format ? Runtime::Value(*header.Format) : Runtime::Value());
    if (formatName == "map")
        format->Add(Runtime::Value("key"), header.Key ? Runtime::Value(*header.Key) : Runtime::Value());
    TableRow formatRow(names.size());
    // Minified whatever `minify` says, since that argument governs just the record cells. A map
    // keyed by "id" gets {"format":"map","key":"id"} here, followed by missing cells up to the
    // table's width.
    formatRow[0] = Json::SaveTo(Runtime::Value(format), true);
    document.push_back(std::move(formatRow));

    TableRow typeRow;
    for (const auto& type : header.Types.value_or(std::vector<std::string>{}))
        typeRow.emplace_back(type);
    document.push_back(std::move(typeRow));
    TableRow nameRow;
    for (const auto& name : names)
        nameRow.emplace_back(name);
    document.push_back(std::move(nameRow));

    std::vector<Runtime::Value> records;
    if (formatName == "map") {
        // A table that could not be loaded again is refused rather than written.
        if (!header.Key || std::find(names.begin(), names.end(), *header.Key) == names.end())
            Fail(Runtime::Format("保存表单失败, key不是列名. key={0}", header.Key.value_or("")),
                 Runtime::ExceptionKind::Argument);
        if (!value.Is<Runtime::DictionaryPtr>() && !value.Is<DbasePtr>())
            Fail("保存表单失败, \"map\"表单需要一个字典", Runtime::ExceptionKind::InvalidCast);
        // The outer keys are not written. Loading rebuilds them from each record's key column, so
        // that field has to hold the key. The type check above ensures that RecordMap returns a
        // map here.
        Etc::RecordMap(value)->ForEach(
            [&](const Runtime::Value&, const Runtime::Value& record) { records.push_back(record); });
    } else if (formatName == "array") {
        if (value.Is<Runtime::ListPtr>())
            records = value.As<Runtime::ListPtr>()->Items();
        else if (value.Is<Runtime::ArrayPtr>()) {
            auto array = value.As<Runtime::ArrayPtr>();
            for (int32_t i = 0; i < array->Length(); ++i)
                records.push_back(array->Get(i));
        } else {
            Fail("保存表单失败, \"array\"表单需要一个列表", Runtime::ExceptionKind::InvalidCast);
        }
    } else {
        // A missing format also ends here, as the empty name.
        Fail(Runtime::Format("保存表单失败, 非法format. format={0}", formatName),
             Runtime::ExceptionKind::Argument);
    }

    for (size_t done = 0; done < records.size(); ++done) {
        // Here `done` counts finished records, so 0 is excluded; otherwise the first pass would
        // report progress before any work.
        if (progress && done > 0 && done % PROGRESS_STEP == 0)
            progress(done, records.size());
        auto fields = Etc::RecordMap(records[done]);
        if (!fields)
            Fail("保存表单失败, 记录不是字典", Runtime::ExceptionKind::InvalidCast);
        TableRow row;
        row.reserve(names.size());
        for (const auto& name : names) {
            // An absent field is an error, while a field holding null becomes a missing cell.
            // Fields of the record that are not in `names` are left out without a message.
            const Runtime::Value* field = fields->Find(Runtime::Value(name));
            if (!field)
                Fail(Runtime::Format("保存表单失败, 记录缺少列. name={0}", name),
                     Runtime::ExceptionKind::KeyNotFound);
            row.push_back(SaveCell(*field, minify));
        }
        document.push_back(std::move(row));
    }
    return document;
}

void Etc::Save(const Runtime::Value& value, const std::string& path, const Header& header, bool minify) {
    // JSON needs no table layout, so `header` is not looked at on this path.
    if (EndsWith(path, ".json")) {
        Json::SaveTo(value, path, minify);
        return;
    }
    // The whole table is built in memory before the extension is examined, so a bad record throws
    // before any file is touched.
    TableDocument document = BuildDocument(value, header, minify);
    if (EndsWith(path, ".xlsx"))
        Excel::SaveToFile(TableWorkbook{std::move(document)}, path);
    else if (EndsWith(path, ".csv"))
        Csv::SaveTo(document, path);
    else
        Fail(Runtime::Format("保存文件失败. 未知文件格式. path={0}", path),
             Runtime::ExceptionKind::NotSupported);
}

} // namespace Orrin
