/*
 * Runs the tool's subcommands by loading a file through TableFile or LuaFile, then saving,
 * printing or describing what it held. A Table carries the value and optional header from one step
 * to the next. Each try block covers the work on a single file, so that Failed can put the right
 * name on the error line and return 1. Results go to standard output and failures to standard
 * error.
 */
#include "Commands.h"

#include "Foundation/External/LuaFile/LuaFile.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"
#include "TableFile.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Orrin::Tools {

namespace {

int Failed(const std::string& file, const std::exception& e) {
    std::fprintf(stderr, "orrin-tools: %s: %s\n", file.c_str(), e.what());
    return 1;
}

// What a value read without a requested type is, for the reports.
std::string KindOf(const Runtime::Value& value) {
    if (value.IsNull())
        return "nil";
    // The Is test guards the As; a value of another type leaves the pointer null and falls through
    // to the next test.
    if (auto map = value.Is<Runtime::DictionaryPtr>() ? value.As<Runtime::DictionaryPtr>() : nullptr)
        return "a table of " + std::to_string(map->Count()) + " keyed entries";
    if (auto array = value.Is<Runtime::ArrayPtr>() ? value.As<Runtime::ArrayPtr>() : nullptr)
        return "a table of " + std::to_string(array->Length()) + " entries";
    if (value.Is<std::string>())
        return "a string";
    if (value.Is<bool>())
        return "a boolean";
    if (value.Is<double>())
        return "a number";
    return "a " + value.GetType()->Name();
}

// The header must have Names and Types set, since both are dereferenced. The table itself gives
// only the record count and whether the types were inferred.
void PrintColumns(const std::string& file, const Table& table, const Etc::Header& header) {
    size_t rows = TableFile::RecordCount(table.value);
    std::string layout =
        header.Format == "map" ? "map keyed by \"" + header.Key.value_or("") + "\"" : "array";
    std::printf("%s: %s, %zu column%s, %zu record%s%s\n", file.c_str(), layout.c_str(), header.Names->size(),
                header.Names->size() == 1 ? "" : "s", rows, rows == 1 ? "" : "s",
                table.header ? "" : " (column types from the values)");
    auto shown = [](const std::string& name) { return name.empty() ? std::string("(unnamed)") : name; };
    // The longest shown name sets the padding: with "id" and "name" the width is 4, so "id" gets
    // two blanks before the gap.
    size_t width = 0;
    for (const auto& name : *header.Names)
        width = std::max(width, shown(name).size());
    for (size_t i = 0; i < header.Names->size(); ++i) {
        // Types may be shorter than Names; a column beyond its end gets an empty string and prints
        // as "(no type)".
        const std::string& type = i < header.Types->size() ? (*header.Types)[i] : std::string();
        std::printf("  %-*s  %s\n", static_cast<int>(width), shown((*header.Names)[i]).c_str(),
                    type.empty() ? "(no type)" : type.c_str());
    }
}

} // namespace

int Commands::Convert(const std::string& in, const std::string& out, const std::string& sheet, bool minify) {
    Table table;
    try {
        // The result is dropped: the call is made for its exception, so an unsupported output
        // extension fails before the input is read.
        TableFile::FormatOf(out, true);
    } catch (const std::exception& e) {
        return Failed(out, e);
    }
    try {
        table = TableFile::Load(in, sheet);
        // A JSON table has no header and passes; only a document whose header lacks a format is
        // refused.
        if (table.header && !table.header->Format)
            throw Runtime::Exception("no table: the document has no format row",
                                     Runtime::ExceptionKind::Format);
    } catch (const std::exception& e) {
        return Failed(in, e);
    }
    try {
        TableFile::Save(table, out, minify);
    } catch (const std::exception& e) {
        return Failed(out, e);
    }
    return 0;
}

int Commands::Check(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        try {
            Table table = TableFile::Load(file);
            if (table.header && !table.header->Format)
                throw Runtime::Exception("no table: the document has no format row",
                                         Runtime::ExceptionKind::Format);
            // A JSON table gets its header from its records, so one that fits no layout throws
            // here and fails the check.
            Etc::Header header = table.header ? *table.header : TableFile::InferHeader(table.value);
            PrintColumns(file, table, header);
            // Standard output may be buffered when redirected, so each report is flushed to keep
            // its place ahead of a later error line.
            std::fflush(stdout);
        } catch (const std::exception& e) {
            std::fflush(stdout);
            return Failed(file, e);
        }
    }
    return 0;
}

int Commands::Lua(const std::string& file, const std::string& sheet) {
    std::string text;
    try {
        Table table = TableFile::Load(file, sheet);
        // The whole text is built before any is written, so a failure leaves standard output
        // empty.
        text = LuaFile::SaveTo(table.value);
    } catch (const std::exception& e) {
        return Failed(file, e);
    }
    // The length is passed along, so a zero byte in the text would not cut the output short.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputs("\r\n", stdout);
    return 0;
}

int Commands::LuaCheck(const std::string& file) {
    try {
        Runtime::Value value = LuaFile::LoadFromFile(file);
        std::printf("%s: %s\n", file.c_str(), KindOf(value).c_str());
    } catch (const std::exception& e) {
        return Failed(file, e);
    }
    return 0;
}

} // namespace Orrin::Tools
