// orrin-surface: prints the script surface the VM holds once every binding class has registered, the text
// tests/Bindings/surface.txt keeps and the bindings suite compares with the live VM.

#include "SurfaceDump.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

// Parses the options, collects the whole dump in memory and only then picks where it goes. The
// exit code is 0 on success and 1 when the dump or the output fails.
int main(int argc, char** argv) {
    CLI::App app{
        "Prints every registered class and module with its static and object entries: a class with its\n"
        "id, base and kind (object or struct), a module with its kind (module or enum), then one\n"
        "entry a line, sorted by name within its side: \"f\" a function, \"ro\" a read-only and \"rw\"\n"
        "a read-write variable, \"const\" a constant with its type and value. Classes and modules come\n"
        "in the order they registered.\n"
        "After a deliberate change of the surface, regenerate the expected file from the source\n"
        "folder with:\n"
        "  build/asan/bin/orrin-surface --output tests/Bindings/surface.txt",
        "orrin-surface"};
    std::string output;
    app.add_option("--output", output, "the file to write, replaced as a whole (default: standard output)");
    // On a parse error or --help this macro returns from main with CLI11's own exit code, so the
    // framework is not started for either.
    CLI11_PARSE(app, argc, argv);

    std::string text;
    try {
        BindingTest::StartFramework();
        // The output file is not open yet, so a dump that throws leaves the existing expected file
        // as it was.
        text = BindingTest::DumpSurface();
        BindingTest::StopFramework();
    } catch (const std::exception& e) {
        std::cerr << "orrin-surface: " << e.what() << "\n";
        return 1;
    }
    if (output.empty()) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    // Binary mode keeps the line ends exactly as dumped, which matters because the suite also
    // compares the whole text.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test forces out buffered text, so a late write error counts too. A file
    // that could not be opened ends up in the same branch.
    out.close();
    if (!out) {
        std::cerr << "orrin-surface: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
