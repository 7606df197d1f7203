// Lua-text reading against Lua 5.4 loading and running the same text; table loads from CSV and xlsx in rows
// per second, the xlsx load against openpyxl reading the same file.
#include "Foundation/External/Csv/Csv.h"
#include "Foundation/External/Etc/Etc.h"
#include "Foundation/External/LuaFile/LuaFile.h"
#include "Runtime/Dictionary.h"
#include "Runtime/List.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <lua.hpp>
#include <map>
#include <string>
#include <unistd.h>

namespace Bench {

// The members mirror the keys that Records() writes. The tags stay generic values because each
// list mixes a string with an integer.
struct Record {
    int32_t id = 0;
    std::string name;
    double weight = 0;
    bool ok = false;
    std::vector<Runtime::Value> tags;
};

} // namespace Bench

// Ties each key in the text to the member that receives it. The specialization has to be visible
// before Read is used with a vector of these records, and the strings have to match the keys in
// Records().
template <> struct Orrin::LuaRecord<Bench::Record> {
    static constexpr std::string_view Name = "Bench.Record";
    static constexpr auto Fields =
        std::make_tuple(MakeLuaField("id", &Bench::Record::id), MakeLuaField("name", &Bench::Record::name),
                        MakeLuaField("weight", &Bench::Record::weight),
                        MakeLuaField("ok", &Bench::Record::ok), MakeLuaField("tags", &Bench::Record::tags));
};

namespace {

using Runtime::Value;

constexpr int TABLE_ROWS = 50000;

// The element type for containers that hold values of mixed types.
const Runtime::Type& ObjectType() {
    return Runtime::Object::StaticType();
}

// About 10 MB of Lua-text: a list of records with numbers, strings, booleans and a nested list.
Value Records(int count) {
    auto list = Runtime::List::Create(ObjectType());
    for (int i = 0; i < count; ++i) {
        auto record = Runtime::Dictionary::Create(ObjectType(), ObjectType());
        record->Add(Value("id"), Value(int32_t{i}));
        // The inner quotes have to be escaped in the text, so every record also exercises the
        // readers' handling of escapes.
        record->Add(Value("name"), Value("item_" + std::to_string(i) + " \"quoted\""));
        // Quarters are exact in binary: record 3 has weight 0.75, ok true and the tags "red" and
        // 3.
        record->Add(Value("weight"), Value(i * 0.25));
        record->Add(Value("ok"), Value(i % 3 == 0));
        auto tags = Runtime::List::Create(ObjectType());
        tags->Add(Value("red"));
        tags->Add(Value(int32_t{i % 7}));
        record->Add(Value("tags"), Value(tags));
        list->Add(Value(record));
    }
    return Value(list);
}

// Built on the first call and then shared, so every reader gets the same bytes.
const std::string& LuaText() {
    static const std::string text = [] {
        constexpr size_t target = 10u * 1024 * 1024;
        // 1,000 records are saved to learn their size, and the count is scaled from that. The
        // division comes first and rounds down: a sample of 90,000 bytes would give 10,485,760 /
        // 90,000 = 116, so 116,000 records.
        size_t sample = Orrin::LuaFile::SaveTo(Records(1000)).size();
        return Orrin::LuaFile::SaveTo(Records(static_cast<int>(target / sample * 1000)));
    }();
    return text;
}

void BM_LuaTextReaderRead(benchmark::State& state) {
    const std::string& text = LuaText();
    for (auto _ : state) {
        // A new reader starts at the beginning of the text each round. The value is released at
        // the end of the loop body, so that is timed as well.
        Value value = Orrin::LuaTextReader(text).Read();
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same text read into C++ records directed by their field lists.
void BM_LuaTextReaderReadRecords(benchmark::State& state) {
    const std::string& text = LuaText();
    for (auto _ : state) {
        auto records = Orrin::LuaTextReader(text).Read<std::vector<Bench::Record>>();
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Lua54LoadAndRun(benchmark::State& state) {
    // The prefix turns the table constructor into a chunk that returns the table. It is not
    // counted in the bytes processed.
    std::string chunk = "return " + LuaText();
    // No standard libraries are opened, since a chunk of plain data calls none.
    lua_State* L = luaL_newstate();
    for (auto _ : state) {
        // Loading only compiles the text; the table comes into being in lua_pcall. Both are timed,
        // because the other readers also end with finished values.
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=text") != LUA_OK ||
            lua_pcall(L, 0, 1, 0) != LUA_OK) {
            // After a failure the message is on top of the stack.
            state.SkipWithError(lua_tostring(L, -1));
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // The returned table is dropped from the stack first, or the collection below would find
        // it still in use. The full collection charges Lua for freeing its data, as the other rows
        // are charged for releasing theirs.
        lua_settop(L, 0);
        lua_gc(L, LUA_GCCOLLECT);
    }
    lua_close(L);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LuaText().size()));
}

// Types and Names are matched by position, so both lists need the same length and order. The names
// are the keys that Table() puts into each record.
Orrin::Etc::Header TableHeader() {
    Orrin::Etc::Header header;
    header.Format = "map";
    header.Key = "id";
    header.Types = std::vector<std::string>{"int", "string", "float", "bool", "auto", "string"};
    header.Names = std::vector<std::string>{"id", "name", "weight", "ok", "note", "tags"};
    return header;
}

Value Table() {
    auto table = Runtime::Dictionary::Create(ObjectType(), ObjectType());
    for (int32_t i = 0; i < TABLE_ROWS; ++i) {
        auto record = Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), ObjectType());
        record->Add(Value("id"), Value(i));
        // The name holds non-ASCII characters, so the loaders have multi-byte text to handle in
        // every row.
        record->Add(Value("name"), Value("名字 " + std::to_string(i)));
        record->Add(Value("weight"), Value(static_cast<float>(i) * 0.5f));
        record->Add(Value("ok"), Value(i % 2 == 0));
        // The comma and the quotes mean that a CSV cell with this text has to be quoted, with the
        // inner quotes escaped.
        record->Add(Value("note"), Value("note, with \"quotes\""));
        auto tags = Runtime::List::Create(ObjectType());
        tags->Add(Value(int32_t{i % 10}));
        record->Add(Value("tags"), Value(tags));
        // The key repeats the record's id, the column that the header names as Key.
        table->Add(Value(i), Value(record));
    }
    return Value(table);
}

struct Files {
    std::string directory;
    std::string csv;
    std::string xlsx;
    // Saves one table under one header to both paths, so the CSV and xlsx rows load the same data.
    // The directory must exist before the saves.
    Files() {
        directory =
            (std::filesystem::temp_directory_path() / ("orrin-bench-tools-" + std::to_string(getpid())))
                .string();
        std::filesystem::create_directories(directory);
        csv = directory + "/table.csv";
        xlsx = directory + "/table.xlsx";
        Value table = Table();
        Orrin::Etc::Save(table, csv, TableHeader(), true);
        Orrin::Etc::Save(table, xlsx, TableHeader(), true);
    }
    ~Files() {
        // With an error code, remove_all reports a failure to delete without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(directory, ec);
    }
};

// The files are saved on the first call, which each row makes before its loop, so saving is not
// timed.
const Files& TableFiles() {
    static const Files files;
    return files;
}

void CountRows(benchmark::State& state) {
    // kIsRate divides the count by the measured time: 10 rounds of 50,000 rows in 2 seconds give
    // 250,000 rows per second.
    state.counters["rows_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * TABLE_ROWS, benchmark::Counter::kIsRate);
}

void BM_EtcLoadCsv(benchmark::State& state) {
    const auto& files = TableFiles();
    for (auto _ : state) {
        Value table = Orrin::Etc::Load(files.csv);
        benchmark::DoNotOptimize(table);
    }
    CountRows(state);
}

void BM_EtcLoadXlsx(benchmark::State& state) {
    const auto& files = TableFiles();
    for (auto _ : state) {
        Value table = Orrin::Etc::Load(files.xlsx);
        benchmark::DoNotOptimize(table);
    }
    CountRows(state);
}

// openpyxl reading every cell of the same workbook, timed inside Python so its start-up is left out.
void BM_OpenpyxlLoadXlsx(benchmark::State& state) {
    const auto& files = TableFiles();
    std::string script = files.directory + "/read.py";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        // The clock starts after the import. Read-only mode parses rows as they are asked for, so
        // the sum walks through all of them to make the reading happen.
        std::fputs("import sys, time, openpyxl\n"
                   "start = time.perf_counter()\n"
                   "ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]\n"
                   "rows = sum(1 for row in ws.iter_rows(values_only=True))\n"
                   "print(time.perf_counter() - start)\n",
                   f);
        std::fclose(f);
    }
    std::string command = "/usr/bin/python3 " + script + " " + files.xlsx;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = 0;
        // If Python fails before the print, there is no number on its output and fscanf does not
        // return 1. The pipe is closed only if it was opened.
        if (!pipe || std::fscanf(pipe, "%lf", &seconds) != 1) {
            if (pipe)
                pclose(pipe);
            state.SkipWithError("openpyxl (python3-openpyxl for /usr/bin/python3) did not run");
            break;
        }
        // Waits for Python to exit, so two rounds do not overlap.
        pclose(pipe);
        // Hands over the seconds that Python measured. This goes together with UseManualTime at
        // the registration below.
        state.SetIterationTime(seconds);
    }
    CountRows(state);
}

// The three Lua-text rows run for at least 2 seconds each, which steadies the times that are
// compared at the end.
BENCHMARK(BM_LuaTextReaderRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LuaTextReaderReadRecords)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Lua54LoadAndRun)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EtcLoadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtcLoadXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenpyxlLoadXlsx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // This call also builds the text, before any benchmark starts.
    std::printf("Lua-text: %zu bytes; tables: %d rows\n", LuaText().size(), TABLE_ROWS);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // In each pair the project's reader comes first and its rival second, so a value below 1 means
    // that the project's reader is faster.
    reporter.PrintRatio("BM_LuaTextReaderRead", "BM_Lua54LoadAndRun", "target < 1: faster than Lua");
    reporter.PrintRatio("BM_LuaTextReaderReadRecords", "BM_Lua54LoadAndRun", "target < 1: faster than Lua");
    reporter.PrintRatio("BM_EtcLoadXlsx", "BM_OpenpyxlLoadXlsx", "below 1: faster than openpyxl");
    benchmark::Shutdown();
}
