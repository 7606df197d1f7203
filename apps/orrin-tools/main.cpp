// orrin-tools: the game's data tables and Lua text from the terminal, for builds and CI.

#include "Commands.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{
        "The game's data tables (.xlsx, .csv, .json) and values in Lua text, from the terminal.\n"
        "Exit codes: 0 done, 1 a file could not be read, converted or written (the table's own error\n"
        "text and the file's name on standard error), 2 bad arguments. Tables of more than 10,000\n"
        "rows report their progress on standard error.",
        "orrin-tools"};
    // Exactly one subcommand must be given, or parsing throws. That is why the last return needs
    // no test for lua.
    app.require_subcommand(1);

    // The parser writes into these variables, so they must live until it has run. An option left
    // out keeps its initial value, and an empty sheet means the first one.
    std::string in, out, sheet;
    bool minify = false;
    auto* convert = app.add_subcommand(
        "convert",
        "Converts a table between .xlsx, .csv and .json files, each format by its extension.\n"
        "A spreadsheet or CSV table carries its format, type and name rows; a JSON table is a list\n"
        "of records (\"array\") or an object of records keyed by one of their fields (\"map\"),\n"
        "whose column types are the ones all its values share.");
    convert->add_option("IN", in, "the table to read")->required();
    convert->add_option("OUT", out, "the file to write, replaced as a whole")->required();
    convert->add_option("--sheet", sheet,
                        "the workbook's sheet to read, by name or position from 1 (default: the first)");
    convert->add_flag("--minify", minify, "JSON without line breaks, in the output file and in cells");

    // Binding the option to a vector lets it take several files, which Check then handles in the
    // order given.
    std::vector<std::string> files;
    auto* check = app.add_subcommand(
        "check", "Loads each table and prints its layout, columns, types and record count; stops at the\n"
                 "first table that does not load, with exit code 1, its error text and its file's name.");
    check->add_option("FILE", files, "the tables to check")->required();

    std::string luaFile;
    bool luaCheck = false;
    // The lua command has its own sheet variable, so its option and convert's do not share a
    // target.
    std::string luaSheet;
    auto* lua = app.add_subcommand(
        "lua",
        "Prints a table (.xlsx, .csv) or any JSON value (.json) as Lua text. With --check, reads FILE\n"
        "as Lua text instead and reports what it holds, or its first error with the line.");
    lua->add_option("FILE", luaFile, "the table, JSON file or, with --check, Lua-text file")->required();
    lua->add_flag("--check", luaCheck, "read FILE as Lua text and report the first error with its line");
    lua->add_option("--sheet", luaSheet, "the workbook's sheet to print, by name or position from 1");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with code 0. The exit call prints the
        // fitting text, and the library's other codes are folded into 2 so that 1 keeps its
        // meaning of a failed file.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    // A subcommand tests true when it was the one given on the command line.
    if (*convert)
        return Orrin::Tools::Commands::Convert(in, out, sheet, minify);
    if (*check)
        return Orrin::Tools::Commands::Check(files);
    if (luaCheck) {
        // The parser is not told that these options exclude each other, so the pair is refused
        // here, with the code for bad arguments. Without this test the sheet would be silently
        // dropped, as LuaCheck takes only a file.
        if (!luaSheet.empty()) {
            std::fprintf(stderr, "orrin-tools: --sheet does not go with lua --check\n");
            return 2;
        }
        return Orrin::Tools::Commands::LuaCheck(luaFile);
    }
    return Orrin::Tools::Commands::Lua(luaFile, luaSheet);
}
