/*
 * Moves tables between files and Table values, with the file's extension choosing the route. JSON
 * is read and written directly as a value without a header, while workbooks and CSV pass through a
 * TableDocument that Etc converts. When a table without a header is saved to one of those,
 * InferHeader derives column names, types and layout from the records. Records gives that
 * inference and the record count the same view of lists, arrays and keyed tables.
 */
#include "TableFile.h"

#include "Foundation/External/Csv/Csv.h"
#include "Foundation/External/Excel/Excel.h"
#include "Foundation/External/Excel/XlsxReader.h"
#include "Foundation/External/Json/Json.h"
#include "Foundation/TextFile.h"
#include "Progress.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/List.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Orrin::Tools {

namespace {

[[noreturn]] void Fail(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

// The length test comes first because the unsigned subtraction would wrap for a path shorter than
// the suffix, and substr would then throw. Case matters: "A.CSV" does not end with ".csv".
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && std::string_view(s).substr(s.size() - suffix.size()) == suffix;
}

Runtime::DictionaryPtr RecordMap(const Runtime::Value& value) {
    return Etc::RecordMap(value);
}

// The records of a table value in order, or none when the value is no table.
std::optional<std::vector<Runtime::Value>> Records(const Runtime::Value& value) {
    std::vector<Runtime::Value> records;
    if (value.Is<Runtime::ListPtr>()) {
        records = value.As<Runtime::ListPtr>()->Items();
    } else if (value.Is<Runtime::ArrayPtr>()) {
        auto array = value.As<Runtime::ArrayPtr>();
        for (int32_t i = 0; i < array->Length(); ++i)
            records.push_back(array->Get(i));
    } else if (auto map = RecordMap(value)) {
        // The keys are dropped here; InferHeader goes back to the map when it looks for the key
        // column.
        map->ForEach([&](const Runtime::Value&, const Runtime::Value& record) { records.push_back(record); });
    } else {
        // No value at all differs from an empty vector: InferHeader refuses the first as no table,
        // but goes on with the second until it finds no columns.
        return std::nullopt;
    }
    return records;
}

TableDocument PickSheet(const std::string& path, const std::string& sheet) {
    auto bytes = TextFile::ReadAllBytes(path);
    XlsxReader reader{std::span<const uint8_t>(bytes)};
    auto names = reader.SheetNames();
    auto sheets = reader.ReadAll();
    if (sheets.empty())
        Fail(Runtime::Format("The workbook has no sheet. path={0}", path));
    if (sheet.empty())
        return std::move(sheets[0]);
    // Names are tried before positions, so a sheet named "2" wins over the second sheet.
    auto named = std::find(names.begin(), names.end(), sheet);
    // The index found among the names is used on the sheets, so both lists must run in the same
    // order.
    if (named != names.end())
        return std::move(sheets[static_cast<size_t>(named - names.begin())]);
    size_t position = 0;
    auto [ptr, ec] = std::from_chars(sheet.data(), sheet.data() + sheet.size(), position);
    // The whole text must be a number within range: "2" gives sheets[1], while "2x" stops short of
    // the end and "0" is below the first position.
    if (ec == std::errc() && ptr == sheet.data() + sheet.size() && position >= 1 && position <= sheets.size())
        return std::move(sheets[position - 1]);
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    Fail(Runtime::Format("no sheet {0} in {1} (its sheets: {2})", sheet, path, list));
}

// The column type that every value of a column fits.
std::string TypeOfColumn(const std::vector<Runtime::Value>& values) {
    // Each flag stays true until a value breaks it. For 1, null and 2.5, the null is skipped, 2.5
    // clears ints, and numbers survives, which gives "float".
    bool any = false, bools = true, ints = true, numbers = true, strings = true;
    for (const auto& v : values) {
        if (v.IsNull())
            continue;
        any = true;
        bools = bools && v.Is<bool>();
        ints = ints && v.Is<int32_t>();
        numbers = numbers && (v.Is<int32_t>() || v.Is<int64_t>() || v.Is<double>() || v.Is<float>());
        strings = strings && v.Is<std::string>();
    }
    // Without this test a column of nulls alone would come out as "bool", since no value has
    // cleared any flag.
    if (!any)
        return "auto";
    if (bools)
        return "bool";
    // A column of int32_t values also passes as numbers, so the narrower type must be tested
    // first.
    if (ints)
        return "int";
    if (numbers)
        return "float";
    return strings ? "string" : "auto";
}

} // namespace

TableFile::Format TableFile::FormatOf(const std::string& path, bool saving) {
    if (EndsWith(path, ".json"))
        return Format::Json;
    if (EndsWith(path, ".xlsx"))
        return Format::Xlsx;
    if (EndsWith(path, ".csv"))
        return Format::Csv;
    throw Runtime::Exception(Runtime::Format(saving ? "保存文件失败. 未知文件格式. path={0}"
                                                    : "加载文件失败. 未知文件格式. path={0}",
                                             path),
                             Runtime::ExceptionKind::NotSupported);
}

Table TableFile::Load(const std::string& path, const std::string& sheet) {
    Format format = FormatOf(path, false);
    // A sheet given for another format is refused rather than ignored.
    if (!sheet.empty() && format != Format::Xlsx)
        Fail(Runtime::Format("--sheet names a sheet of an .xlsx workbook, and {0} is none", path));
    Table table;
    if (format == Format::Json) {
        // The header stays unset, which is how Save and the check command know that they must
        // infer one.
        table.value = Json::LoadFromFile<Runtime::Value>(path);
        return table;
    }
    TableDocument document = format == Format::Xlsx ? PickSheet(path, sheet) : Csv::LoadFromFile(path);
    Progress progress("reading", path);
    // The header has to exist before LoadDocument is handed a reference to fill.
    table.header.emplace();
    table.value = Etc::LoadDocument(document, *table.header, progress.Callback());
    progress.Done(document.size());
    return table;
}

void TableFile::Save(const Table& table, const std::string& path, bool minify) {
    Format format = FormatOf(path, true);
    if (format == Format::Json) {
        Json::SaveTo(table.value, path, minify);
        return;
    }
    // A value that fits no header throws here, before the output file is touched.
    Etc::Header header = table.header ? *table.header : InferHeader(table.value);
    Progress progress("writing", path);
    TableDocument document = Etc::BuildDocument(table.value, header, minify, progress.Callback());
    if (format == Format::Xlsx)
        Excel::SaveToFile(TableWorkbook{std::move(document)}, path);
    else
        Csv::SaveTo(document, path);
    progress.Done(RecordCount(table.value));
}

Etc::Header TableFile::InferHeader(const Runtime::Value& value) {
    auto records = Records(value);
    if (!records)
        Fail("not a table: a table is a list of records or an object of records");
    std::vector<std::string> names;
    std::vector<std::vector<Runtime::Value>> columns;
    for (const auto& record : *records) {
        auto fields = RecordMap(record);
        if (!fields)
            Fail("not a table: a record is no JSON object");
        // Names keep the order in which fields are first seen, and names and columns share an
        // index. The records {id: 1} and {id: 2, name: "a"} give the columns id with 1 and 2, and
        // name with "a" alone; a missing field adds no null.
        fields->ForEach([&](const Runtime::Value& key, const Runtime::Value& field) {
            std::string name = key.ToString();
            auto at = std::find(names.begin(), names.end(), name);
            if (at == names.end()) {
                names.push_back(name);
                columns.emplace_back();
                // Adding to names may move its storage, so the iterator is taken afresh.
                at = names.end() - 1;
            }
            columns[static_cast<size_t>(at - names.begin())].push_back(field);
        });
    }
    // An empty table ends here too, as it has no record to take names from.
    if (names.empty())
        Fail("not a table: its records have no fields to make columns of");

    Etc::Header header;
    header.Names = names;
    header.Types.emplace();
    for (const auto& column : columns)
        header.Types->push_back(TypeOfColumn(column));
    if (!RecordMap(value)) {
        header.Format = "array";
        return header;
    }
    // The key column is the first whose value, as text, is each record's key in the object.
    auto map = RecordMap(value);
    for (const auto& name : names) {
        // The map holds at least one record here, since names would otherwise be empty, so an
        // untested true cannot slip through. In {"7": {id: 7}}, the field's text "7" equals the
        // key and id becomes the key column.
        bool keys = true;
        map->ForEach([&](const Runtime::Value& key, const Runtime::Value& record) {
            // RecordMap gives a map for each record, because the loop above refused any other
            // kind.
            const Runtime::Value* field = RecordMap(record)->Find(Runtime::Value(name));
            keys = keys && field && !field->IsNull() && field->ToString() == key.ToString();
        });
        if (keys) {
            header.Format = "map";
            header.Key = name;
            return header;
        }
    }
    Fail("not a table: no field of its records holds each record's key in the object");
}

size_t TableFile::RecordCount(const Runtime::Value& value) {
    auto records = Records(value);
    return records ? records->size() : 0;
}

} // namespace Orrin::Tools
